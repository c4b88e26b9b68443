#pragma once

#include <QComboBox>
#include <QString>

#include "platform/ui/CodeListSink.h"

// The code list of the attribute editors: a combo box whose items carry a shown text and
// a code. The editors store and compare the code; the dictionary loader fills it through
// AddItem.
//
// A code the list does not hold is kept: the box shows the code itself and Code gives it
// back, so a stored code survives being shown and written back even when the dictionary
// lacks it. The same holds for a text set that no item shows. Choosing an item, setting
// a code of the list, or emptying the box drops what was kept.
//
// valueChosen is raised only when the user chooses a value, never by a set from the
// program; it passes the box's index in its control array (-1 for a box of its own).
//
// A box narrower than its text still lets the user read all of it: the list drops down as
// wide as its longest row (within the screen), and the tooltip shows the whole text shown,
// above the box's own tooltip.
//
// The wheel chooses a value only in the box that has the keyboard focus (WheelNeedsFocus).
class jTComboD : public QComboBox, public CodeListSink {
    Q_OBJECT
public:
    explicit jTComboD(QWidget* parent = nullptr);

    void AddItem(const QString& shown, const QString& code) override;

    // The chosen item's code, or the kept code.
    QString Code() const;
    // Chooses the item of the code, or of a code that differs from it only in form
    // (letter case, blanks, full stops at its end, the leading zeros of a number: "5" is
    // the row "05"); otherwise the code is kept.
    void setCode(const QString& code);
    // The shown text; an indented item's text without its leading blanks.
    QString Text() const;
    // The empty text empties the box; another text chooses the item that shows it.
    void setText(const QString& text);
    // Removes every item and empties the box.
    void Clear();

    // 2: the user chooses from the list only; any other style lets the user type.
    int tcstyle() const { return m_style; }
    void settcstyle(int style);
    // The index in the control array the box belongs to; -1 when it stands alone.
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    void showPopup() override;
    // The tooltip as shown: the text in the box, then the box's own tooltip.
    QString shownToolTip() const;

signals:
    void valueChosen(int index);
    void keyPressed(int index, int key);
    void textChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    int itemShowing(const QString& text) const;
    int itemOfCode(const QString& code) const;
    static QString codeForm(const QString& code);
    bool itemShown() const;
    void keep(const QString& code, const QString& shown);
    QString shownWhenKept() const;

    int m_style = 0;
    int m_index = -1;
    QString m_keptCode;
    QString m_keptShown;
};
