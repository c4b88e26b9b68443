/*
 * Copies the parcel's description and the zone and quarter data from the read exchange tree into
 * the project's parcel (ctx.polygon) and the project. As it reads, it fills out the tree: elements
 * the file lacks are added through ctx.create, and some children are moved into a fixed order.
 * ReadParcel reads below the parcel's info element and does nothing without that element or a
 * parcel. ReadQuarter reads from the root, and the order of its steps matters.
 */
#include "formats/xml/XmlDescriptionReader.h"

#include <array>
#include <utility>

#include "formats/xml/XmlReadContext.h"
#include "model/HeightSystem.h"
#include "model/MetricSystems.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/xml/XmlArea.h"
#include "platform/text/MaskRound.h"
#include "platform/xml/XmlOps.h"

namespace XmlDescriptionReader {

namespace {

using XmlOps::selectSingle;

const QString kLocation = QStringLiteral("//ParcelLocationInfo");
const QString kAddress = QStringLiteral("//ParcelLocationInfo/ParcelAddress");

void readSettlement(XmlReadContext& ctx, XmlElem info)
{
    // District is moved under Settlement's parent, just before Settlement, wherever District stood
    // before.
    const XmlElem district = selectSingle(info, kLocation + QStringLiteral("/District"));
    const XmlElem settlement = selectSingle(info, kLocation + QStringLiteral("/Settlement"));
    if (district && settlement) XmlOps::insertBefore(settlement.parent(), district, settlement);
    XmlReadContext::copyText(info, kLocation + QStringLiteral("/Settlement"), ctx.polygon->AD_AdressUch2_NasNaz);
}

void readAddress(XmlReadContext& ctx, XmlElem info)
{
    mPolygon& parcel = *ctx.polygon;
    // A file without an address gets one with all four parts under ParcelLocationInfo before any
    // field is read.
    if (!selectSingle(info, kAddress)) {
        const XmlElem created = ctx.create(selectSingle(info, kLocation), QStringLiteral("ParcelAddress"));
        for (const char* name : {"StreetType", "StreetName", "Building", "Block"}) ctx.create(created, QLatin1String(name));
    }
    const XmlElem address = selectSingle(info, kAddress);
    const std::array<std::pair<const char*, QString*>, 4> parts{{
        {"StreetType", &parcel.StreetType},
        {"StreetName", &parcel.AD_AdressUch4_PrNazva},
        {"Building", &parcel.AD_AdressUch5_NomBud},
        {"Block", &parcel.AD_AdressUch6_NomKv},
    }};
    // Each part the address lacks is added, and its text becomes the parcel's field; where no
    // element results, the field keeps what it held.
    for (const auto& [name, field] : parts) {
        XmlElem element = selectSingle(info, kAddress + QLatin1Char('/') + QLatin1String(name));
        if (!element) element = ctx.create(address, QLatin1String(name));
        if (element) *field = XmlOps::text(element);
    }
    // Each part is moved to the front, from Block back to StreetType, so the four end up first in
    // the array's order with any other child after them: Building, Note, StreetType, StreetName,
    // Block becomes StreetType, StreetName, Building, Block, Note.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const XmlElem child = address.child(part->first);
        if (child && child != address.first_child()) XmlOps::insertBefore(address, child, address.first_child());
    }
}

void completeLocation(XmlReadContext& ctx, XmlElem info)
{
    // A ParcelLocation is added only where the file has none, and is put before ParcelAddress; an
    // existing one is not moved.
    if (!selectSingle(info, QStringLiteral("//ParcelLocation"))) {
        const XmlElem location = ctx.create(selectSingle(info, kLocation), QStringLiteral("ParcelLocation"));
        const XmlElem address = selectSingle(info, kAddress);
        if (location && address) XmlOps::insertBefore(address.parent(), location, address);
    }
    if (!selectSingle(info, QStringLiteral("//ParcelLocation/Urban"))
        && !selectSingle(info, QStringLiteral("//ParcelLocation/Rural")))
        ctx.create(selectSingle(info, QStringLiteral("//ParcelLocation")), QStringLiteral("Urban"));
}

void completeCategory(XmlReadContext& ctx, XmlElem info)
{
    // An existing Category stays where it stands; a created one becomes the first child of
    // CategoryPurposeInfo.
    if (selectSingle(info, QStringLiteral("//CategoryPurposeInfo/Category"))) return;
    const XmlElem purposeInfo = selectSingle(info, QStringLiteral("//CategoryPurposeInfo"));
    const XmlElem category = ctx.create(purposeInfo, QStringLiteral("Category"));
    if (category && category != purposeInfo.first_child())
        XmlOps::insertBefore(purposeInfo, category, purposeInfo.first_child());
}

// A text that is filled and does not look like a classification code ("01.01").
bool isPlainDescription(const QString& text)
{
    // Only the first six characters, untrimmed, are searched for a dot: "01.01" counts as a code,
    // while a text whose first dot comes later counts as a description.
    return !text.trimmed().isEmpty() && !text.left(6).contains(QLatin1Char('.'));
}

// The description of the purpose (TX) and its classification code (CV): the file has
// them in "Purpose" and "Use", either way round.
void readPurpose(XmlReadContext& ctx, XmlElem info)
{
    mPolygon& parcel = *ctx.polygon;
    parcel.TX_OpisUch.clear();
    for (const char* name : {"Purpose", "Use"}) {
        const QString text = XmlOps::text(selectSingle(info, QStringLiteral("//CategoryPurposeInfo/") + QLatin1String(name)));
        // TX is cleared but CV is not, so a code CV already held stays. With Purpose "Для ведення
        // господарства" and Use "01.01", TX gets the description and CV gets "01.01". If both are
        // descriptions, TX ends with Use's. An empty text leaves CV empty, so the other text can
        // still fill it.
        if (isPlainDescription(text))
            parcel.TX_OpisUch = text;
        else if (parcel.CV_CelevoeIsp.isEmpty())
            parcel.CV_CelevoeIsp = text.trimmed();
    }
}

void readOwnershipForm(XmlReadContext& ctx, XmlElem info)
{
    if (const XmlElem code = selectSingle(info, QStringLiteral("//OwnershipInfo/Code")))
        ctx.polygon->PF_KodUKFVZ = XmlOps::text(code).trimmed();
}

void readArea(XmlReadContext& ctx, XmlElem info)
{
    // The error is set wherever Error exists, but the area changes only where Size exists; Size is
    // rounded with the okrSquare option through MaskRound.
    if (const XmlElem error = selectSingle(info, QStringLiteral("//ParcelInfo/ParcelMetricInfo/Error")))
        ctx.polygon->MS_OhibkaPloshadiUch = XmlArea::errorOf(XmlOps::text(error));
    const XmlElem size = selectSingle(info, QStringLiteral("//ParcelInfo/ParcelMetricInfo/Area/Size"));
    if (!size) return;
    ctx.polygon->AS_PlosadUch = MaskRound::apply(XmlReadContext::number(XmlOps::text(size)), ctx.options().okrSquare);
}

void readZone(mProj& project, XmlElem root)
{
    XmlReadContext::copyText(root, QStringLiteral("//CadastralZoneInfo/KOATUU"), project.DS_KodKOATU);
    XmlReadContext::copyText(root, QStringLiteral("//CadastralZoneInfo/CadastralZoneNumber"), project.SD_ZonaCadastr);
    const qsizetype length = project.SD_ZonaCadastr.size();
    // A zone number of 12 or 13 characters carries the KOATUU code in front, and that code
    // overrides the one read above: "123456789001" gives KOATUU "1234567890" and zone "01". A
    // 10-character number is taken as the KOATUU alone and leaves no zone. Numbers of any other
    // length stay as read.
    if (length == 12 || length == 13) {
        project.DS_KodKOATU = project.SD_ZonaCadastr.left(10);
        project.SD_ZonaCadastr = project.SD_ZonaCadastr.right(2);
    } else if (length == 10) {
        project.DS_KodKOATU = project.SD_ZonaCadastr;
        project.SD_ZonaCadastr.clear();
    }
}

// A file without the parcel's number leaves the parcel without one: the quarter's number
// alone is none.
void readParcelNumber(XmlReadContext& ctx)
{
    const QString parcelId = XmlOps::text(selectSingle(ctx.parcelInfo(), QStringLiteral("//ParcelMetricInfo/ParcelID")));
    if (ctx.polygon && !parcelId.isEmpty()) ctx.polygon->SC_NomUch = ctx.project().BC_KvartalCadastr + parcelId;
}

void readRegionalHeads(XmlReadContext& ctx)
{
    const XmlElem root = ctx.root();
    const QString contactsPath = QStringLiteral("//RegionalContacts");
    const XmlElem contacts = selectSingle(root, contactsPath);
    const std::array<std::pair<const char*, QString*>, 2> heads{{
        {"LocalAuthorityHead", &ctx.project().GL_PIBnachVikVlad},
        {"DKZRHead", &ctx.project().ZM_PIBzemResurs},
    }};
    for (const auto& [name, field] : heads) {
        const QString path = contactsPath + QLatin1Char('/') + QLatin1String(name);
        // A head the file lacks is added, with its three name parts, before its full name is read
        // into the project.
        if (!selectSingle(root, path)) {
            const XmlElem head = ctx.create(contacts, QLatin1String(name));
            for (const char* part : {"LastName", "FirstName", "MiddleName"}) ctx.create(head, QLatin1String(part));
        }
        *field = XmlReadContext::fullName(root, path);
    }
    const XmlElem local = contacts.child("LocalAuthorityHead");
    const XmlElem land = contacts.child("DKZRHead");
    if (local && land) XmlOps::insertBefore(contacts, local, land);
}

void removeQuarterExternals(XmlReadContext& ctx)
{
    // The Externals of the quarters are removed only when the flag1051 option is set.
    if (!ctx.options().flag1051) return;
    for (const XmlElem& externals :
         XmlOps::selectNodes(ctx.root(), QStringLiteral(".//CadastralQuarters/CadastralQuarterInfo/Externals")))
        XmlOps::remove(externals);
}

// The zone letter of SC63, Latin or Cyrillic in the file, is always Latin in the model.
void readCoordinateSystem(mProj& project, XmlElem root)
{
    // The first child element of CoordinateSystem names the system, and for SC63 that child's own
    // first child names the zone. A name or letter with no known code leaves the project's value
    // unchanged.
    const XmlElem system = selectSingle(root, QStringLiteral("//MetricInfo/CoordinateSystem")).first_child();
    const QString name = XmlOps::name(system);
    const QString code = MetricSystems::coordinateCodeOf(name);
    if (!code.isEmpty()) project.CS_Systkoord1Kod = code;
    if (name != QLatin1String("SC63")) return;
    const QString letter = MetricSystems::zoneLetterOf(XmlOps::name(system.first_child()));
    if (!letter.isEmpty()) project.CS_Systkoord2Param = letter;
}

// A later element found overwrites an earlier one.
void readHeightSystem(mProj& project, XmlElem root)
{
    for (const HeightSystem::System& system : HeightSystem::kSystems) {
        if (selectSingle(root, QStringLiteral("//MetricInfo/HeightSystem/") + QLatin1String(system.element)))
            project.HS_SystVisot = QLatin1String(system.code);
    }
}

}  // namespace

