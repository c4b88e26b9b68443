#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "PanelFixture.h"
#include "editors/SemXml.h"
#include "model/mOwner.h"
#include "platform/xml/XmlOps.h"

// Two owners under the quarter's owner group; the first is shown in the owner editor.
class OwnerEditorFixture : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        owner = addOwner(QStringLiteral("Коваль Петро"));
        other = addOwner(QStringLiteral("Бондар Ганна"));
        start();
        // The tree by types lists every owner under its group.
        app().treeMode = 4;
        tree().Refresh();
        click(owner->Vl_ID);
    }

    std::shared_ptr<mOwner> addOwner(const QString& name)
    {
        auto added = project->colOwners.Add();
        added->NM_PibVlasn = name;
        return added;
    }

    SemForm* editor() { return panel->form(AttributePanel::Editor::ZemVla); }
    template <class Control>
    Control* owned(const QString& name)
    {
        return inForm<Control>(AttributePanel::Editor::ZemVla, name);
    }
    QLineEdit* text(const QString& name) { return owned<QLineEdit>(name); }
    jTComboD* combo(const QString& name) { return owned<jTComboD>(name); }
    MaskEdBox* date(const QString& name) { return owned<MaskEdBox>(name); }
    // A value chosen by the user, as the list raises it.
    void choose(const QString& name, const QString& code)
    {
        jTComboD* list = combo(name);
        list->setCode(code);
        emit list->activated(list->currentIndex());
    }

    // The tree's write-back of the shown owner: written, cleared and read again.
    void writeAndReread() { tree().SaveSem(); }

    QString proprietor(const QString& path) const
    {
        return SemXml::text(owner->ProprietorInfo(), path).value_or(QStringLiteral("<none>"));
    }
    QString legalMode(const QString& path) const
    {
        return SemXml::text(owner->LegalModeInfo(), path).value_or(QStringLiteral("<none>"));
    }
    bool hasMode(const QString& path) const { return bool(SemXml::find(owner->LegalModeInfo(), path)); }
    bool hasProprietor(const QString& path) const { return bool(SemXml::find(owner->ProprietorInfo(), path)); }

    std::shared_ptr<mOwner> owner;
    std::shared_ptr<mOwner> other;
};
