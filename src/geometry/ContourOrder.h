#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The reorderings of the metrics editor on a contour's own key list, and the texts it
// shows for the catalogue. Positions count from 1, as the editor's rows do.
namespace ContourOrder {

// Puts the key at position r, moving the key there and those after it on by one; an
// empty list, or a position beyond it, gets the key appended.
void insertAt(QStringList& contour, int r, const QString& key);

// The same list object in the reverse order.
void reverse(QStringList& contour);

// Starts the ring at position r: the keys from r to the end, then those before r, with
// consecutive repeats dropped (so the closing repetition of the old first key goes);
// closeRing then appends the first key again unless the last one is it already.
void makeFirst(QStringList& contour, int r, bool closeRing);

// True when the ring of eastings and northings runs clockwise, once the closing copies
// (last vertex equal to the first) are dropped; nothing when no vertex, or a single
// one, is left then (the editor leaves its orientation text as it was).
std::optional<bool> runsClockwise(std::span<const double> east, std::span<const double> north);

// An angle of whole degrees and minutes (two decimals) as 123° 05' 07.20".
QString angleText(double degrees, double minutes);

}  // namespace ContourOrder
