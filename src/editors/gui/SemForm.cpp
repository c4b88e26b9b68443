/*
 * A widget for the attribute editors. It sizes itself from twips, keeps the children given to
 * fillForm stretched over its whole area and takes its size hints from them. It marks the project
 * modified on user edits and calls the tree's SaveSem on Unload. It can lock boxes whose element
 * is missing from the file, and it can flash a control red and white on a timer to draw the eye.
 * One eventFilter serves three key features: Up and Down stepping to the neighbouring tree item,
 * select-all on focus, and Enter chains between named controls.
 */
#include "editors/gui/SemForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

#include "app/AppState.h"
#include "app/gui/Twips.h"
#include "editors/gui/SemPages.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/gui/SelectAllText.h"
#include "tree/mTreManipulate.h"

namespace {

// The flash makes ten colour changes 100 ms apart. The eleventh tick ends it and restores the
// control, so the flash lasts about 1.1 s.
constexpr int kFlashInterval = 100;  // ms
constexpr int kFlashTicks = 10;

// Base, Button and Window are all set, so line boxes, lists and plain widgets each show the
// colour.
void setBackColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, colour);
    control->setPalette(palette);
}

// A box the caret can be put at the end of.
bool isTextBox(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

}  // namespace

SemForm::SemForm(const QString& formName, const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    // The starting size is kWidth by kHeight twips in pixels; sizeHint uses the same figures.
    resize(Twips::toPixels(kWidth), Twips::toPixels(kHeight));
    m_tmrFlash.setObjectName(QStringLiteral("tmrFlash"));
    m_tmrFlash.setInterval(kFlashInterval);
    connect(&m_tmrFlash, &QTimer::timeout, this, &SemForm::flashTick);
}

// The child is held by a QPointer, so the resize and hint code skips a child deleted later. The
// child takes the whole area now and on every resize. updateGeometry makes the layout above ask
// for the new hints.
void SemForm::fillForm(QWidget* child)
{
    m_filling.emplace_back(child);
    child->setGeometry(rect());
    updateGeometry();
}

void SemForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const QPointer<QWidget>& child : m_filling)
        if (child) child->setGeometry(rect());
}

QSize SemForm::minimumSizeHint() const
{
    // Each dimension is the largest that any live child needs; with no child, the hint is 0 by 0.
    QSize least(0, 0);
    for (const QPointer<QWidget>& child : m_filling)
        if (child) least = least.expandedTo(child->minimumSizeHint());
    return least;
}

bool SemForm::hasHeightForWidth() const
{
    for (const QPointer<QWidget>& child : m_filling)
        if (child && child->hasHeightForWidth()) return true;
    return false;
}

int SemForm::heightForWidth(int width) const
{
    // Each live child counts its height for this width, or its minimum height when it has none,
    // never less than its minimum height; the form takes the largest. Example: a child needing 120
    // at this width with a minimum height of 150 counts as 150.
    int least = 0;
    for (const QPointer<QWidget>& child : m_filling) {
        if (!child) continue;
        const int needed = child->hasHeightForWidth() ? child->heightForWidth(width) : child->minimumSizeHint().height();
        least = std::max({least, needed, child->minimumSizeHint().height()});
    }
    return least;
}

QSize SemForm::sizeHint() const
{
    // Never below the twips size set in the constructor, and larger only when the children need
    // more.
    return minimumSizeHint().expandedTo(QSize(Twips::toPixels(kWidth), Twips::toPixels(kHeight)));
}

void SemForm::showTextsFromStart()
{
    // The focused box is skipped, so the caret the user is typing at does not jump.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!box->hasFocus()) box->setCursorPosition(0);
}

void SemForm::Unload()
{
    // A hidden form saves nothing and leaves both flags as they are. Otherwise the save runs
    // before the flags are cleared.
    if (isHidden()) return;
    treMan().SaveSem();
    app().flagSemVisible = false;
    app().flagSemLoaded = false;
}

