#pragma once

#include <QWidget>
#include <memory>

#include "app/FileCommands.h"
#include "app/cProjs.h"
#include "editors/gui/mdlSemantics.h"
#include "support/XmlSaveFixture.h"
#include "tree/mTreManipulate.h"

// The program's file commands over the real attribute panel and object tree, wired as the
// main window wires them, for edits that go from a file opened to a file saved.
class PanelEndToEndFixture : public XmlSaveFixture {
protected:
    void SetUp() override
    {
        XmlSaveFixture::SetUp();
        app().colProjs = std::make_unique<cProjs>();
        app().curProj.reset();
        pane = std::make_unique<QWidget>();
        panel = new mdlSemantics(*pane);
        tree().setAttributePanel(panel);
        app().hooks.writeBackEditor = [] { tree().SaveSem(); };
        app().hooks.clearEditors = [this] { panel->ClearAllSem(); };
        app().hooks.refreshTree = [] { tree().Refresh(); };
        panel->LoadSemForms(AttributePanel::Editor::Kvartal);
    }

    void TearDown() override
    {
        pane.reset();
        app().colProjs.reset();
        app().curProj.reset();
        XmlSaveFixture::TearDown();
    }

    void click(const QString& key)
    {
        tree().MouseDown(1, 0);
        tree().noteSelectedItem(key);
        tree().tre_NodeClick();
    }

    static mTreManipulate& tree() { return app().treMan(); }

    FileCommands commands;
    std::unique_ptr<QWidget> pane;
    mdlSemantics* panel = nullptr;
};
