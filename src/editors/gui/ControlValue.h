#pragma once

#include <QString>

class QWidget;

// The value of an editor's data control as the bindings of the editors take it: a code
// list's code or its shown text, a date box's text, a text box's text.
namespace ControlValue {

QString of(const QWidget* control, bool code);
void set(QWidget* control, bool code, const QString& text);

}  // namespace ControlValue
