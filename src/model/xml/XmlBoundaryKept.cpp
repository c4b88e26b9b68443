#include "model/xml/XmlBoundaryKept.h"

#include "model/xml/XmlKeptLines.h"
#include "platform/xml/XmlOps.h"

XmlBoundaryKept::XmlBoundaryKept(const XmlKeptLines& lines, XmlElem refParent, bool keepsOutline)
    : m_lines(lines)
    , m_readAs(lines.readAsBelow(refParent))
{
    takeFurtherPieces(refParent);
    if (keepsOutline) m_outline = refParent.child("Boundary");
    XmlOps::detach(m_outline);
    takeHolesReadAsNothing(refParent.child("Internals"));
}

void XmlBoundaryKept::markWritten(XmlElem lines, const QStringList& ring) const
{
    std::vector<std::size_t> readAs;
    for (const std::size_t number : m_readAs)
        if (m_lines.readAsAt(number).ring == ring) readAs.push_back(number);
    XmlKeptLines::markReadAs(lines, readAs);
}

void XmlBoundaryKept::putBack(XmlElem refParent) const
{
    if (m_outline) XmlOps::insertBefore(refParent, m_outline, refParent.first_child());
    XmlElem internals = refParent.child("Internals");
    if (!internals && !m_holes.empty())
        internals = XmlOps::appendChild(refParent, XmlOps::createElementBeside(refParent, QStringLiteral("Internals")));
    for (const XmlElem hole : m_holes) XmlOps::appendChild(internals, hole);
    for (const XmlElem piece : m_pieces) {
        if (internals)
            XmlOps::insertBefore(refParent, piece, internals);
        else
            XmlOps::appendChild(refParent, piece);
    }
}

// A hole the reader read no point for has no contour to write: its file boundary stays.
void XmlBoundaryKept::takeHolesReadAsNothing(XmlElem internals)
{
    for (XmlElem hole = internals.child("Boundary"); hole; hole = hole.next_sibling("Boundary"))
        if (m_lines.readAsNothing(hole)) m_holes.push_back(hole);
    for (const XmlElem hole : m_holes) XmlOps::detach(hole);
}

// The "Boundary" elements after the first, which no contour of the model holds.
void XmlBoundaryKept::takeFurtherPieces(XmlElem refParent)
{
    bool first = true;
    for (XmlElem child = refParent.child("Boundary"); child; child = child.next_sibling("Boundary")) {
        if (!first) m_pieces.push_back(child);
        first = false;
    }
    for (const XmlElem piece : m_pieces) XmlOps::detach(piece);
}
