#pragma once

#include <QStringList>
#include <cstddef>
#include <vector>

#include "platform/xml/XmlDoc.h"

class XmlKeptLines;

// What of a block's boundary a save keeps from the file while it writes the rest anew from
// the model (XmlBoundary::ReplaceBoundary): the further pieces of an outline, which no
// contour holds; the file's boundary of a ring without a point (the outline's first
// "Boundary", where the file held one; a hole's, where the reader read no point from a
// line the file cannot place), whose lines the save then judges with every other line the
// file cannot place; and the marks of the lines read as contours (XmlKeptLines::readAs),
// which go to the boundaries written for those contours.
class XmlBoundaryKept {
public:
    // Takes what stays out of refParent; keepsOutline where the first "Boundary" stays,
    // the file's, for an outline without a point.
    XmlBoundaryKept(const XmlKeptLines& lines, XmlElem refParent, bool keepsOutline);
    XmlBoundaryKept(const XmlBoundaryKept&) = delete;
    XmlBoundaryKept& operator=(const XmlBoundaryKept&) = delete;

    // Marks the "Lines" written for a ring (its points) with the lines read as it.
    void markWritten(XmlElem lines, const QStringList& ring) const;
    // Puts what stayed back into refParent, written anew meanwhile: the outline first, the
    // pieces behind it and before "Internals", the holes into "Internals".
    void putBack(XmlElem refParent) const;

private:
    void takeHolesReadAsNothing(XmlElem internals);
    void takeFurtherPieces(XmlElem refParent);

    const XmlKeptLines& m_lines;
    std::vector<std::size_t> m_readAs;
    std::vector<XmlElem> m_pieces;
    XmlElem m_outline;
    std::vector<XmlElem> m_holes;
};
