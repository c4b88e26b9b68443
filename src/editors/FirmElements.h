#pragma once

#include <QString>
#include <optional>

#include "editors/FirmFields.h"
#include "platform/xml/XmlDoc.h"

// The parts of one Firm element of the register and the rules its values follow:
// - texts are stored trimmed, dates as the date box gave them;
// - the identity code, trimmed, goes into EDRPOU when shorter than 10 characters, else
//   into TaxNamber (so spelled), the other left empty; reading prefers EDRPOU;
// - a full name is trimmed and cut at every single blank into LastName, FirstName and
//   MiddleName (two blanks make an empty piece, a fourth piece is dropped); reading
//   joins the pieces present, one blank apart.
namespace FirmElements {

// The full tree of a new Firm, appended to firms, with Country "804".
XmlElem append(XmlDoc& doc, XmlElem firms, const QString& name, const FirmFields& fields);
// Sets the parts the Firm holds; CompanyName and Country stay. Of what it lacks only
// the two qualification groups are made, as the Firm's last children.
void update(XmlDoc& doc, XmlElem firm, const FirmFields& fields);
FirmFields read(XmlElem firm);

// The text of the Firm's first CompanyName; nothing when it has none.
std::optional<QString> companyName(XmlElem firm);

}  // namespace FirmElements
