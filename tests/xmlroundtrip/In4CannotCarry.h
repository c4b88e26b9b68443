#pragma once

#include <QString>

// The schema errors a file made from an IN4 text may have for what the IN4 text cannot
// carry. The save leaves out a block the program has no values for, so what is missing
// shows in the parent that needs it, or on the element that then follows.
namespace In4CannotCarry {

// What the IN4 text lacks for xmllint's complaint to be made; null for any other complaint.
const char* why(const QString& error);

}  // namespace In4CannotCarry
