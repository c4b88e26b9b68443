#pragma once

class Worksheet;
class mPolygon;
class mProj;

namespace mdlPrintExcel {

// The land uses of the parcel, twice, from row 1 of the sheet: first in the parcel's order
// (A the land use's number, B the title of its code, C its area), then, ten rows further
// down, grouped by code in the order the codes first occur (A the title, B the number, C the
// area). The code is LandUseLists::codeOf, its title from "LandCode6ZemDictionary.xml" in
// the code dictionaries' folder (the land-code classifier the editor's list holds): a code
// with no entry there, or no such file, gives an empty title. The area is written in its
// shortest form in the user's locale. Leases, subleases and restrictions are not land uses
// and are left out, as is a key of the parcel that names no land use of the project.
// Returns the number of land uses listed.
int UgodListRows(Worksheet& sheet, const mPolygon& parcel, const mProj& project);

}  // namespace mdlPrintExcel
