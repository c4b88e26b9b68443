#pragma once

#include <QString>

class QMdiSubWindow;

// The place of a child window of the client area as the window-layout store keeps it under
// the form's name: Top, Left, Height, Width (twips) and WindowState (2 maximised), used
// only while the setting flagSaveForms is on.
namespace FormPlace {

// Puts the child where the store keeps it; false, leaving it alone, when forms are not
// kept or one property is missing (the store's 777).
bool restore(const QString& form, QMdiSubWindow& child);
// Writes the child's place (its normal place when maximised) when forms are kept.
void store(const QString& form, const QMdiSubWindow& child);

}  // namespace FormPlace
