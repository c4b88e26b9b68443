#pragma once

#include <QString>
#include <array>

#include "platform/xml/XmlDoc.h"

// The three parts of a person's name in an exchange file ("LastName", "FirstName" and
// "MiddleName" below one element) and the one text the model keeps of them. A file keeps
// its parts as it gave them as long as the model's name is the one they give; only a
// name that changed is split again.
namespace XmlNameParts {

// The parts below name joined by blanks, runs of blanks made one: the name they give.
QString given(XmlElem name);

// The last, first and middle name that write puts in for fullName: split at single
// blanks, the first word the last name, the second the first name and every further
// word, after one blank, the middle name; missing words give empty parts.
std::array<QString, 3> split(const QString& fullName);

// Writes the parts of fullName (split above) below name unless they already give it
// (blanks aside).
void write(XmlElem name, const QString& fullName);

}  // namespace XmlNameParts
