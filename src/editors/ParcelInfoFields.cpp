/*
 * Reads and writes a parcel's ParcelInfo block for the parcel editor. read gathers the category,
 * purpose, use, ownership, location and street type, each as nothing when its element is missing.
 * write puts back only the places that Typed holds: Purpose and Use go through putPurpose,
 * ParcelLocation through putLocation, and the settlement and street address through putAddress.
 * purposeText chooses which part of a Purpose a place receives by its setting, and purposeRule
 * turns a stored Purpose or Use text into the form the purpose list shows.
 */
#include "editors/ParcelInfoFields.h"

#include "editors/SemXml.h"
#include "model/mPolygon.h"
#include "platform/text/clsTextUtil.h"
#include "platform/xml/XmlOps.h"

namespace ParcelInfoFields {

namespace {

const QString kCategory = QStringLiteral("//CategoryPurposeInfo/Category");
const QString kPurpose = QStringLiteral("//CategoryPurposeInfo/Purpose");
const QString kUse = QStringLiteral("//CategoryPurposeInfo/Use");
const QString kOwnership = QStringLiteral("//OwnershipInfo/Code");
const QString kLocation = QStringLiteral("//ParcelLocation");
const QString kStreetType = QStringLiteral("//ParcelLocationInfo/ParcelAddress/StreetType");
const QString kLocationInfo = QStringLiteral("//ParcelLocationInfo");

constexpr int kShortCode = 6;      // a code stored without its section
constexpr int kSectionCode = 8;    // a code with its section letter
constexpr int kSectionPrefix = 2;  // the letter and its point

// Gives the local name of the first child, without any prefix: "p:Name" gives "Name", and a name
// without ':' is kept whole because indexOf returns -1. A first child that is text or a comment
// gives nothing.
std::optional<QString> firstChildName(XmlElem location)
{
    if (!location) return std::nullopt;
    const XmlElem child = location.first_child();
    if (child.type() != pugi::node_element) return std::nullopt;
    const QString name = QString::fromUtf8(child.name());
    return name.mid(name.indexOf(u':') + 1);
}

// Drops the first kSectionPrefix characters whatever they are, so "B.02.03" becomes "02.03". A
// code shorter than two characters is kept as it is.
QString withoutSection(const QString& code, bool sectionSave)
{
    if (sectionSave || code.size() < kSectionPrefix) return code;
    return code.mid(kSectionPrefix);
}

// The location value is the name of ParcelLocation's only child element, the form that
// firstChildName reads back. Nothing is written when ParcelLocation is missing.
void putLocation(XmlElem block, const QString& code)
{
    XmlElem location = SemXml::find(block, kLocation);
    if (!location) return;
    while (const XmlElem child = location.first_child()) location.remove_child(child);
    // The old children are already gone, so if no element can be made, ParcelLocation is left
    // empty.
    if (const XmlElem made = XmlOps::createElementBeside(location, code)) XmlOps::appendChild(location, made);
}

// A place whose value, by its setting, is what the editor showed keeps its text: a
// code shown from Use is not moved into Purpose, a description not into Use.
void putPurpose(XmlElem block, const Typed& typed, const Settings& settings)
{
    // Purpose is handled first (forUse false), then Use. With both settings 0, Purpose receives
    // the description and Use the code.
    for (const bool forUse : {false, true}) {
        const auto text = purposeText(*typed.purpose, settings, forUse);
        // A setting that writes nothing is skipped. So is a place whose text would be the same for
        // the shown purpose as for the typed one, which keeps that place's stored text.
        if (!text || (typed.purposeShown && text == purposeText(*typed.purposeShown, settings, forUse))) continue;
        SemXml::put(block, forUse ? kUse : kPurpose, *text);
    }
}

// The child of parent, made last when it is missing and there is a value for it.
XmlElem childFor(XmlElem parent, const QString& name, const QString& value)
{
    // An existing child is returned whatever the value. A new one is made only under an existing
    // parent and for a non-empty value, so an empty value with no element writes nothing.
    if (const XmlElem found = SemXml::find(parent, name)) return found;
    if (!parent || value.isEmpty()) return {};
    return XmlOps::appendChild(parent, XmlOps::createElementBeside(parent, name));
}

// The location lists its children in any order: a part the file left out is made.
void putAddress(XmlElem block, const Typed& typed)
{
    const XmlElem location = SemXml::find(block, kLocationInfo);
    if (typed.settlement)
        if (const XmlElem settlement = childFor(location, QStringLiteral("Settlement"), *typed.settlement))
            XmlOps::setText(settlement, *typed.settlement);
    // Each part goes under ParcelAddress, which is made by the first part with a non-empty value.
    // The flat is stored in Block.
    const struct {
        const std::optional<QString>& value;
        const char* name;
    } parts[] = {{typed.streetType, "StreetType"}, {typed.streetName, "StreetName"}, {typed.building, "Building"},
                 {typed.flat, "Block"}};
    for (const auto& part : parts) {
        if (!part.value) continue;
        // ParcelAddress is looked up again for each part, so the one made by an earlier part is
        // found.
        const XmlElem address = childFor(location, QStringLiteral("ParcelAddress"), *part.value);
        if (const XmlElem element = childFor(address, QLatin1String(part.name), *part.value))
            XmlOps::setText(element, *part.value);
    }
}

}  // namespace

XmlElem blockOf(mPolygon& parcel)
{
    return parcel.linkProj() ? parcel.ParcelInfo() : XmlElem();
}

Shown read(XmlElem block)
{
    Shown shown;
    shown.category = SemXml::text(block, kCategory);
    shown.purpose = SemXml::text(block, kPurpose);
    shown.use = SemXml::text(block, kUse);
    shown.ownership = SemXml::text(block, kOwnership);
    // The location is the child element's name, not a text.
    shown.location = firstChildName(SemXml::find(block, kLocation));
    shown.streetType = SemXml::text(block, kStreetType);
    return shown;
}

PurposeShown purposeRule(const QString& text, const std::array<QString, 20>& sections)
{
    // A blank text, or one with no point in its first six characters, shows nothing. Longer than
    // eight characters is a description shown as text, and seven or eight is a code that already
    // carries its section.
    if (text.trimmed().isEmpty() || !text.left(kShortCode).contains(u'.')) return {};
    if (text.size() > kSectionCode) return {PurposeShown::As::Text, text};
    if (text.size() > kShortCode) return {PurposeShown::As::Code, text};
    // A short code such as "02.03" takes its group from the first two characters (2). It is shown
    // as sections[2] + "." + "02.03".
    const std::optional<double> group = clsTextUtil().TextToNumber(text.left(2));
    // A group that is unparsed, negative, fractional or 20 and above is rejected, so the array
    // index stays in range.
    if (!group || *group < 0 || *group >= double(sections.size()) || *group != int(*group)) return {};
    return {PurposeShown::As::Code, sections[std::size_t(*group)] + u'.' + text};
}

std::optional<QString> purposeText(const Purpose& purpose, const Settings& settings, bool forUse)
{
    const qint16 setting = forUse ? settings.useValue : settings.purposeValue;
    // Never saved: Purpose takes the description, Use the code.
    const qint16 chosen = setting != 0 ? setting : (forUse ? 1 : 3);
    // 1 is the code, without its section unless sectionSave is set. 2 is the shown text and 3 the
    // description; any other value writes nothing.
    switch (chosen) {
    case 1: return withoutSection(purpose.code, settings.sectionSave);
    case 2: return purpose.shown;
    case 3: return purpose.description;
    default: return std::nullopt;
    }
}

void write(mPolygon& parcel, const Typed& typed, const Settings& settings)
{
    const XmlElem block = blockOf(parcel);
    if (typed.category) SemXml::put(block, kCategory, *typed.category);
    if (typed.purpose) putPurpose(block, typed, settings);
    if (typed.ownership) SemXml::put(block, kOwnership, *typed.ownership);
    if (typed.streetType) parcel.StreetType = *typed.streetType;
    // The location needs the block itself, because putLocation replaces children of an element
    // found there.
    if (typed.location && block) putLocation(block, *typed.location);
    // Called whatever typed holds; each address part is checked inside putAddress.
    putAddress(block, typed);
}

}  // namespace ParcelInfoFields
