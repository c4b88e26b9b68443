#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/AppState.h"
#include "formats/xml/XmlPointList.h"
#include "model/mProj.h"
#include "model/xml/XmlContourPoints.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlSplicedPrinter.h"
#include "support/FreshApp.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh application whose current project is built in code, with helpers to place
// points, contours and the metric elements, and to print what was written.
class MetricFixture : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
    }

    // Adds points to the pool in order; returns their keys.
    QStringList points(std::initializer_list<std::pair<double, double>> eastingNorthing)
    {
        QStringList keys;
        for (const auto& [x, y] : eastingNorthing) keys << project->colPoints.Add(x, y)->p_Id;
        return keys;
    }

    std::shared_ptr<mPolygon> parcel(const QStringList& keys)
    {
        auto added = project->colPolygons.Add();
        added->ColMetric = keys;
        return added;
    }

    // A land use of the given kind; listed by the parcel when one is given.
    std::shared_ptr<mUgodie> landUse(const QStringList& keys, const QString& kind, mPolygon* owner = nullptr)
    {
        auto added = project->colUgodies.Add();
        added->ColMetric = keys;
        added->StrOpis = kind;
        if (owner) {
            added->LinkPol = owner->Pol_ID;
            owner->ColUgodie.Add(added->Ug_ID, added->Ug_ID);
        }
        return added;
    }

    template <class Owner>
    std::shared_ptr<mVnutrKontur> inner(Owner& owner, const QStringList& keys)
    {
        auto contour = std::make_shared<mVnutrKontur>();
        contour->setLinkProj(project);
        contour->ColMetric = keys;
        contour->Vn_ID = QStringLiteral("c%1").arg(contour->UNIDPol);
        owner.ColVn.Add(contour->Vn_ID, contour);
        return contour;
    }

    std::shared_ptr<mSmejnik> adjacent(const QStringList& keys)
    {
        auto added = project->colSmejnik.Add();
        added->ColMetric = keys;
        return added;
    }

    XmlElem element(const char* name) { return project->mDOMDocument.createElement(QLatin1String(name)); }

    // The point list of a save of the project, which numbers its points; the contours'
    // points are looked up anew.
    const XmlPointList& listPoints()
    {
        contours = std::make_unique<XmlContourPoints>(*project);
        pointList = std::make_unique<XmlPointList>(*project, *contours);
        return *pointList;
    }

    // The keys of the listed points, in the order of their numbers.
    QStringList listedKeys() const
    {
        QStringList keys;
        for (const auto& point : pointList->points()) keys << point->p_Id;
        return keys;
    }

    // The element as the file has it, with the children the spliced elements print, read
    // back into a document of its own.
    XmlElem printed(XmlElem element, const XmlSplices& splices)
    {
        std::ostringstream text;
        pugi::xml_writer_stream writer(text);
        XmlSplicedPrinter(writer, splices).print(element);
        pugi::xml_document& document = *m_printed.emplace_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(document.load_string(text.str().c_str())) << text.str();
        return document.document_element();
    }

    // The children a list prints, read back under an element of the name.
    XmlElem printed(const char* name, const XmlPrintedChildren& children)
    {
        const XmlElem parent = element(name);
        return printed(parent, {{parent, &children}});
    }

    // The element as written, without indentation.
    static QString print(XmlElem node)
    {
        std::ostringstream out;
        node.print(out, "", pugi::format_raw);
        return QString::fromStdString(out.str());
    }

    // The texts of the elements a path finds, in document order.
    static QStringList texts(XmlElem context, const char* path)
    {
        QStringList result;
        for (XmlElem found : XmlOps::selectNodes(context, QLatin1String(path))) result << XmlOps::text(found);
        return result;
    }

    std::shared_ptr<mProj> project;
    std::unique_ptr<XmlContourPoints> contours;
    std::unique_ptr<XmlPointList> pointList;

private:
    std::deque<std::unique_ptr<pugi::xml_document>> m_printed;
};
