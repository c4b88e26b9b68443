#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/AppState.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"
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
};
