/*
 * Runs the attribute panel: six editor forms, each made on first request and stacked in one cell
 * of a scroll area that fills the pane, with the one on show recorded in the app state as the
 * current form. The Read, Write and Clear calls reach the right form through a typed lookup and do
 * nothing when that form isn't there; each Read call first refreshes the forms' enabled state and
 * afterwards shows texts from their start. followProject sets every form's enabled state and tool
 * tip from an open project, the busy flag and the single locked form.
 */
#include "editors/gui/mdlSemantics.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/Form1.h"
#include "editors/FirmRegister.h"
#include "editors/LoadingCSV.h"
#include "editors/SemFieldTable.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/frmKvartal.h"
#include "editors/gui/frmSmejnik.h"
#include "editors/gui/frmTehDoc.h"
#include "editors/gui/frmZemDil.h"
#include "editors/gui/frmUgodie.h"
#include "editors/gui/frmZemVla.h"
#include "formats/mIOfile.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/mTreManipulate.h"

namespace {

using Editor = AttributePanel::Editor;

// The six editors: the form's name, its caption (the panel compares captions) and how it
// is made; an editor not built yet (no maker) is an empty page.
struct Slot {
    Editor editor;
    const char* name;
    const char* caption;
    SemForm* (*make)(QWidget* pane);
};

// kSlots[n] must describe the editor whose enum value is n, because slotOf indexes it by that
// value; this order is independent of kPanelOrder.
const std::array<Slot, 6> kSlots = {{
    {Editor::Kvartal, "frmKvartal", "Квартал", [](QWidget* pane) -> SemForm* { return new frmKvartal(pane); }},
    {Editor::TehDoc, "frmTehDoc", "Документація", [](QWidget* pane) -> SemForm* { return new frmTehDoc(pane); }},
    {Editor::ZemVla, "frmZemVla", "Власник", [](QWidget* pane) -> SemForm* { return new frmZemVla(pane); }},
    {Editor::ZemDil, "frmZemDil", "Ділянка", [](QWidget* pane) -> SemForm* { return new frmZemDil(pane); }},
    {Editor::Ugodie, "frmUgodie", "Угіддя", [](QWidget* pane) -> SemForm* { return new frmUgodie(pane); }},
    {Editor::Smejnik, "frmSmejnik", "Смежник", [](QWidget* pane) -> SemForm* { return new frmSmejnik(pane); }},
}};

// The order in which the panel loads its forms and treats them all at once (hide,
// unload, enable, disable), and the order in which it hides them once loaded.
constexpr Editor kPanelOrder[] = {Editor::Kvartal, Editor::TehDoc, Editor::ZemDil,
                                  Editor::ZemVla,  Editor::Smejnik, Editor::Ugodie};
constexpr Editor kHideAfterLoad[] = {Editor::TehDoc, Editor::ZemDil,  Editor::ZemVla,
                                     Editor::Smejnik, Editor::Ugodie, Editor::Kvartal};

// Must match the quarter entry's caption in kSlots, since ShowSemForm compares captions against
// it.
const QString kQuarterCaption = QStringLiteral("Квартал");

std::size_t slotOf(Editor editor)
{
    return std::size_t(editor);
}

// The forms lie on top of each other in a scroll area that fills the pane: the one shown
// takes the pane's width and height and scrolls where its contents need more.
QWidget* formHolder(QWidget& pane)
{
    auto* scroll = new QScrollArea(&pane);
    scroll->setObjectName(QStringLiteral("semScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("semForms"));
    auto* stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(holder);
    // An existing pane layout is reused, otherwise a vertical one is made, so the scroll area
    // always has a layout to sit in.
    QLayout* fill = pane.layout() ? pane.layout() : new QVBoxLayout(&pane);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    return holder;
}

}  // namespace

// The pane is the QObject parent, so this object is destroyed with it; the holder is built here,
// before any form can be requested.
mdlSemantics::mdlSemantics(QWidget& pane, QWidget* tree)
    : QObject(&pane)
    , m_pane(&pane)
    , m_holder(formHolder(pane))
    , m_tree(tree)
{
}

mdlSemantics::~mdlSemantics()
{
    treMan().setAttributePanel(nullptr);
}

SemForm* mdlSemantics::form(Editor editor)
{
    // held is a QPointer, so a form deleted by UnloadSemForms or elsewhere reads as null and is
    // made afresh on the next request. Each new form starts hidden, watches user edits and goes
    // into cell (0, 0) of the holder's grid, on top of the others. With no holder nothing is made
    // and null comes back.
    QPointer<SemForm>& held = m_forms[slotOf(editor)];
    if (!held && m_holder) {
        const Slot& slot = kSlots[slotOf(editor)];
        held = slot.make ? slot.make(m_holder)
                         : new SemForm(QString::fromUtf8(slot.name), QString::fromUtf8(slot.caption), m_holder);
        held->hide();
        held->watchUserEdits();
        static_cast<QGridLayout*>(m_holder->layout())->addWidget(held, 0, 0);
    }
    return held;
}

SemForm* mdlSemantics::formNamed(const QString& name)
{
    // A linear search by form name; a match makes that form if needed, and an unknown name gives
    // null.
    for (const Slot& slot : kSlots)
        if (name == QLatin1String(slot.name)) return form(slot.editor);
    return nullptr;
}

CodeListSink* mdlSemantics::codeList(const QString& formName, const QString& control)
{
    // This is the lookup handed to OpenCSV in LoadSemForms; a missing form, or a control that
    // isn't a jTComboD, gives null.
    SemForm* holder = formNamed(formName);
    return holder ? holder->findChild<jTComboD*>(control) : nullptr;
}

frmZemDil* mdlSemantics::zemDil()
{
    return qobject_cast<frmZemDil*>(form(Editor::ZemDil));
}

frmSmejnik* mdlSemantics::smejnik()
{
    return qobject_cast<frmSmejnik*>(form(Editor::Smejnik));
}

// --- Building and switching ----------------------------------------------------------------

void mdlSemantics::LoadSemForms(Editor editor)
{
    // Order: code lists from CSV (only with files open), the firm register, every form made in
    // panel order, all hidden, then the requested one shown, raised and made current. The CSV
    // lookups go through formNamed, so a form they name is made on the spot, before the loop
    // reaches it.
    AppState& state = app();
    if (state.ioFiles)
        state.ioFiles->LoadingCSV().OpenCSV([this](const QString& name, const QString& control) { return codeList(name, control); });
    LoadSpravFirms();
    for (Editor each : kPanelOrder) form(each);
    for (Editor each : kHideAfterLoad) form(each)->hide();
    SemForm* shown = form(editor);
    shown->show();
    shown->raise();
    state.curSemForm = shown;
    showPane(true);
    followProject();
    treMan().ShowSelected();
}

void mdlSemantics::ShowSemForm(Editor editor)
{
    SemForm* shown = form(editor);
    if (!shown) return;
    // Any lock is dropped whenever a form is shown; followProject below re-enables the form it
    // held.
    m_locked.clear();
    auto* current = qobject_cast<SemForm*>(app().curSemForm.data());
    // The quarter editor brings up the focus form on every call, even when it is already the
    // current form on show.
    if (shown->caption() == kQuarterCaption) {
        shown->show();
        shown->raise();
        showFocusForm();
    }
    // The editor on show last is hidden with the pane: shown again, it comes forward too.
    if (!current || shown->caption() != current->caption() || shown->isHidden()) {
        if (current) current->hide();
        shown->show();
        shown->raise();
        shown->update();
        showFocusForm();
    }
    app().curSemForm = shown;
    showPane(true);
    followProject();
}

void mdlSemantics::LockShownForm(const QString& reason)
{
    // The current form stays disabled, with the reason as its tool tip, until the next ShowSemForm
    // clears the lock; with no project open the lock has no effect.
    m_locked = qobject_cast<SemForm*>(app().curSemForm.data());
    m_lockReason = reason;
    followProject();
}

void mdlSemantics::HideSemForms()
{
    for (Editor each : kPanelOrder) form(each)->hide();
    showPane(false);
}

void mdlSemantics::UnloadSemForms()
{
    // Unload runs in panel order only on forms that exist; all are then deleted and their
    // QPointers turn null, so later requests build new forms.
    for (Editor each : kPanelOrder)
        if (SemForm* held = m_forms[slotOf(each)]) held->Unload();
    for (QPointer<SemForm>& held : m_forms) delete held.data();
}

void mdlSemantics::DisableSemForms()
{
    m_busy = true;
    followProject();
}

void mdlSemantics::EnableSemForms()
{
    m_busy = false;
    followProject();
}

void mdlSemantics::followProject()
{
    // Traced: no project leaves every form disabled with noProjectReason as tool tip; a project
    // while busy disables all with no tool tip; otherwise only the locked form is disabled,
    // showing m_lockReason.
    const bool open = app().curProj != nullptr;
    for (Editor each : kPanelOrder) {
        SemForm* editor = form(each);
        const bool locked = open && editor == m_locked;
        editor->setEnabled(open && !m_busy && !locked);
        editor->setToolTip(!open ? SemForm::noProjectReason() : locked ? m_lockReason : QString());
    }
}

void mdlSemantics::ClearAllSem()
{
    followProject();
    // The semantics are marked as not loaded before each editor is emptied.
    app().flagSemLoaded = false;
    ClearSemKvartal();
    ClearSemDilanka();
    ClearSemDoc();
    ClearSemUgodie();
    ClearSemVlasnik();
    ClearSemSmej();
}

void mdlSemantics::LoadSpravFirms()
{
    FirmRegister& firms = firmRegister();
    // If the register fails to load, the quarter's list and the quarter editor are left as they
    // are.
    if (!firms.load()) return;
    const SemForm* quarter = form(Editor::Kvartal);
    if (auto* list = quarter ? quarter->findChild<jTComboD*>(QStringLiteral("TD3TDocNameOrgVikon")) : nullptr) {
        list->Clear();
        for (const FirmRegister::Entry& firm : firms.companyNames())
            list->AddItem(firm.companyName, QString::number(firm.position));
    }
    ClearSemKvartal();
}

// The panel is shown exactly while one of its editors is.
void mdlSemantics::showPane(bool shown)
{
    app().flagSemVisible = shown;
    if (m_pane) m_pane->setVisible(shown);
}

void mdlSemantics::showFocusForm()
{
    if (!m_tree) return;
    // The focus form is made once for the tree and reused; with no tree it is never shown.
    if (!m_focusForm) m_focusForm = std::make_unique<Form1>(m_tree);
    m_focusForm->show();
    m_focusForm->raise();
    m_focusForm->activateWindow();
}

// --- The quarter editor ----------------------------------------------------------------------

frmKvartal* mdlSemantics::kvartal()
{
    return qobject_cast<frmKvartal*>(form(Editor::Kvartal));
}

void mdlSemantics::ReadKoordKv()
{
    // Like every forwarder below, a no-op when the form can't be had as its own type.
    if (frmKvartal* editor = kvartal()) editor->ReadKoordKv();
}

void mdlSemantics::ReadSemKv(bool selMode)
{
    followProject();
    // The enabled state is refreshed before reading and the texts are shown from their start after
    // it; the other Read calls keep the same order.
    if (frmKvartal* editor = kvartal()) {
        editor->ReadSemKv(selMode);
        editor->showTextsFromStart();
    }
}

void mdlSemantics::WriteSemKv(bool selMode)
{
    if (frmKvartal* editor = kvartal()) editor->WriteSemKv(selMode);
}

void mdlSemantics::ClearSemKvartal()
{
    if (frmKvartal* editor = kvartal()) editor->ClearSemKvartal();
}

// --- The adjacent-parcel editor --------------------------------------------------------------

void mdlSemantics::ReadSemDilanka(mPolygon& parcel, bool selMode)
{
    followProject();
    if (frmZemDil* editor = zemDil()) {
        editor->ReadSemDilanka(parcel, selMode);
        editor->showTextsFromStart();
    }
}

void mdlSemantics::WriteSemDilanka(mPolygon& parcel, bool selMode)
{
    if (frmZemDil* editor = zemDil()) editor->WriteSemDilanka(parcel, selMode);
}

void mdlSemantics::ClearSemDilanka()
{
    if (frmZemDil* editor = zemDil()) editor->ClearSemDilanka();
}

void mdlSemantics::FocusParcelNumber()
{
    if (frmZemDil* editor = zemDil()) editor->FocusParcelNumber();
}

void mdlSemantics::ReadSemSmej(mSmejnik& adjacent, bool selMode)
{
    followProject();
    if (frmSmejnik* editor = smejnik()) {
        editor->ReadSemSmej(adjacent, selMode);
        editor->showTextsFromStart();
    }
}

void mdlSemantics::WriteSemSmej(mSmejnik& adjacent, bool selMode)
{
    if (frmSmejnik* editor = smejnik()) editor->WriteSemSmej(adjacent, selMode);
}

void mdlSemantics::ClearSemSmej()
{
    if (frmSmejnik* editor = smejnik()) editor->ClearSemSmej();
}

void mdlSemantics::ReadKoordKvSm()
{
    if (frmSmejnik* editor = smejnik()) editor->ReadKoordKvSm();
}

// --- The owner editor ------------------------------------------------------------------------

frmZemVla* mdlSemantics::zemVla()
{
    return qobject_cast<frmZemVla*>(form(Editor::ZemVla));
}

void mdlSemantics::ReadSemVlasnik(mOwner& owner, bool selMode)
{
    followProject();
    if (frmZemVla* editor = zemVla()) {
        editor->ReadSemVlasnik(owner, selMode);
        editor->showTextsFromStart();
    }
}

void mdlSemantics::WriteSemVlasnik(mOwner& owner, bool selMode)
{
    // Writing does not refresh the enabled state, unlike reading.
    if (frmZemVla* editor = zemVla()) editor->WriteSemVlasnik(owner, selMode);
}

void mdlSemantics::ClearSemVlasnik()
{
    if (frmZemVla* editor = zemVla()) editor->ClearSemVlasnik();
}

// --- The land-use editor ----------------------------------------------------------------------

frmUgodie* mdlSemantics::ugodie()
{
    return qobject_cast<frmUgodie*>(form(Editor::Ugodie));
}

void mdlSemantics::ReadSemUgodie(mUgodie& landUse, bool selMode)
{
    followProject();
    if (frmUgodie* editor = ugodie()) {
        editor->ReadSemUgodie(landUse, selMode);
        editor->showTextsFromStart();
    }
}

void mdlSemantics::WriteSemUgodie(mUgodie& landUse, bool selMode)
{
    if (frmUgodie* editor = ugodie()) editor->WriteSemUgodie(landUse, selMode);
}

void mdlSemantics::ClearSemUgodie()
{
    if (frmUgodie* editor = ugodie()) editor->ClearSemUgodie();
}

void mdlSemantics::ShowUgodieFrame(const QString& kind)
{
    if (frmUgodie* editor = ugodie()) editor->ShowUgodieFrame(kind);
}

// --- Jump to a field ---------------------------------------------------------------------------

void mdlSemantics::GoToSemField(int fieldNumber, const QString& kindWord)
{
    // Nothing happens while a flash runs. The table maps the kind word and field number to a form
    // and control name; if any of them can't be found the call ends quietly.
    if (app().flagFlashing) return;
    const auto field = SemFieldTable::find(kindWord, fieldNumber);
    SemForm* holder = field ? formNamed(field->form) : nullptr;
    QWidget* control = holder ? holder->findChild<QWidget*>(field->control) : nullptr;
    if (!control) return;
    // The form holding the control becomes current, but isn't shown or raised here.
    app().curSemForm = holder;
    holder->FlashControl = control;
    holder->ActivateFlashControl();
    holder->tmrFlash().start();
}

// --- The documentation editor ------------------------------------------------------------------

frmTehDoc* mdlSemantics::tehDoc()
{
    return qobject_cast<frmTehDoc*>(form(Editor::TehDoc));
}

void mdlSemantics::ReadSemDoc(mDocument& document, bool selMode)
{
    followProject();
    if (frmTehDoc* editor = tehDoc()) {
        editor->ReadSemDoc(document, selMode);
        editor->showTextsFromStart();
    }
}

void mdlSemantics::WriteSemDoc(mDocument& document, bool selMode)
{
    if (frmTehDoc* editor = tehDoc()) editor->WriteSemDoc(document, selMode);
}

void mdlSemantics::ClearSemDoc()
{
    if (frmTehDoc* editor = tehDoc()) editor->ClearSemDoc();
}
