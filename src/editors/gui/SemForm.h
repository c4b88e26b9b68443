#pragma once

#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "editors/gui/ShownValues.h"

class mProj;

// The base of the six attribute editors of the panel: a page of the panel, named after
// the form ("frmSmejnik") and captioned as the panel compares it ("Смежник"). It takes
// the panel's width and height; 4185 × 9360 twips is only the size it starts from, and
// it is never smaller than what its contents need (the panel scrolls then). It gives
// every editor what they share:
// - the unload rule: a shown editor writes its object back through the tree first;
// - key preview with Up and Down stepping to the neighbouring node of the object tree;
// - the text boxes that select their whole text when they get the focus;
// - the flash of a field for the jump from a check finding: FlashControl,
//   ActivateFlashControl and the 100 ms timer tmrFlash with its tick.
class SemForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 4185;   // twips, the size the form starts from
    static constexpr int kHeight = 9360;  // twips

    // A step of an editor's Enter chain (setEnterChain).
    struct EnterStep {
        const char* from;
        const char* to;
    };

    SemForm(const QString& formName, const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return windowTitle(); }

    // The form's unload: when it is shown, the tree writes its object back (and reads
    // it again), then the panel counts as hidden and nothing as read.
    void Unload();

    // --- Jump to a field ---------------------------------------------------------------
    // The control to flash; the panel sets it, and it stays after the flash.
    QPointer<QWidget> FlashControl;
    // Brings the page that holds FlashControl to the front: a page of a strip of pages
    // with its tab selected, or else the control's own container.
    virtual void ActivateFlashControl();
    // Enabled by the panel; each timeout runs flashTick.
    QTimer& tmrFlash() { return m_tmrFlash; }
    // One tick: ticks 1 to 10 give the control the focus and a white, red, white, ...
    // background; tick 11 gives its own colours back, stops the timer and ends the flash
    // (app().flagFlashing is set from the first tick to the last).
    void flashTick();

    // The form's key-down: Up and Down step to the previous or next sibling of the tree's
    // selected node, which the tree then opens; true when it stepped.
    virtual bool formKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Every text box of the form (a code list's too) shows its text from its beginning, as
    // a name or an address is read; the box with the focus is left alone. The panel calls
    // it after the form has read an object.
    void showTextsFromStart();

    // A value the user changes marks the project modified at once, when writing back
    // would store it (holdsEdits): closing a project asks about it before anything writes
    // the pane back. Watches the controls built so far; the panel calls it once a form is
    // made.
    void watchUserEdits();
    // Why the editors take no input while no project is open.
    static QString noProjectReason();

    // The largest least size of the children that fill the form.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // A child whose captions wrap needs more height as the pane narrows: the form asks for
    // the tallest child's height at the width given, so the pane scrolls rather than
    // squeezing the controls over each other.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // The child covers the whole form and follows its size; several such children lie on
    // top of each other, the one raised last in front.
    void fillForm(QWidget* child);
    void resizeEvent(QResizeEvent* event) override;

    // What the data controls show once an object is read: writing back stores only the
    // values the user changed since, and only a change marks the project modified.
    void rememberShown() { m_shown.remember(*this); }
    // The program stored a control's value itself (a recompute): it counts as shown.
    void rememberShown(const QWidget* control) { m_shown.remember(control); }
    bool edited(const QWidget* control) const { return m_shown.edited(control); }
    bool editedAny() const { return m_shown.anyEdited(); }
    // Writing back now would store something: a control shows another value than the
    // last read showed. An editor that keeps what it showed otherwise says so itself.
    virtual bool holdsEdits() const { return editedAny(); }
    // The current project and the application hold changes that are not saved.
    static void markModified();
    // The current project; with none open, null after telling the user so: a command of
    // the form that needs a project says why it does nothing.
    mProj* projectOrSayWhy() const;
    // A box whose value has no place in the object (the file lacks the element and
    // writing back makes none) takes no typing: it is read-only and its tooltip names
    // the missing element. A read releases the boxes locked before.
    void lockBox(QWidget* box, const QString& missingElement);
    void releaseBoxes();

    // With key preview on, the form sees each key pressed in one of its controls before
    // the control does. Call it once the controls are built.
    void setKeyPreview(bool on);
    // The box selects its whole text whenever it gets the focus.
    void selectAllOnFocus(QWidget* box);
    // The same for the controls of the form so named.
    void selectAllOnFocus(const std::vector<const char*>& names);
    // Enter in the control named from moves the focus to the control named to, on any
    // page and without changing the page in front; the key goes on to the control.
    void setEnterChain(const std::vector<EnterStep>& chain);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userActed();
    bool stepInTree(bool forward);
    void endFlash(QWidget* control);

    ShownValues m_shown;
    // The locked boxes with the tooltips they had.
    QHash<QWidget*, QString> m_locked;
    QTimer m_tmrFlash;
    std::vector<QPointer<QWidget>> m_filling;
    QSet<QObject*> m_selectAllBoxes;
    QHash<QObject*, QPointer<QWidget>> m_enterChain;
    bool m_keyPreview = false;
    // What the tick keeps from tick to tick.
    QPalette m_savedPalette;
    bool m_hadOwnPalette = false;
    int m_tickCount = 0;
    bool m_phase = false;
    bool m_inFlashTick = false;
};
