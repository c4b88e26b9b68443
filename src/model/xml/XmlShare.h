#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

// An owner's share of the parcel in an exchange file: "ParcelPart" holds a "Percent" or a
// "Part" of "Numerator" and "Denominator". The model keeps it as one text, "65" or "1/2".
namespace XmlShare {

// The share the element gives: the percentage's text, or the numerator followed, where
// there is a denominator, by "/" and the denominator; empty when it gives none.
QString read(XmlElem parcelPart);

// Whether the element gives share already, in the schema's form ("65%" is not).
bool holds(XmlElem parcelPart, const QString& share);

// Replaces what the element holds by share: a text with "/" as a part, any other as a
// percentage without its "%" and with "." for a decimal comma; an empty text leaves the
// element empty. A text of three pieces or more leaves the element as it was.
void write(XmlElem parcelPart, const QString& share);

}  // namespace XmlShare
