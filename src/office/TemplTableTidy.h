#pragma once

class DocxDocument;

namespace mdlRegCard {

// After a template fill: removes the empty rows at the end of every table of the main text
// (the first row always stays, and an empty row above a filled one), then draws the bottom
// line of each one-row table that has an empty cell. A cell is empty when it holds no text
// or its text begins with a paragraph end; a cell that cannot be reached (merged away)
// counts as filled, so no row is lost for it.
void TidyTables(DocxDocument& document);

}  // namespace mdlRegCard
