#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "tree/AttributePanel.h"

class CodeListSink;
class Form1;
class SemForm;
class frmKvartal;
class frmSmejnik;
class frmTehDoc;
class frmZemDil;
class frmUgodie;
class frmZemVla;

// The attribute panel: the six editor forms in the main window's pane, one per object
// kind, of which one is shown; it loads, shows, hides, unloads, enables, disables and
// clears them as one, fills their code lists and the quarter editor's firm list, and
// flashes the field of a check finding. The object tree drives the editors through it
// (AttributePanel); the tree, the shell and the check window touch them only while
// app().flagSemVisible is set.
//
// An editor that is not built yet is an empty page with its caption: it reads, writes
// and clears nothing, its lists are not filled and its fields flash nothing.
//
// An editor joins the panel as a SemForm subclass named and captioned as its slot in
// mdlSemantics.cpp (give the slot its maker) whose AttributePanel operations here
// forward to it, as the adjacent-parcel editor's do. Naming its controls as the
// dictionary table and the finding table name them ("jTBenef(1)", "txtExec(17)") is all
// it takes for OpenCSV to fill its lists and for GoToSemField to flash its fields; its
// pages are SemPages, so the flash brings a field's page and tab to the front.
class mdlSemantics : public QObject, public AttributePanel {
    Q_OBJECT
public:
    // The forms are shown in pane, one at a time, in its whole width and height (scrolled
    // where they need more); tree, when given, gets the keyboard focus back after the
    // quarter editor is shown (through the focus-return window Form1).
    explicit mdlSemantics(QWidget& pane, QWidget* tree = nullptr);
    ~mdlSemantics() override;

    // The form of an editor, made hidden on first use; by form name ("frmSmejnik"), null
    // for a name of no editor.
    SemForm* form(Editor editor);
    SemForm* formNamed(const QString& name);
    // A list control of an editor by the names of its form and control; null when not built.
    CodeListSink* codeList(const QString& formName, const QString& control);

    // Builds the panel: fills the lists of every editor, loads the firm register, makes
    // the six forms, shows the given one and then what the tree selects (the quarter's
    // editor at start).
    void LoadSemForms(Editor editor);
    void HideSemForms();
    // Unloads the six forms: the shown one writes its object back first.
    void UnloadSemForms();
    // The forms take no input while the program is busy; enabled again, they take it
    // only while a project is open (followProject).
    void DisableSemForms();
    void EnableSemForms();
    // Clears the read flag, then the six editors: quarter, parcel, documentation, land
    // use, owner, adjacent parcel. Nothing is written back.
    void ClearAllSem();
    // The register of executor firms into the quarter editor's firm list (code: the
    // firm's position), then clears the quarter editor. A register that does not load
    // leaves both as they were.
    void LoadSpravFirms();

    // --- AttributePanel ----------------------------------------------------------------
    // Shows the editor in place of app().curSemForm; the quarter editor is shown on every
    // call and hands the focus back to the tree.
    void ShowSemForm(Editor editor) override;
    void LockShownForm(const QString& reason) override;
    void ReadKoordKv() override;
    void ReadSemKv(bool selMode) override;
    void WriteSemKv(bool selMode) override;
    void ClearSemKvartal() override;
    void ReadSemDoc(mDocument& document, bool selMode) override;
    void WriteSemDoc(mDocument& document, bool selMode) override;
    void ClearSemDoc() override;
    void ReadSemDilanka(mPolygon& parcel, bool selMode) override;
    void WriteSemDilanka(mPolygon& parcel, bool selMode) override;
    void ClearSemDilanka() override;
    void FocusParcelNumber() override;
    void ReadSemVlasnik(mOwner& owner, bool selMode) override;
    void WriteSemVlasnik(mOwner& owner, bool selMode) override;
    void ClearSemVlasnik() override;
    // --- The land-use editor ---
    void ReadSemUgodie(mUgodie& landUse, bool selMode) override;
    void WriteSemUgodie(mUgodie& landUse, bool selMode) override;
    void ClearSemUgodie() override;
    void ShowUgodieFrame(const QString& kind) override;
    // --- end of the land-use editor ---
    void ReadSemSmej(mSmejnik& adjacent, bool selMode) override;
    void WriteSemSmej(mSmejnik& adjacent, bool selMode) override;
    void ClearSemSmej() override;
    void ReadKoordKvSm() override;
    // Picks the control of the finding (SemFieldTable), makes its form app().curSemForm,
    // brings its page to the front and starts the form's flash; nothing while a flash runs.
    void GoToSemField(int fieldNumber, const QString& kindWord) override;

private:
    frmSmejnik* smejnik();
    frmZemDil* zemDil();
    frmZemVla* zemVla();
    frmKvartal* kvartal();
    frmTehDoc* tehDoc();
    frmUgodie* ugodie();
    void showFocusForm();
    void showPane(bool shown);
    // Every editor edits an object of the current project: with none open the forms are
    // disabled, so nothing typed is lost without a word, and say why; so is a locked form.
    void followProject();

    QPointer<QWidget> m_pane;
    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_tree;
    std::unique_ptr<Form1> m_focusForm;
    std::array<QPointer<SemForm>, 6> m_forms;
    bool m_busy = false;
    // The form that shows a group it cannot edit (LockShownForm) and why.
    QPointer<SemForm> m_locked;
    QString m_lockReason;
};
