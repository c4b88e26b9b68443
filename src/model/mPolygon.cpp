/*
 * Keeps a parcel's IN4 records of section SR and its ParcelInfo XML block in step. Setters take
 * parsed record parts into fields. The getters SC_L, AD_L and AS_L also copy their fields into the
 * block, but only once it exists, so IN4 reading and writing alone never build it. ParcelInfo()
 * builds the block on demand from the kParcelSections table and then writes every record into it.
 * korector puts a block read from a file into the table's order, adding placeholders for missing
 * sections.
 */
#include "model/mPolygon.h"

#include <QRegularExpression>

#include "model/ContourMeasure.h"
#include "model/PlaceWords.h"
#include "model/XmlSkeleton.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "model/xml/XmlArea.h"
#include "model/xml/XmlBoundary.h"
#include "model/xml/XmlShapes.h"
#include "platform/text/VbNumber.h"
#include "platform/xml/XmlOps.h"

using namespace In4Record;

namespace {
// The characters of the parcel number that make the ParcelID of the block.
constexpr qsizetype kParcelIdLength = 4;

// "м. Київ" and "м.Київ" are one city.
QString withoutBlankAfterCityMark(QString name)
{
    // Built once. The pattern matches the mark at the start or after whitespace, and the
    // replacement keeps that captured prefix while dropping the blanks after the dot.
    static const QRegularExpression kCityMark(QStringLiteral("(^|\\s)м\\.\\s+"));
    return name.replace(kCityMark, QStringLiteral("\\1м."));
}

// The name alone, or followed by a word of the text's own ("Полтавська обл.", "Гадяцький р-н").
bool namesThePlace(const QString& held, const QString& name)
{
    const QString text = withoutBlankAfterCityMark(held);
    const QString place = withoutBlankAfterCityMark(name);
    // Both sides are normalized first, so a held "м. Київ" matches the name "м.Київ". The blank in
    // the prefix test stops a name from matching a longer word that merely starts with it.
    return text == place || text.startsWith(place + u' ');
}

// The region or district the block holds is the file's or the user's: it stays while the
// code is the one it was given for (a district renamed since keeps its new name under the
// old code), and where the code has changed, while it names the code's place still. Only
// an empty one, or one that names another place than a changed code, takes the name of
// the dictionaries; a place they have no name for keeps the text held, that of a file
// read, blanks included: the word alone would name no place.
void writeLocationName(XmlElem info, const QString& path, const QString& name, const QString& word, bool sameCode)
{
    // With no dictionary name, whatever the block holds stays, empty or not.
    if (name.isEmpty()) return;
    const QString held = XmlOps::text(XmlOps::selectSingle(info, path)).trimmed();
    // Example with a changed code: a held "Полтавська обл." and the name "Полтавська" return here,
    // since the name is followed by a blank; a held "Київська обл." is overwritten.
    if (!held.isEmpty() && (sameCode || namesThePlace(held, name))) return;
    writeXml(info, path, PlaceWords::withWord(name, word));
}

}  // namespace

void mPolygon::setLinkProj(const std::shared_ptr<mProj>& project)
{
    linkTo(project);
    if (!project) return;
    // The cached handle belongs to the previous project's document: dropping it makes the next
    // ParcelInfo() build anew. Resetting the code makes the next writeLocation treat it as
    // changed.
    m_parcelInfo = XmlElem();
    m_locationCode.reset();
}

void mPolygon::ClearPolygone()
{
    // First, while the contour is still there: leaving the project hides its vertex markers.
    linkTo(nullptr);
    // LeaseInfo and SubleaseInfo are only cleared here, matching the header's rule that the model
    // never fills them.
    m_parcelInfo = LeaseInfo = SubleaseInfo = XmlElem();
    Pol_ID = QStringLiteral("-1");
    ColMetric.clear();
    ColUgodie.Clear();
    ColVn.Clear();
    LinkDoc.clear();
}

