#pragma once

#include <QStringList>
#include <cstddef>
#include <vector>

#include "formats/xml/XmlTakenOut.h"
#include "platform/xml/XmlDoc.h"

// The boundaries that hold the lines a file cannot place (XmlKeptLines::markUnplaced),
// out of the exchange tree for as long as an object lives: a save that numbers the points
// and lines anew writes none of them, since under its numbers such a line would name
// another line or other points. A boundary goes with each element above it that may be
// left out and cannot stand without it (the zone's outline with its only boundary, the
// inner boundaries with their only one), so that the file stays valid. Where the schema
// cannot be without the boundary (the only outline of a parcel or land use, a neighbour's
// only line), the boundary stays with one line of ULID -1 instead of its lines: the
// schema's own value for a line not given, which no save numbers. All is back in its place
// afterwards, so that every save decides again and says so.
class XmlUnplacedBoundaries {
public:
    XmlUnplacedBoundaries(XmlDoc& doc, const std::vector<XmlElem>& lines);
    ~XmlUnplacedBoundaries();
    XmlUnplacedBoundaries(const XmlUnplacedBoundaries&) = delete;
    XmlUnplacedBoundaries& operator=(const XmlUnplacedBoundaries&) = delete;

    // Each line that could not be placed, where it stands and why, and what was written.
    const QStringList& named() const { return m_named; }

private:
    // Leaves the boundary out, or where it cannot be, stands in for its lines; what it did.
    QString leaveOut(XmlDoc& doc, XmlElem boundary);
    void standIn(XmlDoc& doc, XmlElem boundary);

    XmlTakenOut m_taken;
    std::vector<XmlElem> m_standIns;
    QStringList m_named;
};
