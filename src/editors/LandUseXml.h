#pragma once

#include <QString>
#include <optional>

#include "editors/PersonBlock.h"
#include "platform/xml/XmlDoc.h"

class mUgodie;

// What the land-use editor's XML sections share: the land use's own blocks, the
// elements they make, and the person or legal entity of a beneficiary, lessee or
// sublessee.
namespace LandUseXml {

// The block of the land use (&mUgodie::RestrictionInfo, ...), made on first use; none
// while the land use belongs to no project.
XmlElem blockOf(mUgodie& landUse, XmlElem (mUgodie::*block)());
// That block as far as it has been read or made; none otherwise, so reading makes none.
XmlElem builtBlockOf(const mUgodie& landUse, XmlElem (mUgodie::*block)());

// A new element of the land use's project document, appended to parent as its last child.
XmlElem append(mUgodie& landUse, XmlElem parent, const QString& name);
// The element the path names below parent, appended there when missing.
XmlElem ensure(mUgodie& landUse, XmlElem parent, const QString& name);

// The text of the path's element into value, when the element exists; a date as the date
// box takes it.
void copyText(XmlElem block, const QString& path, QString& value);
void copyDate(XmlElem block, const QString& path, QString& value);
// The date box's text as stored into the path's element; a text that is no date keeps it.
void putDate(XmlElem block, const QString& path, const QString& boxText);

// Which of NaturalPerson (false) and LegalEntity (true) the holder has, the legal
// entity winning when it has both; nothing when it has neither. Reads both into
// person, the legal entity's name and code over the person's.
std::optional<bool> readChoice(XmlElem holder, PersonValues& person);

// The chosen branch under holder built anew and filled (a person's name by the name rule,
// tax number or EDRPOU trimmed, a person's passport); the other branch removed. The
// rebuilt branch keeps the old one's AdditionalInfo, which no control shows. A person
// without any passport data gets no Passport, whose parts would all be required.
void writeChoice(mUgodie& landUse, XmlElem holder, bool legalEntity, const PersonValues& person);
// Whether a write of the person would change the branch: the choice or a value of the
// person but its address changed.
bool choiceChanged(const Edited<PersonValues>& person, bool choiceChanged);

}  // namespace LandUseXml