double mPolygon::getSqkor() const
{
    // AS_PlosadUch is the gross area; the inner contours in ColVn are handed over for netArea to
    // subtract.
    return ContourMeasure::netArea(mProj::contextOf(linkProj()), AS_PlosadUch, ColVn);
}

// --- IN4 records ---------------------------------------------------------------------

void mPolygon::setSC_L(const PartList& parts)
{
    setTrimmed(parts, 0, SC_NomUch);
}

QString mPolygon::SC_L()
{
    // Refreshes ParcelID before returning, so writing IN4 keeps an already built block current;
    // this is why the getter is not const.
    writeThrough(XmlRecord::SC);
    return textRecord(SC_NomUch);
}

void mPolygon::setAD_L(const PartList& parts)
{
    setText(parts, 0, AD_AdressUch2_NasNaz);
    setText(parts, 1, AD_AdressUch4_PrNazva);
    setText(parts, 2, AD_AdressUch5_NomBud);
    // The flat part is optional. QString::remove drops every "кв." in it before trimming, so "кв.
    // 12" is stored as "12".
    if (const auto flat = part(parts, 3)) AD_AdressUch6_NomKv = QString(*flat).remove(QStringLiteral("кв.")).trimmed();
}

QString mPolygon::AD_Text() const
{
    return joinParts({AD_AdressUch2_NasNaz, AD_AdressUch4_PrNazva, AD_AdressUch5_NomBud, AD_AdressUch6_NomKv});
}

QString mPolygon::AD_L()
{
    // Refreshes the block's street, building and flat; the settlement goes to the block only
    // through writeLocation.
    writeThrough(XmlRecord::AD);
    return AD_Text();
}

void mPolygon::setTX_L(const PartList& parts)
{
    setTrimmed(parts, 0, TX_OpisUch);
}

QString mPolygon::TX_L() const
{
    return textRecord(TX_OpisUch);
}

void mPolygon::setPF_L(const PartList& parts)
{
    setTrimmed(parts, 0, PF_KodUKFVZ);
}

QString mPolygon::PF_L() const
{
    return textRecord(PF_KodUKFVZ);
}

// The comment's commas are the reader's separators too: it is joined again from the
// pieces as they came, so that "перша, друга" keeps its blank.
void mPolygon::setCM_L(const PartList& parts)
{
    CM_Comment = unescapeQuotes(parts.join(QLatin1Char(',')).trimmed());
}

QString mPolygon::CM_L() const
{
    return textRecord(CM_Comment, Dash | EscapedQuote);
}

void mPolygon::setTM_L(const PartList& parts)
{
    setTrimmed(parts, 0, TM_OcenkaDen1_Tip);
    setText(parts, 1, TM_OcenkaDen2_Data);
    setText(parts, 2, TM_OcenkaDen3_Stoim);
    setText(parts, 3, TM_OcenkaDen4_Pib);
}

QString mPolygon::TM_L()
{
    // The date goes through normalizeDate on output only; TM_OcenkaDen2_Data itself is left as
    // read.
    return joinParts({TM_OcenkaDen1_Tip, normalizeDate(TM_OcenkaDen2_Data), TM_OcenkaDen3_Stoim, TM_OcenkaDen4_Pib});
}

void mPolygon::setPV_L(const PartList& parts)
{
    setTrimmed(parts, 0, PV_UmovaStrokNad1_Rejim);
    setText(parts, 1, PV_UmovaStrokNad2_Termin);
}

QString mPolygon::PV_L() const
{
    return joinParts({PV_UmovaStrokNad1_Rejim, PV_UmovaStrokNad2_Termin});
}

void mPolygon::setCV_L(const PartList& parts)
{
    setTrimmed(parts, 0, CV_CelevoeIsp);
}

QString mPolygon::CV_L() const
{
    return textRecord(CV_CelevoeIsp);
}

