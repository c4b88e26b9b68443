#include "office/RegCardState.h"
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class PackageDocument;

// The placeholder words of the document templates and what replaces them, from the
// document, parcel and owner chosen for the fill (regCard(): cardDoc, cardPolygon,
// cardOwner), the current project and the settings. The Word and the Writer fills replace
// the same rows in the same order.
namespace mdlRegCard {

struct PlaceholderRow {
    QString placeholder;
    QString value;
    // Replaced even with a blank value (deleting the placeholder); otherwise a blank value
    // leaves the placeholder standing.
    bool always = true;
};

// The Word list carries the street-first parcel address "adreso", the building number
// "ndil" and the owner's passport authority and issue date; the rows both lists carry have
// the same values in both.
enum class TemplFlavour { Word, Writer };

// The rows in the order of replacement: the gender words, the owner's names, the parcel's
// area and addresses, the owner's address and codes, the cadastral number, the parcel's
// description and point count, the basis of the right, the council, district and region in
// their cases, the passport, V1 to V10, the land-use groups, one numbered row of
// placeholders for each citizen neighbour, then the clearing of the rows numbered 1 to 20.
// The rows of a missing object (no parcel, owner or document) are left out, so their
// placeholders stay; the passport rows too when the owner's XML has no such element.
std::vector<PlaceholderRow> TemplPlaceholders(TemplFlavour flavour);

// Replaces the rows in the document's main text as if each, in order, replaced all its
// occurrences (a value holding a later row's placeholder has it replaced too), in one pass
// over the text. A placeholder is matched whole: "smi_2" does not touch "smi_21", nor "v1"
// "v10", so the placeholders numbered beyond the rows stay as typed. Returns the number
// replaced.
int ReplacePlaceholders(PackageDocument& document, const std::vector<PlaceholderRow>& rows);

// The fill of a template: the flavour's rows replaced in the document, the card
// dictionaries the basis phrase reads loaded first when they are not yet (a failed load is
// tried again next time). Returns the number replaced.
int FillPlaceholders(PackageDocument& document, TemplFlavour flavour);

}  // namespace mdlRegCard
