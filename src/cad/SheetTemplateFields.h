#pragma once

class CadText;

// The template's own content of a sheet's text fields. A fill changes a field's text, its
// layer and its width; a field the next act does not use would keep the earlier act's
// text (a former owner's tax number on the hidden template layer). So the first fill that
// takes a field keeps the field's template text, layer and width factor in its extended
// data, where they stay when the sheet is saved, and every fill starts each field from
// them: a sheet filled again equals one filled once.
namespace SheetTemplateFields {

// Puts back the field's template text, layer and width factor; a field met for the first
// time keeps its present ones as the template's.
void restore(CadText& field);

}  // namespace SheetTemplateFields
