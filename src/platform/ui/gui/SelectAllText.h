#pragma once

class QWidget;

// The shell's helpers for the controls of the editors (the module DopFunction; its file
// helpers are headless, in src/app/DopFunction.h).
namespace DopFunction {

// Selects the whole text of a text box, a multi-line box or a combo box the user types
// in, as when the selection starts at 0 and spans the text's length; other controls are
// left alone.
void SelectAllText(QWidget* control);

}  // namespace DopFunction
