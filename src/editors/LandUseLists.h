#pragma once

#include <QString>
#include <vector>

class mUgodie;

// What the lists and summaries of a parcel's land uses take of a land use: the code it is
// listed under, what that code stands for, the class of the quarter's summary it counts
// in, and whether the object is a land use at all. The editor's list of land-use codes,
// the land-use list and the summary read the one classifier and the one table of the
// statistical form's codes below, so a code is titled and counted alike in each.
namespace LandUseLists {

enum class LandClass { Arable, Perennial, Pasture, Buildings };

// A two-digit code of the statistical form, as the IN4 format's description writes it
// ("05"), and the land classifier's code of the same land ("001.01" Рілля).
struct FormCode {
    const char16_t* code;
    const char16_t* classifierCode;
};

// The codes of the statistical form whose land the summary classes: arable land ("05"),
// perennial plantings ("07" to "10") and pastures ("12", "13"). A list titles each as the
// classifier's code it stands for.
const std::vector<FormCode>& formCodes();

// The land use's code (IN4 CN), or, when it has none, its KVZU code: a land use read from
// an XML exchange file holds a code of the classifier's form ("001.01") as its KVZU code only.
QString codeOf(const mUgodie& landUse);

// The classifier's code a code stands for, compared as it stands: a form code in its
// two-digit or its one-digit form ("05" or "5") gives its classifier code; any other code
// stands for itself.
QString classifierCode(const QString& code);

// The class of a code: the classifier's arable land ("001.01"), perennial plantings
// ("002.03") and pastures ("002.02"), and the form's codes of the same land. Every other
// code, the empty one included, counts as buildings.
LandClass classOf(const QString& code);

// Leases, subleases and restrictions lie over the land uses; listed or summed with them,
// their area would count twice. An object whose kind is not decided yet counts as the land
// use it is by default.
bool isLandUse(const mUgodie& object);

}  // namespace LandUseLists
