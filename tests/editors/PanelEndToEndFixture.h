#pragma once

#include <QWidget>
#include <memory>

#include <QFile>
#include <gtest/gtest.h>

#include "app/XmlOpening.h"
#include "app/gui/CommandBinder.h"
#include "app/cProjs.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "formats/xml/LoadingXML.h"
#include "model/mProj.h"
#include "shell/FileCommands.h"
#include "support/XmlSaveFixture.h"
#include "tree/mTreManipulate.h"

// File > Open of an exchange file, an object edited in its editor, File > Save, and the
// file read again: the schema still holds and the values are there.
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
        menus.setHandler(QStringLiteral("mnuFileSave"), [this](int) { commands.Save(); });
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
    Control* control(AttributePanel::Editor editor, const QString& name)
    {
        return panel->form(editor)->findChild<Control*>(name);
    }

    // File > Open of a copy of the complete exchange file; the copy's path.
    QString openComplete()
    {
        const QString file = path(QStringLiteral("Квартал.xml"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), file));
        prompts.answerFile(file);
        commands.Open();
        return file;
    }

    // File > Open of a copy of the fixture under name, from replaced by to once; the
    // copy's path.
    QString open(const QString& fixture, const QString& name, const QByteArray& from = {}, const QByteArray& to = {})
    {
        const QString file = path(name);
        QFile::remove(file);
        QByteArray bytes = readFile(fixture);
        if (!from.isEmpty()) bytes.replace(bytes.indexOf(from), from.size(), to);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        prompts.answerFile(file);
        commands.Open();
        EXPECT_TRUE(app().curProj);
        return file;
    }

    // File > Save as the menu runs it, the pane written back first; the bytes of the file then.
    QByteArray saved(const QString& file)
    {
        prompts.clear();
        menus.run(QStringLiteral("mnuFileSave"));
        return readFile(file);
    }

    static bool modified() { return app().flagModify || (app().curProj && app().curProj->iPrModify()); }

    // File > Save without a message, the file checked against the schema and read again.
    std::shared_ptr<mProj> saveValidAndReopen(const QString& file)
    {
        prompts.clear();
        menus.run(QStringLiteral("mnuFileSave"));
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shown().front().text.toStdString();
        return validAndReopened(file);
    }

    // A saved exchange file checked against the schema and read again.
    std::shared_ptr<mProj> validAndReopened(const QString& file)
    {
        const auto errors = schemaErrors(file);
        EXPECT_TRUE(errors) << "xmllint or the schema is missing";
        if (errors) {
            EXPECT_EQ(errors->join(u'\n').toStdString(), "");
        }
        LoadingXML loader;
        XmlOpening reader{loader};
        return reader.OpenXml(file);
    }

    static mTreManipulate& tree() { return treMan(); }

    FileCommands commands;
    // The binder every item of the menus passes.
    CommandBinder menus;
    std::unique_ptr<QWidget> pane;
    mdlSemantics* panel = nullptr;
};
