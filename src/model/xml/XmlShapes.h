#pragma once

#include "platform/xml/XmlElementHelpers.h"

// The empty natural-person, legal-entity and address blocks that owners, lessees,
// beneficiaries, grantees, delivery persons and neighbours are written with. Each
// builds its block under parent and returns it; a failing step stops the build and
// leaves what was made so far. rule is the calling object's parent rule.
namespace XmlShapes {

using XmlElementHelpers::ParentRule;

XmlElem CreateXMLNaturalPersonInfo(XmlDoc& doc, XmlElem parent,
                                   ParentRule rule = ParentRule::Optional);
XmlElem CreateXMLLegalEntityInfo(XmlDoc& doc, XmlElem parent,
                                 ParentRule rule = ParentRule::Optional);
XmlElem CreateXMLAdress(XmlDoc& doc, XmlElem parent, ParentRule rule = ParentRule::Optional);

}  // namespace XmlShapes
