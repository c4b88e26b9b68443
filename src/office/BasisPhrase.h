#pragma once

#include <QString>

class mDocument;
class mOwner;

// The basis of the right that replaces the placeholder "osnovanie" of the card templates.
// The council and administration phrases hold the placeholders "sovet_r", "raion_r",
// "r_adm_r" and "oblast_r", which the fill replaces afterwards with the case forms.
namespace mdlRegCard {

// From the owner's XML block (a project read from an XML exchange file): the phrase of the
// first "Document" code below ProprietorInfo ("001" to "005", other codes none), then " №"
// and the first "DocumentNumber", then " від " and the first "DocumentDate" as dd.mm.yyyy,
// the whole trimmed after each. A number or date that is blank (an empty element of a new
// owner's block, a date that is not yyyy-mm-dd) adds nothing, so no bare "№" or "від" is
// written. An owner without a block gives the empty text.
QString OsnovanieXML(const mOwner& owner);

// From the document's IN4 basis fields (PZ: code, date, number, blank number): the phrase of
// the code ("РС", "РА", "ДД", "ДЯ", "СН", "СЛ"; another code gives nothing), the date (the
// empty mask "__.__.____" counts as none), the number and, for the four deeds, the blank
// number. Several bases, joined by "|" in each field, give their phrases joined with ", "
// and " та " before the last.
QString OsnovanieIn4(const mDocument& document);

}  // namespace mdlRegCard
