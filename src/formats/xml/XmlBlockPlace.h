#pragma once

#include <QString>
#include <functional>

#include "platform/xml/XmlDoc.h"

// Where an element of an exchange file stands, as a message names it to the user: the
// block it belongs to (a neighbour by its cadastral number, a land use, lease, sublease,
// restriction or owner by its number in the file, the parcel, the cadastral zone) and the way
// down to it from there, an element that has namesakes beside it numbered among them
// ("смежник 5320486300:02:018:0026, Conflict[2]"). The element stands in the exchange
// tree, so that the numbers are the file's.
namespace XmlBlockPlace {

// The sublease blocks as a step of a path: a block some files wrap in another of its name
// is one sublease, the outer block.
inline constexpr char kOutermostSublease[] = "SubleaseInfo[not(ancestor::SubleaseInfo)]";

QString of(XmlElem element);
// A block as a message names the object it stands for, by what the object is known by
// where it holds it: a parcel by its number ("участок 0026"), an owner, a lessee or a
// sublessee by the name ("владелец «Петренко Петро Петрович»", "аренда «ТОВ Орендар»"), a
// restriction by its code ("ограничение 01.01"), a land use by its cadastral code
// ("угодье 1"), a neighbour by its cadastral number, else its owner's name, else the
// description an IN4 file gave it; any other block, and one without that, as of() names it.
QString ofObject(XmlElem block);
// The number of a block among the blocks of its kind in the file, from 1; 0 where it is
// the only one.
using Numbering = std::function<int(XmlElem block)>;
// The same as ofObject(block), the block's number given.
QString ofObject(XmlElem block, const Numbering& numbering);
// The nearest block that holds the element or is it; none where no block holds it.
XmlElem blockAbove(XmlElem element);
// An element with its parent ("Passport/PassportIssuedDate").
QString field(XmlElem element);
// A boundary line: the boundary that holds it, and its number among its lines.
QString ofLine(XmlElem line);

}  // namespace XmlBlockPlace
