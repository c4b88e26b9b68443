/*
 * Selects a control's whole text by testing its type against each supported text widget in turn.
 */
#include "platform/ui/gui/SelectAllText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace DopFunction {

void SelectAllText(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->selectAll();
    } else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(control)) {
        multiLine->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A combo box that cannot be edited has no line edit, so nothing is selected.
        if (combo->lineEdit()) combo->lineEdit()->selectAll();
    }
}

}  // namespace DopFunction
