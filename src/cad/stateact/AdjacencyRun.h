#include "cad/stateact/GAktState.h"
#pragma once

#include <QString>

// The steps every adjacency determination shares, the one without drawing and the parcel
// plan's: the calculator's calls and the neighbour text of a description row.
namespace mdlGAkt {

// Runs the calculator for the column gaCurDoc (the last column when gaCurDoc lies beyond
// the gathered table) and keeps what it gives: smegSubject, smegNeighbour, smegTable and
// smegOrder as it returns them (in gakt()), its boundary of the parcel in koorX,
// koorY and koorCount (in app().sheet). A calculation that fails throws.
void RunCalculator();

// The row text of the neighbour in that column (from 1) of the gathered lists: a stored
// adjacent parcel's name, a name holding "землі " and an empty name as they stand, else "землі гр." with
// the surname in the genitive and the two initials (the name parts are left in app()).
QString NeighbourRowText(int column);
// The row text of a stretch without a neighbour: app().UnSmeg. While that is empty the user
// is told, "-" stands for it from then on, and this row stays empty.
QString UndeterminedRowText();

}  // namespace mdlGAkt
