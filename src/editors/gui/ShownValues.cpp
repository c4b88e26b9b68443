/*
 * Records, for each data control of a form, one string standing for what it shows, and later
 * compares the live value with that record to find the edited controls. holdsData picks the
 * controls and valueOf turns each kind into a string. remember fills the table from the whole form
 * or from one control, and edited and anyEdited compare against it.
 */
#include "editors/gui/ShownValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "platform/ui/gui/jTComboD.h"

namespace {

// Joins a code list's code and text, and the cells of a list's rows, into one string.
const QChar kSeparator = u'\x1f';

QString rowsOf(const QTreeWidget& list)
{
    QStringList cells;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        for (int column = 0; column < item->columnCount(); ++column) cells << item->text(column);
        // Each row ends with an extra separator cell, so the layout of rows shows in the string:
        // two one-column rows "a" and "b" give a, sep, b, sep, while one two-column row gives a,
        // sep, b, sep, sep.
        cells << QString(kSeparator);
    }
    return cells.join(kSeparator);
}

}  // namespace

void ShownValues::remember(const QWidget& form)
{
    // A new read replaces the whole record, so controls remembered for the previous object leave
    // no entries behind.
    m_shown.clear();
    for (const QWidget* control : form.findChildren<QWidget*>())
        if (holdsData(control)) m_shown.insert(control, valueOf(control));
}

void ShownValues::remember(const QWidget* control)
{
    if (holdsData(control)) m_shown.insert(control, valueOf(control));
}

bool ShownValues::edited(const QWidget* control) const
{
    const auto shown = m_shown.constFind(control);
    // A control missing from the record counts as edited.
    return shown == m_shown.cend() || *shown != valueOf(control);
}

bool ShownValues::anyEdited() const
{
    for (auto shown = m_shown.cbegin(); shown != m_shown.cend(); ++shown)
        if (*shown != valueOf(shown.key())) return true;
    return false;
}

// A code list is one control, its code and its text together; the box inside a list is
// part of it.
bool ShownValues::holdsData(const QWidget* control)
{
    if (!control) return false;
    // The line edit inside a combo box is skipped, since the combo itself is recorded.
    if (qobject_cast<const QLineEdit*>(control)) return !qobject_cast<const QComboBox*>(control->parentWidget());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isCheckable();
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QTreeWidget*>(control);
}

QString ShownValues::valueOf(const QWidget* control)
{
    if (const auto* list = qobject_cast<const jTComboD*>(control)) return list->Code() + kSeparator + list->Text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control)) return lines->toPlainText();
    // A check box or option button is recorded as "1" or "0".
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* rows = qobject_cast<const QTreeWidget*>(control)) return rowsOf(*rows);
    return {};
}
