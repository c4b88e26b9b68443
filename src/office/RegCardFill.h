#include "office/RegCardState.h"
#pragma once

class DocxDocument;

namespace mdlRegCard {

// Fills tables 2 to 9 of the registration card with the card's document, parcel and owner
// (regCard(): cardDoc, cardPolygon, cardOwner) and the current project: the kind of
// title document, the form of ownership and the owner category; up to nine owners, rows
// added or removed so the table holds just them; the KOATUU parts, cadastral number and
// parcel address; the areas by land-use group; the basis of the right; the encumbrances
// (the table hidden without any); the lessee (hidden without one); today's date when the
// setting autoDate is on. Removes editing restrictions and loads the card dictionaries when
// they are not loaded yet.
//
// Cells the fill has no value for keep the card's text, so the card must be a fresh copy of
// the template each time. False, with the cells written so far left, when a card object is
// missing, the dictionaries cannot be read, the card lacks a table or cell the fill writes,
// an owner key names no owner of the project, or the basis date is too short to be one.
// cardOwner is the last owner written afterwards.
bool FillCard(DocxDocument& card);

}  // namespace mdlRegCard