void mPolygon::setLM_L(const PartList& parts)
{
    setLM(parts);
}

QString mPolygon::LM_L()
{
    return LM();
}

void mPolygon::setLS_L(const PartList& parts)
{
    setLS(parts, DateTaking::Any);
}

QString mPolygon::LS_L()
{
    return LS(LS_ObmPravVlas3_Termin);
}

void mPolygon::setLE_L(const PartList& parts)
{
    setLE(parts, DateTaking::Any);
}

QString mPolygon::LE_L()
{
    return LE(DecisionDate::EightDigitsOnly);
}

void mPolygon::setSL_L(const PartList& parts)
{
    setSL(parts, DateTaking::Any);
}

QString mPolygon::SL_L()
{
    return SL();
}

void mPolygon::setMO_L(const PartList& parts)
{
    setMO(parts, DateTaking::Any);
}

QString mPolygon::MO_L()
{
    return MO();
}

void mPolygon::setMP_L(const PartList& parts)
{
    setTrimmed(parts, 0, MP_SposViznKoordUzlov);
}

QString mPolygon::MP_L() const
{
    return textRecord(MP_SposViznKoordUzlov);
}

void mPolygon::setAS_L(const PartList& parts)
{
    setNumber(parts, 0, AS_PlosadUch);
}

QString mPolygon::AS_Text() const
{
    return area(AS_PlosadUch);
}

QString mPolygon::AS_L()
{
    // The area reaches the block only if the block is built; AS_Text alone never touches XML.
    writeThrough(XmlRecord::AS);
    return AS_Text();
}

void mPolygon::setPS_L(const PartList& parts)
{
    setNumber(parts, 0, PS_PerimetrUch);
}

QString mPolygon::PS_L() const
{
    return length(PS_PerimetrUch);
}

void mPolygon::setMS_L(const PartList& parts)
{
    setNumber(parts, 0, MS_OhibkaPloshadiUch);
}

QString mPolygon::MS_L() const
{
    return areaError(MS_OhibkaPloshadiUch);
}

// --- XML block -----------------------------------------------------------------------

XmlElem mPolygon::ParcelInfo()
{
    // The cached block wins. Without a project document nothing can be built, and the null handle
    // is returned.
    if (m_parcelInfo || !projectDocument()) return m_parcelInfo;
    CreateXMLParcelInfo();
    // A new block takes the current SC, AD, AS and location values at once, rather than waiting
    // for their getters to be called.
    writeEveryRecord();
    return m_parcelInfo;
}

void mPolygon::setParcelInfo(XmlElem block)
{
    // The parcel's previous block leaves its document before the handle is replaced. The location
    // code is forgotten until locationGivenFor or writeLocation sets it again.
    if (m_parcelInfo) XmlOps::remove(m_parcelInfo);
    m_parcelInfo = block;
    m_locationCode.reset();
}

void mPolygon::writeLocationXml()
{
    writeThrough(XmlRecord::Location);
}

void mPolygon::writeThrough(XmlRecord record)
{
    if (m_parcelInfo) writeRecord(record);
}

void mPolygon::writeRecord(XmlRecord record)
{
    switch (record) {
    case XmlRecord::SC:
        // ParcelID takes only the last kParcelIdLength characters: "12345678" gives "5678", while
        // a number of four characters or fewer goes in whole.
        writeXml(m_parcelInfo, QStringLiteral("//ParcelMetricInfo/ParcelID"), SC_NomUch.right(kParcelIdLength));
        break;
    case XmlRecord::AD: writeAddress(); break;
    case XmlRecord::AS: writeArea(); break;
    case XmlRecord::Location: writeLocation(); break;
    }
}

