#pragma once

#include <QHash>
#include <QString>

class QWidget;

// What the data controls of an editor showed once its object was read. Writing back
// compares each control with it and stores only what the user changed: a value the user
// did not touch is neither stored again (with a conversion or normalisation the write
// applies) nor marks the project modified.
class ShownValues {
public:
    // Takes what every data control below form shows now (boxes, date boxes, code lists,
    // text areas, check boxes and option buttons, lists of rows).
    void remember(const QWidget& form);
    // Takes one control's value again: the program stored it itself (a recompute).
    void remember(const QWidget* control);
    void forget() { m_shown.clear(); }

    // The control shows something else than when remembered; a control never
    // remembered counts as changed, so nothing is lost when no read came first.
    bool edited(const QWidget* control) const;
    // Any control shows something else.
    bool anyEdited() const;

private:
    static QString valueOf(const QWidget* control);
    static bool holdsData(const QWidget* control);

    QHash<const QWidget*, QString> m_shown;
};
