#pragma once

#include <QStringList>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/xml/XmlTakenOut.h"
#include "platform/xml/XmlDoc.h"

// The blocks of a save that hold no boundary line where the schema requires one, as their
// objects have no point to draw it from (a parcel or neighbour of an IN4 file without one):
// the project cannot fill the element. A block that carries values (a lessee, an area, a
// restriction's code, a neighbour's name) stays with all it holds, and tells why the
// element of its boundary is missing when the save's judgement of the printed tree finds it
// so (XmlSchemaGaps); so do the parcel's own, and one an exchange file read gave without
// its boundary, which the save writes as it was given. Only a neighbour, land use, lease,
// sublease or restriction that holds nothing but its place goes out of the tree for as
// long as an object lives, with the list that holds it where that is left empty and may
// go, and is named; where the file cannot be without it (the only land use or neighbour)
// it stays and tells why.
class XmlBoundlessBlocks {
public:
    // parcel: the block of the parcel written, in the exchange tree of doc; null for none.
    XmlBoundlessBlocks(const XmlDoc& doc, XmlElem parcel);

    // The blocks left out, each holding nothing, as the messages name them ("смежник 3").
    const QStringList& leftOut() const { return m_leftOut; }
    // Why the element lacks the children named, where it stands on the way to the boundary
    // of a block that stays without one and one of them is a step of that way ("нет ни одной
    // точки границы, а элемент LandsParcel не может быть без LandParcelInfo"); empty for
    // any other element or lack.
    QString whyLacking(XmlElem element, const std::vector<std::string_view>& lacking) const;

private:
    // Keeps a block without its boundary line (that at the path below it) and tells why, or
    // leaves it out where it holds nothing.
    void judge(const XmlDoc& doc, XmlElem block, const char* boundary);
    // Leaves out an empty block, holder with it (its boundary, or the block where it has
    // none), or tells why it stays.
    void leaveOutEmpty(XmlElem block, XmlElem holder);

    XmlTakenOut m_taken;
    QStringList m_leftOut;
    // The blocks that stay without their boundary, each with why.
    std::vector<std::pair<XmlElem, QString>> m_boundless;
};