// Only the signals of the user's own acts: a read or a clear sets the same controls from
// the program and must mark nothing.
void SemForm::watchUserEdits()
{
    // Only controls that exist at the time of the call are watched; a control added later raises
    // no mark.
    for (QLineEdit* box : findChildren<QLineEdit*>()) connect(box, &QLineEdit::textEdited, this, &SemForm::userActed);
    for (QComboBox* list : findChildren<QComboBox*>()) connect(list, &QComboBox::activated, this, &SemForm::userActed);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &SemForm::userActed);
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        connect(box->document(), &QTextDocument::undoCommandAdded, this, &SemForm::userActed);
}

void SemForm::userActed()
{
    // All three must hold: the editor is loaded, a project is open, and holdsEdits agrees.
    if (app().flagSemLoaded && app().curProj && holdsEdits()) markModified();
}

QString SemForm::noProjectReason()
{
    return QStringLiteral("Нет открытого проекта: откройте файл обмена.");
}

mProj* SemForm::projectOrSayWhy() const
{
    mProj* project = app().curProj.get();
    // With no project, the user is told why under this form's title and null is returned, so the
    // caller must stop on null.
    if (!project) app().prompts().message(noProjectReason(), windowTitle(), Prompts::Icon::Information);
    return project;
}

void SemForm::markModified()
{
    AppState& state = app();
    // Both the application flag and the open project's own flag are set.
    state.flagModify = true;
    if (state.curProj) state.curProj->setIPrModify(true);
}

namespace {

void setTyping(QWidget* box, bool open)
{
    // Text boxes are only made read-only, so their text can still be selected; any other control
    // is disabled.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setReadOnly(!open);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setReadOnly(!open);
    else
        box->setEnabled(open);
}

}  // namespace

void SemForm::lockBox(QWidget* box, const QString& missingElement)
{
    // Null is ignored. A box that is already locked is skipped, so its saved tooltip stays the
    // original one rather than the lock message.
    if (!box || m_locked.contains(box)) return;
    m_locked.insert(box, box->toolTip());
    setTyping(box, false);
    box->setToolTip(QStringLiteral("В файле нет элемента %1: введенное здесь некуда сохранить").arg(missingElement));
}

void SemForm::releaseBoxes()
{
    // Each box gets typing back and its original tooltip. The map is then emptied, so a later lock
    // saves the tooltip afresh.
    for (auto locked = m_locked.cbegin(); locked != m_locked.cend(); ++locked) {
        setTyping(locked.key(), true);
        locked.key()->setToolTip(locked.value());
    }
    m_locked.clear();
}

void SemForm::ActivateFlashControl()
{
    if (!FlashControl) return;
    // Walks up from the control's parent. The first ancestor that a SemPages parent lists by
    // indexOf has its page shown. Failing that, the control's direct container is raised, unless
    // that container is the form itself.
    for (QWidget* frame = FlashControl->parentWidget(); frame && frame != this; frame = frame->parentWidget()) {
        auto* pages = qobject_cast<SemPages*>(frame->parentWidget());
        const int index = pages ? pages->indexOf(frame) : -1;
        if (index >= 0) {
            pages->showPage(index);
            return;
        }
    }
    if (QWidget* container = FlashControl->parentWidget(); container && container != this) container->raise();
}

void SemForm::flashTick()
{
    // The events let through below may hold the timer's next tick: it must not count twice.
    if (m_inFlashTick) return;
    // processEvents can run code that deletes the form. alive detects this, and the function then
    // returns without touching any member.
    const QPointer<SemForm> alive(this);
    m_inFlashTick = true;
    QCoreApplication::processEvents();
    if (!alive) return;
    m_inFlashTick = false;
    QWidget* control = FlashControl;
    // A control gone meanwhile ends the flash: it must not keep every later jump waiting.
    if (!control) {
        endFlash(nullptr);
        return;
    }
    // The palette is saved on the first tick only, before any flash colour is set, along with
    // whether the control had set its own palette.
    if (m_tickCount == 0) {
        m_savedPalette = control->palette();
        m_hadOwnPalette = control->testAttribute(Qt::WA_SetPalette);
    }
    // Focus goes back to the control on every tick, so the control is focused whatever happened in
    // between.
    control->setFocus();
    app().flagFlashing = true;
    if (m_tickCount >= kFlashTicks) {
        endFlash(control);
        return;
    }
    ++m_tickCount;
    // m_phase picks red or white and flips after each change.
    setBackColor(control, m_phase ? QColor(255, 0, 0) : QColor(255, 255, 255));
    m_phase = !m_phase;
}

