#pragma once

#include <QString>

class mUgodie;

// What the lists and summaries of a parcel's land uses take of a land use: the code it is
// listed under, the class of the quarter's summary that code counts in, and whether the
// object is a land use at all. The editor's list of land-use codes, the land-use list and
// the summary read one classifier, so a code is titled and counted alike in each.
namespace LandUseLists {

enum class LandClass { Arable, Perennial, Pasture, Buildings };

// The land use's code (IN4 CN), or, when it has none, its KVZU code: a land use read from
// an XML exchange file holds a code of the classifier's form ("001.01") as its KVZU code only.
QString codeOf(const mUgodie& landUse);

// The class of a code, compared as it stands: the two-digit codes of the statistical form
// ("05" or "5"; "07" to "10"; "12", "13") and the classifier's codes of the same land
// ("001.01" Рілля; "002.03" Багаторічні насадження; "002.02" Пасовища). Every other code,
// the empty one included, counts as buildings.
LandClass classOf(const QString& code);

// Leases, subleases and restrictions lie over the land uses; listed or summed with them,
// their area would count twice. An object whose kind is not decided yet counts as the land
// use it is by default.
bool isLandUse(const mUgodie& object);

}  // namespace LandUseLists
