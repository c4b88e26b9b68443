#include "cad/stateact/GAktState.h"
#pragma once

#include <QString>

// The adjacency determination without drawing: what the split per document writes as its
// adjacent-parcel records and what the parcel plan letters.
namespace mdlGAkt {

// Runs the calculator for the column gaCurDoc (the last column when gaCurDoc lies beyond
// the table) of the gathered contours and fills, in gakt(), smegSubject, smegTable,
// smegNeighbour and smegOrder (ascending by start), smegPerm and the starts and outer points
// in boundary order (smegPntX/Y, smegDirX/Y); in app().sheet the boundary koorX, koorY,
// koorCount and the rows smegRowText from row 1 with their number smegRowsLast.
//
// A row's text is the neighbour's: a stored adjacent parcel's name, a name holding
// "землі " and an empty name as they stand, else "землі гр." with the surname in the genitive and the
// initials; a stretch without a neighbour takes app().UnSmeg. The user is told when a
// stretch has none while UnSmeg is empty (UnSmeg then becomes "-"), and, unless tellEach is
// off, when no neighbour was found at all and when the determination failed ("Ошибка в
// модуле DefineSmeg", no rows): a caller that runs it for many documents tells once, from
// what it gives back.
struct SmegFound {
    // Why the determination failed; empty when it ran.
    QString failure;
    // It ran and found no neighbour at all.
    bool noNeighbour = false;
};
SmegFound DefineSmegNoDraw(bool tellEach = true);

}  // namespace mdlGAkt
