#pragma once

#include <QString>
#include <array>
#include <optional>

#include "platform/xml/XmlDoc.h"

class mPolygon;

// The five values of a parcel's ParcelInfo block that the parcel editor shows besides
// the IN4 fields: land category, purpose (from Purpose, then Use), ownership form,
// relation to a settlement and the street type of the address; and the settlement and
// street address of the IN4 fields, which the block holds too. Every path is looked up
// inside the parcel's own block only.
namespace ParcelInfoFields {

// What the block holds; nothing for an element that is missing, so the editor keeps
// what its control showed.
struct Shown {
    std::optional<QString> category;
    std::optional<QString> purpose;
    std::optional<QString> use;
    std::optional<QString> ownership;
    std::optional<QString> location;  // the name of ParcelLocation's first child element
    std::optional<QString> streetType;
};

// How a Purpose or Use text is shown in the purpose list.
struct PurposeShown {
    enum class As { Nothing, Code, Text };
    As as = As::Nothing;
    QString value;
};

// The purpose list's value: its code, its shown text, and the description of the
// purpose (the IN4 TX box), one of which goes into Purpose and Use by the settings.
struct Purpose {
    QString code;
    QString shown;
    QString description;
    bool operator==(const Purpose&) const = default;
};

// What is written; a place left empty is not touched (the editor writes only what the
// user changed).
struct Typed {
    std::optional<QString> category;
    std::optional<Purpose> purpose;
    // The purpose as the editor showed it: of Purpose and Use only the one whose value
    // (by its setting) differs from what this gives is written. None: both are.
    std::optional<Purpose> purposeShown;
    std::optional<QString> ownership;
    std::optional<QString> streetType;
    std::optional<QString> location;
    // The IN4 address as typed: the settlement and the street, building and flat.
    std::optional<QString> settlement;
    std::optional<QString> streetName;
    std::optional<QString> building;
    std::optional<QString> flat;

    // Some place is to be written.
    bool any() const
    {
        return category || purpose || ownership || streetType || location || settlement || streetName || building || flat;
    }
};

struct Settings {
    qint16 purposeValue = 0;
    qint16 useValue = 0;
    bool sectionSave = false;
};

// The parcel's block (built on first use) while it belongs to a project; none otherwise.
XmlElem blockOf(mPolygon& parcel);

Shown read(XmlElem block);

// A purpose code stored without its section ("02.03") gets the section letter of its
// group back ("B.02.03"); sections holds the letter of each two-digit group 0 to 19.
PurposeShown purposeRule(const QString& text, const std::array<QString, 20>& sections);

// What Purpose (forUse false) or Use receives by its setting; nothing for a setting that
// writes nothing.
std::optional<QString> purposeText(const Purpose& purpose, const Settings& settings, bool forUse);

// Writes each place that typed holds; a missing element is skipped, but the settlement
// and the parts of the street address (its type too) are made when the block lacks them
// and the value is not empty. The street type also goes into the parcel's StreetType member, block or
// not.
void write(mPolygon& parcel, const Typed& typed, const Settings& settings);

}  // namespace ParcelInfoFields