void ReadParcel(XmlReadContext& ctx)
{
    const XmlElem info = ctx.parcelInfo();
    if (!ctx.polygon || !info) return;
    readSettlement(ctx, info);
    readAddress(ctx, info);
    // completeLocation must come after readAddress, so that ParcelAddress exists for the new
    // ParcelLocation to be placed before.
    completeLocation(ctx, info);
    completeCategory(ctx, info);
    readPurpose(ctx, info);
    readOwnershipForm(ctx, info);
    readArea(ctx, info);
}

void ReadQuarter(XmlReadContext& ctx)
{
    mProj& project = ctx.project();
    const XmlElem root = ctx.root();
    // readZone runs first, since locationGivenFor takes the KOATUU code that readZone may have cut
    // from the zone number.
    readZone(project, root);
    // The parcel's region and district stay as the file names them until the code changes.
    if (ctx.polygon) ctx.polygon->locationGivenFor(project.DS_KodKOATU);
    XmlReadContext::copyText(root,
                             QStringLiteral("//CadastralZoneInfo/CadastralQuarters/CadastralQuarterInfo/CadastralQuarterNumber"),
                             project.BC_KvartalCadastr);
    // The quarter's number must be read before the parcel's number, because the parcel's number is
    // formed by putting the quarter's number in front of it.
    readParcelNumber(ctx);
    readRegionalHeads(ctx);
    removeQuarterExternals(ctx);
    readCoordinateSystem(project, root);
    readHeightSystem(project, root);
    XmlReadContext::copyText(root, QStringLiteral("//Area/MeasurementUnit"), project.SZ_EdIzmSQ);
}

}  // namespace XmlDescriptionReader