// The area in the unit the block gives it in.
void mPolygon::writeArea()
{
    // The block's Area element, the hectare value and the unit derived from the project's
    // SZ_EdIzmSQ are handed to XmlArea::writeSize.
    if (const XmlDoc* doc = projectDocument())
        XmlArea::writeSize(*doc, XmlOps::selectSingle(m_parcelInfo, QStringLiteral("//ParcelMetricInfo/Area")),
                           AS_PlosadUch, XmlArea::quarterUnit(linkProj()->SZ_EdIzmSQ));
}

void mPolygon::writeAddress()
{
    // A block without ParcelAddress, as a read block may be, gets no address at all.
    if (!XmlOps::selectSingle(m_parcelInfo, QStringLiteral("//ParcelLocationInfo/ParcelAddress"))) return;
    writeXml(m_parcelInfo, QStringLiteral("//ParcelAddress/StreetName"), AD_AdressUch4_PrNazva);
    writeXml(m_parcelInfo, QStringLiteral("//ParcelAddress/Building"), AD_AdressUch5_NomBud);
    writeXml(m_parcelInfo, QStringLiteral("//ParcelAddress/Block"), AD_AdressUch6_NomKv);
}

void mPolygon::writeLocation()
{
    const ModelContext& context = mProj::contextOf(linkProj());
    const QString koatuu = linkProj() ? linkProj()->DS_KodKOATU : QString();
    // An empty optional compares unequal to any code, so after setParcelInfo or setLinkProj a held
    // name stays only if it names the code's place.
    const bool sameCode = m_locationCode == koatuu;
    writeLocationName(m_parcelInfo, QStringLiteral("//ParcelLocationInfo/Region"),
                      mdlPreobr::GetRegionName(context, koatuu), PlaceWords::Region, sameCode);
    // The settlement is overwritten every time, unlike the region and the district.
    writeXml(m_parcelInfo, QStringLiteral("//ParcelLocationInfo/Settlement"), AD_AdressUch2_NasNaz);
    writeLocationName(m_parcelInfo, QStringLiteral("//ParcelLocationInfo/District"),
                      mdlPreobr::GetRaionName(context, koatuu), PlaceWords::District, sameCode);
    // Recorded after writing, so a later call with the same code leaves the texts held in the
    // block alone.
    m_locationCode = koatuu;
}

void mPolygon::locationGivenFor(const QString& koatuu)
{
    // Used when a block is read: its names count as given for this code, so writeLocation with the
    // same code keeps them.
    m_locationCode = koatuu;
}

// Columns: element name, builder of its children, present in a new block, built when a read block
// lacks it. The order is the format's, and both CreateXMLParcelInfo and korector follow it.
const mPolygon::ParcelSection mPolygon::kParcelSections[14] = {
    {"ParcelLocationInfo", &mPolygon::CreateXMLParcelLocationInfo, true, true},
    {"CategoryPurposeInfo", &mPolygon::CreateXMLCategoryPurposeInfo, true, true},
    {"OwnershipInfo", &mPolygon::CreateXMLOwnershipInfo, true, true},
    {"ParcelMetricInfo", &mPolygon::buildParcelMetricInfo, true, false},
    {"Proprietors", nullptr, true, true},
    {"LegalModeInfo", &mPolygon::CreateXMLLegalModeInfo, false, true},
    {"TechnicalDocumentationInfo", &mPolygon::CreateXMLTechnicalDocumentationInfo, true, true},
    {"StateActInfo", &mPolygon::CreateXMLStateActInfo, true, true},
    {"ValuationInfo", nullptr, true, true},
    {"Leases", nullptr, true, true},
    {"Subleases", nullptr, true, true},
    {"Restrictions", nullptr, true, true},
    {"LandsParcel", nullptr, true, true},
    {"AdjacentUnits", nullptr, true, true},
};

