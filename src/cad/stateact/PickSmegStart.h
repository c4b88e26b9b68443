#pragma once

// The boundary lettered by hand, when the adjacency calculation found one neighbour all
// round: the user picks the vertex to start at, then shows, vertex by vertex along the
// boundary (koorX/koorY), the direction of its tick or cancels to skip it. Each tick gets
// the next letter from gaLetter on, wrapping after "Я"; gaLetter is left on the letter after
// the last one drawn. The view follows each vertex (100 units square) and ends on the
// drawing's extents.
//
// A pick 100 units or more from every vertex, a cancelled pick or a failing CAD call ends
// the lettering silently where it stands: what was drawn stays, gaLetter keeps its letter
// and the view is not zoomed out.
namespace mdlGAkt {

// On the attached CAD: AutoCAD by member names, nanoCAD through its typed document.
void PickSmegStart();
// On nanoCAD's typed document.
void PickSmegStartNano();

}  // namespace mdlGAkt
