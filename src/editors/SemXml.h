#pragma once

#include <QString>
#include <optional>

#include "platform/xml/XmlDoc.h"

class mSmejnik;

// How the attribute editors reach an object's XML block and the elements inside it.
// Every path an editor applies to its object's block is looked up inside that block
// only: "Proprietor/LegalEntity", ".//Address" and "//Address" all name the first match
// at any depth below the block, in document order, never an element of another object.
namespace SemXml {

// The object's own block; none while the object belongs to no project. The one place
// that gets it, so that a block made on demand is made here when it is first needed.
XmlElem blockOf(const mSmejnik& adjacent);

// The first element the path names inside block; none when block is none.
XmlElem find(XmlElem block, const QString& path);
// The text of that element; nothing when it is missing, so that the caller keeps what
// it showed.
std::optional<QString> text(XmlElem block, const QString& path);
// That text into value when the element exists; value stays as it was otherwise.
void copy(XmlElem block, const QString& path, QString& value);
// Sets the text of that element when it exists; a missing element is not made and the
// value is dropped. True when written.
bool put(XmlElem block, const QString& path, const QString& value);
// Removes that element with everything below it, when it exists.
void remove(XmlElem block, const QString& path);

}  // namespace SemXml
