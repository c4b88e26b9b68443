#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "formats/mIOfile.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "support/ModelFixture.h"
#include "tree/mTreManipulate.h"

// The real attribute panel in a pane of its own, driven by the application's tree over
// the current project, with the shipped dictionaries beside the test program.
class PanelFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        pane = std::make_unique<QWidget>();
        panel = new mdlSemantics(*pane);
        tree().setAttributePanel(panel);
    }

    void TearDown() override
    {
        pane.reset();
        ModelFixture::TearDown();
    }

    // The panel built as at start, with the tree showing the project's nodes.
    void start()
    {
        panel->LoadSemForms(AttributePanel::Editor::Kvartal);
        app().treeMode = 0;
        tree().Refresh();
    }

    // A new land use of the kind (a land use, lease, sublease or restriction) in the parcel.
    std::shared_ptr<mUgodie> landUseOf(mPolygon& parcel, const QString& kind)
    {
        auto added = project->colUgodies.Add();
        added->StrOpis = kind;
        added->LinkPol = parcel.Pol_ID;
        parcel.ColUgodie.Add(added->Ug_ID, added->Ug_ID);
        return added;
    }

    std::shared_ptr<mSmejnik> addAdjacent(const QString& description)
    {
        auto adjacent = project->colSmejnik.Add();
        adjacent->NM_PibVlasn = description;
        return adjacent;
    }

    // A plain left click on a node.
    void click(const QString& key)
    {
        tree().MouseDown(1, 0);
        tree().noteSelectedItem(key);
        tree().tre_NodeClick();
    }

    // The control of an editor form so named; a test fails when there is none.
    template <class Control>
    Control* inForm(AttributePanel::Editor editor, const QString& name)
    {
        auto* found = panel->form(editor)->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    SemForm* smejnik() { return panel->form(AttributePanel::Editor::Smejnik); }
    template <class Control>
    Control* control(const QString& name)
    {
        return inForm<Control>(AttributePanel::Editor::Smejnik, name);
    }
    QLineEdit* box(int index) { return control<QLineEdit>(QStringLiteral("txtSmejnik(%1)").arg(index)); }
    jTComboD* list(int index) { return control<jTComboD>(QStringLiteral("jTSmejnik(%1)").arg(index)); }
    MultiLineBox* description() { return control<MultiLineBox>(QStringLiteral("NMTSmejnik")); }
    QRadioButton* option(int index) { return control<QRadioButton>(QStringLiteral("optSmejnik(%1)").arg(index)); }
    MaskEdBox* passportDate() { return control<MaskEdBox>(QStringLiteral("mskPassportIssuedDate")); }

    static mTreManipulate& tree() { return treMan(); }

    std::unique_ptr<QWidget> pane;
    mdlSemantics* panel = nullptr;
};
