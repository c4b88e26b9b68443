#pragma once

#include <QString>

// The schema errors a file made from an IN4 text may have for what the IN4 text cannot
// carry. The save leaves out a block the program has no values for, so what is missing
// shows in the parent that needs it, or on the element that then follows.
namespace In4CannotCarry {

// What the IN4 text lacks for xmllint's complaint to be made; null for any other complaint.
const char* why(const QString& error);

// A kind of value the IN4 text has no place for, as the IN4 save's warning and the README
// name it.
struct Kind {
    const char* warning;
    const char* readme;
};

// The kind of the value at a leaf's path ("/UkrainianCadastralExchangeFile/.../Category")
// that a file saved as IN4 and read back may lose or hold otherwise; null for a value IN4
// carries.
const Kind* kindOf(const QString& leafPath);

// Why a value at a leaf's path is the save's own (numbering, a file's identity), which
// the save writes anew; null for any other.
const char* computedBySave(const QString& leafPath);

}  // namespace In4CannotCarry
