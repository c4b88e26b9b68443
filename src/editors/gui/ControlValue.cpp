#include "editors/gui/ControlValue.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace ControlValue {

namespace {

// A text longer than its box is read from its beginning, as it was written.
void showFromStart(QLineEdit& box, const QString& text)
{
    box.setText(text);
    box.setCursorPosition(0);
}

}  // namespace

QString of(const QWidget* control, bool code)
{
    if (const auto* list = qobject_cast<const jTComboD*>(control)) return code ? list->Code() : list->Text();
    if (const auto* date = qobject_cast<const MaskEdBox*>(control)) return date->Text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control)) return lines->toPlainText();
    return {};
}

void set(QWidget* control, bool code, const QString& text)
{
    if (auto* list = qobject_cast<jTComboD*>(control))
        code ? list->setCode(text) : list->setText(text);
    else if (auto* date = qobject_cast<MaskEdBox*>(control))
        date->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        showFromStart(*box, text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        lines->setPlainText(text);
}

}  // namespace ControlValue
