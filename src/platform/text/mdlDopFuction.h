#pragma once

#include <QString>

// Word and list-item pickers of the editors (the module keeps its historical spelling).
namespace mdlDopFuction {

// Trims blanks from both ends of text (the caller's text too) and gives its n-th piece
// (0 = first) between single blanks; two blanks in a row make an empty piece. With
// joinRest, every later piece that is not empty follows, each after one blank. ""
// when n lies outside the pieces.
QString GetWord(QString& text, int n, bool joinRest);

// The n-th ";"-separated item (0 = first), untrimmed; "" for a blank text or when n
// lies outside the items.
QString GetListItem(const QString& text, int n);

}  // namespace mdlDopFuction