void mPolygon::CreateXMLParcelInfo()
{
    XmlDoc* doc = projectDocument();
    if (!doc) return;
    // The block is created detached; sections are appended to it in table order.
    m_parcelInfo = doc->createElement(QStringLiteral("ParcelInfo"));

    for (const ParcelSection& section : kParcelSections) {
        // LegalModeInfo is the only section with inNewBlock false, so a new block lacks it.
        if (!section.inNewBlock) continue;
        const XmlElem element = cXMLelem(m_parcelInfo, QLatin1String(section.name));
        // If an element cannot be made, the remaining sections are not added, but m_parcelInfo
        // already holds the partly built block.
        if (!element) return;
        // Sections with no builder stay as empty elements.
        if (section.build) (this->*section.build)(element);
    }
}

// The area and its error are given at once; ParcelID and the boundary come later.
void mPolygon::buildParcelMetricInfo(XmlElem section)
{
    XmlDoc* doc = projectDocument();
    if (!doc
        || !XmlSkeleton::build(*doc, section,
                               u"ParcelID,Description,Area(MeasurementUnit,Size,DeterminationMethod(ExhangeFileCoordinates)),"
                               u"Error,Externals"))
        return;
    // The size is written in "га" here. ParcelInfo() then runs writeEveryRecord, whose AS write
    // goes through writeArea and XmlArea::writeSize.
    writeXml(section, QStringLiteral("Area/MeasurementUnit"), QStringLiteral("га"));
    writeXml(section, QStringLiteral("Area/Size"), VbNumber::GeneralNumber(AS_PlosadUch));
    writeXml(section, QStringLiteral("Error"), XmlArea::errorText(MS_OhibkaPloshadiUch));
}

void mPolygon::CreateXMLParcelLocationInfo(XmlElem section)
{
    if (XmlDoc* doc = projectDocument())
        XmlSkeleton::build(*doc, section,
                     u"Region,District,Settlement,ParcelLocation(Urban_Rural),"
                     u"ParcelAddress(StreetType,StreetName,Building,Block),AdditionalInfoBlock(AdditionalInfo)");
}

void mPolygon::CreateXMLCategoryPurposeInfo(XmlElem section)
{
    if (XmlDoc* doc = projectDocument()) XmlSkeleton::build(*doc, section, u"Category,Purpose,Use");
}

void mPolygon::CreateXMLOwnershipInfo(XmlElem section)
{
    if (XmlDoc* doc = projectDocument()) XmlSkeleton::build(*doc, section, u"Code");
}

void mPolygon::CreateXMLTechnicalDocumentationInfo(XmlElem section)
{
    if (XmlDoc* doc = projectDocument())
        XmlSkeleton::build(*doc, section,
                     u"DocumentationType,DraftingDate,RegistrationData(BookNumber,RegistrationDate,RegistrationAuthority),"
                     u"DocumentList,"
                     u"Expertise(ExpertiseRequired,ExpertiseAuthority,ExpertOpinion,ExpertiseDate,ExpertiseNumber),"
                     u"ApprovalInfo(ApprovalAuthority,ApprovalDate,ApprovalNumber,ApprovalDocument),ApprovalActDate");
}

void mPolygon::CreateXMLStateActInfo(XmlElem section)
{
    XmlDoc* doc = projectDocument();
    if (!doc) return;
    if (!XmlSkeleton::build(*doc, section,
                            u"StateActType,StateActForm(Series,Number),"
                            u"StateActRegistrationInfo(RegistrationBookNumber,SectionNumber,RegistrationNumber,"
                            u"RegistrationDate,RegistrationPersonInfo(SignedByName(LastName,FirstName,MiddleName),"
                            u"SignedByName(LastName,FirstName,MiddleName),SignedByPosition,SignedByPosition,"
                            u"RegisteredBy(LastName,FirstName,MiddleName),RegisteredByPosition)),"
                            u"DeliveryDate,DeliveryPerson"))
        return;
    // DeliveryPerson gets its person children first; the second build then appends
    // EntitlementDocument and MarkInfo after it.
    XmlShapes::CreateXMLNaturalPersonInfo(*doc, XmlOps::selectSingle(section, QStringLiteral("DeliveryPerson")));
    XmlSkeleton::build(*doc, section,
                       u"EntitlementDocument(Document,DocumentDate,DocumentNumber,ApprovalAuthority),"
                       u"MarkInfo(NotaryMark(NotaryName,NotaryMarkDate,NotaryMarkNumber),"
                       u"RegistrationAuthorityMark(RegistrationAuthorityName,RegistrationAuthorityDate,"
                       u"RegistrationAuthorityNumber,OwnerName))");
}

