#pragma once

#include <QString>

class QMdiSubWindow;

// The place of a child window of the main window in the layout file, under the window's
// name: Top, Left, Height, Width in twips and WindowState (2 maximised, else 0). Both do
// nothing unless the layout is kept (flagSaveForms).
namespace SubWindowPlace {

// Places the window as stored; false when nothing is kept or a value is missing.
bool restore(QMdiSubWindow& window, const QString& formName);
void store(const QMdiSubWindow& window, const QString& formName);

}  // namespace SubWindowPlace
