/*
 * Sets up a panel test over a project with a fixed settlement code, zone and quarter, and adds
 * parcels whose ParcelInfo block is built from an XML fragment. SetUp fills the purpose sections,
 * sets the project fields and adds the first parcel before start(), then shows the tree. The
 * helpers find the parcel editor's controls by name and read back what was written into a parcel's
 * block. A parcel added after start() shows in the tree only after showByTypes runs again.
 */
#pragma once

#include <QLineEdit>
#include <pugixml.hpp>

#include "PanelFixture.h"
#include "app/InitDefaults.h"
#include "editors/SemXml.h"
#include "model/mPolygon.h"
#include "platform/xml/XmlOps.h"

// Lets gtest print a QString as quoted UTF-8 text in failure messages instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The parcel editor in the real panel, over a project of quarter 012 whose parcels carry
// the ParcelInfo blocks the tests give them.
class ParcelEditorFixture : public PanelFixture {
protected:
    // The tests compare against these values: Purpose and Use "02.01", Category and ownership Code
    // "100", one ParcelLocation child "Urban_Rural", and StreetType.
    static constexpr const char* kFullInfo =
        "<CategoryPurposeInfo><Category>100</Category><Purpose>02.01</Purpose><Use>02.01</Use>"
        "</CategoryPurposeInfo><OwnershipInfo><Code>100</Code></OwnershipInfo>"
        "<ParcelLocationInfo><ParcelLocation><Urban_Rural/></ParcelLocation><ParcelAddress>"
        "<StreetType>вул.</StreetType></ParcelAddress></ParcelLocationInfo>";

    void SetUp() override
    {
        PanelFixture::SetUp();
        Init::FillPurposeSections();
        project->DS_KodKOATU = QStringLiteral("3222486201");
        project->SD_ZonaCadastr = QStringLiteral("01");
        project->BC_KvartalCadastr = QStringLiteral("012");
        parcel = addParcel(QStringLiteral("0120034"), kFullInfo);
        start();
        showByTypes();
    }

    // Parcels as siblings under one node, whatever document they belong to.
    void showByTypes()
    {
        app().treeMode = 4;
        // Rebuilds the nodes, so the new tree mode and any parcels added since the last refresh
        // take effect.
        tree().Refresh();
    }

    // A parcel of the project whose ParcelInfo holds exactly the given XML.
    std::shared_ptr<mPolygon> addParcel(const QString& number, const char* info)
    {
        auto added = project->colPolygons.Add();
        added->SC_NomUch = number;
        giveInfo(*added, info);
        return added;
    }

    void giveInfo(mPolygon& target, const char* info)
    {
        XmlElem block = project->mDOMDocument.createElement(QStringLiteral("ParcelInfo"));
        pugi::xml_document fragment;
        // Wrapping the fragment in one root lets several sibling top-level elements parse as one
        // document. An empty fragment gives "<r></r>", which has no children, so the block comes
        // out empty.
        fragment.load_string((std::string("<r>") + info + "</r>").c_str());
        // Each child is copied into the element created in the project's document, so the block
        // does not depend on the local fragment, which is destroyed on return.
        for (const pugi::xml_node child : fragment.first_child().children()) block.append_copy(child);
        target.setParcelInfo(block);
    }

    SemForm* editor() { return panel->form(AttributePanel::Editor::ZemDil); }
    template <class Control>
    Control* at(const QString& name)
    {
        return inForm<Control>(AttributePanel::Editor::ZemDil, name);
    }
    QLineEdit* text(const QString& name) { return at<QLineEdit>(name); }
    jTComboD* combo(const QString& name) { return at<jTComboD>(name); }
    // For example, part(6) is "txtCadastr(6)", the parcel part of the cadastral number.
    QLineEdit* part(int index) { return text(QStringLiteral("txtCadastr(%1)").arg(index)); }

    static QString xml(mPolygon& target, const char* path)
    {
        return SemXml::text(target.ParcelInfo(), QString::fromUtf8(path)).value_or(QStringLiteral("<none>"));
    }
    static QString locationChildren(mPolygon& target)
    {
        QStringList names;
        // For kFullInfo this gives "Urban_Rural". A ParcelLocation with no children gives "".
        for (const pugi::xml_node child : SemXml::find(target.ParcelInfo(), QStringLiteral("//ParcelLocation")).children())
            names << QString::fromUtf8(child.name());
        return names.join(u',');
    }

    std::shared_ptr<mPolygon> parcel;
};
