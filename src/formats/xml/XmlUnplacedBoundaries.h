#pragma once

#include <QStringList>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The boundaries that hold the lines a file cannot place (XmlKeptLines::markUnplaced),
// out of the exchange tree for as long as an object lives: a save that numbers the points
// and lines anew writes none of them, since under its numbers such a line would name
// another line or other points. A boundary goes with each element above it that the
// schema does not let stand without it (the zone's outline with its only boundary), so
// that the file stays valid. All are back in their places afterwards, so that every save
// leaves them out and says so.
class XmlUnplacedBoundaries {
public:
    explicit XmlUnplacedBoundaries(const std::vector<XmlElem>& lines);
    ~XmlUnplacedBoundaries();
    XmlUnplacedBoundaries(const XmlUnplacedBoundaries&) = delete;
    XmlUnplacedBoundaries& operator=(const XmlUnplacedBoundaries&) = delete;

    // What is left out, each with the line that could not be placed and why.
    const QStringList& named() const { return m_named; }

private:
    // Takes element out of the tree and returns whether its parent, valid before, lacks a
    // child the schema requires without it.
    bool takeOut(XmlElem element);

    struct Taken {
        XmlElem element;
        XmlElem parent;
        XmlElem before;
    };
    std::vector<Taken> m_taken;
    QStringList m_named;
};
