#pragma once

#include <QWidget>
#include <memory>

#include "app/FileCommands.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "formats/xml/LoadingXML.h"
#include "model/mProj.h"
#include "support/XmlSaveFixture.h"
#include "tree/mTreManipulate.h"

// The attribute panel over the application's tree and file commands, as the program runs
// it, for tests that open an exchange file, edit it in an editor and save it.
template <AttributePanel::Editor kEditor>
class EditorEndToEndFixture : public XmlSaveFixture {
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

    template <class Control>
    Control* control(const QString& name)
    {
        return panel->form(kEditor)->findChild<Control*>(name);
    }

    // File > Save without a message, the file valid against the schema, then read again as
    // the program opens it; null when any of it fails.
    std::shared_ptr<mProj> saveValidAndReopen(const QString& file)
    {
        prompts.clear();
        commands.Save();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shown().front().text.toStdString();
        const auto errors = schemaErrors(file);
        EXPECT_TRUE(errors) << "xmllint or the schema is missing";
        if (!errors) return nullptr;
        EXPECT_EQ(errors->join(u'\n').toStdString(), "");
        LoadingXML loader;
        XmlOpening reader{loader};
        return reader.OpenXml(file);
    }

    static mTreManipulate& tree() { return app().treMan(); }

    FileCommands commands;
    std::unique_ptr<QWidget> pane;
    mdlSemantics* panel = nullptr;
};