XmlElem mPolygon::cXMLelem(XmlElem parent, const QString& name)
{
    XmlDoc* doc = projectDocument();
    return doc ? XmlElementHelpers::cXMLelem(*doc, parent, name) : XmlElem();
}

void mPolygon::CreateXMLNaturalPersonInfo(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLNaturalPersonInfo(*doc, parent);
}

void mPolygon::CreateXMLLegalEntityInfo(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLLegalEntityInfo(*doc, parent);
}

void mPolygon::CreateXMLAdress(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLAdress(*doc, parent);
}

// --- A ParcelInfo read from an XML exchange file ---------------------------------------

void mPolygon::korector()
{
    // Without a block or a document there is nothing to reorder.
    if (!projectDocument() || !m_parcelInfo) return;
    // Each section in turn goes to the end of the block, so the sections end up behind
    // everything else, which is then dropped. A section the format repeats (the legal
    // modes) goes with every one of its elements.
    XmlElem firstPlaced;
    for (const ParcelSection& section : kParcelSections) {
        std::vector<XmlElem> elements;
        // All children with the section's name are collected before any is moved, since appending
        // during the sibling walk would move the cursor.
        for (XmlElem each = m_parcelInfo.child(section.name); each; each = each.next_sibling(section.name))
            elements.push_back(each);
        // Re-appending moves each to the end, so after the loop the sections sit in table order,
        // each with its repeats, behind every child that was never moved.
        for (const XmlElem each : elements) XmlOps::appendChild(m_parcelInfo, each);
        // A missing section is appended as a new element and marked as a placeholder in the
        // document.
        XmlElem element = elements.empty() ? cXMLelem(m_parcelInfo, QLatin1String(section.name)) : elements.front();
        if (elements.empty() && element) {
            projectDocument()->markPlaceholder(element);
            // Only sections flagged builtWhenMissing get their skeleton; ParcelMetricInfo stays
            // bare.
            if (section.build && section.builtWhenMissing) (this->*section.build)(element);
        }
        // The first section moved or made is the start of the ordered tail.
        if (!firstPlaced) firstPlaced = element;
    }
    while (firstPlaced && m_parcelInfo.first_child() != firstPlaced) XmlOps::remove(m_parcelInfo.first_child());
}

void mPolygon::CreateXMLLegalModeInfo(XmlElem section)
{
    XmlDoc* doc = projectDocument();
    // After the type and the duration, Grantee and Grantor each get both the natural-person and
    // the legal-entity children.
    if (!doc || !XmlSkeleton::build(*doc, section, u"LegalModeType,Duration(StartDate,ExpirationDate)")) return;
    for (const char* party : {"Grantee", "Grantor"}) {
        const XmlElem element = cXMLelem(section, QLatin1String(party));
        // An element that cannot be made ends the loop, so Grantor is then left out.
        if (!element) return;
        XmlShapes::CreateXMLNaturalPersonInfo(*doc, element);
        XmlShapes::CreateXMLLegalEntityInfo(*doc, element);
    }
}

// --- XML metric ---

void mPolygon::CreateXMLBoundary(XmlElem refParent)
{
    // The boundary is written only for a parcel that has an owning project.
    if (const auto owner = project()) XmlBoundary::CreateXMLBoundary(*owner, *this, refParent);
}

// --- end XML metric ---