void SemForm::endFlash(QWidget* control)
{
    m_tickCount = 0;
    app().flagFlashing = false;
    m_tmrFlash.stop();
    if (!control) return;
    // A control that had its own palette gets it back; any other control gets a default palette in
    // place of the flash colour.
    control->setPalette(m_hadOwnPalette ? m_savedPalette : QPalette());
    control->setFocus();
}

bool SemForm::formKeyDown(int key, Qt::KeyboardModifiers /*modifiers*/)
{
    // Only Up and Down are handled, whatever the modifiers. true means the key was used and goes
    // no further.
    if (key == Qt::Key_Down) return stepInTree(true);
    if (key == Qt::Key_Up) return stepInTree(false);
    return false;
}

// The tree opens the neighbour (writing this editor back first) and takes the focus; the
// focus comes back to the box the user was in, with the caret at the end of its text.
bool SemForm::stepInTree(bool forward)
{
    mTreManipulate& tree = treMan();
    const QString selected = tree.SelectedItem();
    // With no selection or no neighbour, this returns false, so the key goes on to the control.
    if (selected.isEmpty()) return false;
    const QString next = forward ? tree.nodes().nextSibling(selected) : tree.nodes().previousSibling(selected);
    if (next.isEmpty()) return false;
    // The focus is read before the click, which moves it to the tree. A QPointer is used because
    // the reload may delete the box.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    tree.setSelectedItem(next);
    tree.tre_NodeClick();
    // A focus that was outside this form, or a box that is gone, is not restored.
    if (!focused || !isAncestorOf(focused)) return true;
    focused->setFocus();
    if (isTextBox(focused)) {
        // The End key is posted, not sent, so it is handled after the current key event and leaves
        // the caret at the end of the text.
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier));
    }
    return true;
}

void SemForm::setKeyPreview(bool on)
{
    m_keyPreview = on;
    // The filter is installed on every child that exists now, whether on is true or false. Only
    // m_keyPreview decides whether eventFilter acts on keys.
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void SemForm::selectAllOnFocus(QWidget* box)
{
    m_selectAllBoxes.insert(box);
    box->installEventFilter(this);
}

void SemForm::selectAllOnFocus(const std::vector<const char*>& names)
{
    for (const char* name : names)
        if (auto* box = findChild<QWidget*>(QString::fromUtf8(name))) selectAllOnFocus(box);
}

void SemForm::setEnterChain(const std::vector<EnterStep>& chain)
{
    for (const EnterStep& step : chain) {
        auto* from = findChild<QWidget*>(QString::fromUtf8(step.from));
        auto* to = findChild<QWidget*>(QString::fromUtf8(step.to));
        // A step is dropped when either of its ends is not found.
        if (!from || !to) continue;
        m_enterChain.insert(from, to);
        from->installEventFilter(this);
    }
}

// A key reaches the control that has the focus first and then, when the control leaves
// it, its containers: the form looks at it once, at the control. A key that stepped in
// the tree goes no further, so a code list does not also change its value in the object
// just opened.
bool SemForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && m_selectAllBoxes.contains(watched))
        DopFunction::SelectAllText(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::KeyPress && m_keyPreview && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (formKeyDown(key->key(), key->modifiers())) return true;
    }
    if (event->type() == QEvent::KeyPress && m_enterChain.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* next = m_enterChain.value(watched);
        // Enter moves the focus to the next control but is not consumed: the base filter returns
        // false, so the key still reaches the control it was pressed in.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && next) next->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}
