#pragma once

#include <QStringList>

#include "formats/xml/XmlTakenOut.h"
#include "platform/xml/XmlDoc.h"

// The blocks of a save that hold no boundary line where the schema requires one, as their
// objects have no point to draw it from (a parcel or neighbour of an IN4 file without one):
// the project cannot fill the element. A block the file can be without (a neighbour, a land
// use, lease, sublease or restriction beside others of its kind) is out of the tree for as
// long as an object lives, with the list that holds it where that is left empty and may go,
// and named. One the file cannot be without (the parcel's own, its only land use or
// neighbour) stays, and is named with why the file will not pass the schema; so does one
// an exchange file read gave without its boundary, which the save writes as it was given.
class XmlBoundlessBlocks {
public:
    // parcel: the block of the parcel written, in the exchange tree of doc; null for none.
    XmlBoundlessBlocks(const XmlDoc& doc, XmlElem parcel);

    // The blocks left out, as the messages name them ("смежник 3222486201:01:012:0002").
    const QStringList& leftOut() const { return m_leftOut; }
    // Each block that stays without its boundary, and the element that cannot be without
    // it ("угодье — …, а элемент LandsParcel не может быть без LandParcelInfo").
    const QStringList& failing() const { return m_failing; }

private:
    // Leaves out a block without its boundary line (that at the path below it), or names
    // the element that cannot be without it.
    void judge(const XmlDoc& doc, XmlElem block, const char* boundary);

    XmlTakenOut m_taken;
    QStringList m_leftOut;
    QStringList m_failing;
};
