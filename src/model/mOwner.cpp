#include "model/mOwner.h"

#include <initializer_list>

#include "model/In4RecordParts.h"
#include "model/PlaceWords.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "model/xml/XmlNameParts.h"
#include "model/xml/XmlShare.h"
#include "model/xml/XmlShapes.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlChildCursor.h"
#include "platform/xml/XmlOps.h"

using namespace In4Record;

namespace {

const QString kFlatMark = QStringLiteral("кв.");

// The text without every occurrence of mark, trimmed.
QString without(const QString& text, const QString& mark)
{
    return QString(text).remove(mark).trimmed();
}

// A region or district as a file writes it: the text without its word, and whether the
// word was there. Co-owners' values joined by "|" stay whole and take no word.
struct WrittenPlace {
    QString bare;
    bool withWord = false;
};

// The word is taken away only where putting it back gives the text as written; any other
// spelling ("обл.", "р–н", "область.") stays in the member, which is written as it stands.
WrittenPlace writtenPlace(const QString& written, const QString& word)
{
    if (written.contains(QLatin1Char('|'))) return {written, false};
    const QString bare = PlaceWords::withoutWord(written, word);
    return {bare, bare != written.trimmed()};
}

// The member with its word when the owner names the place so; a member that says its
// kind already (a city of regional rank "м. ...", "обл.", "р-н") stays as it is.
QString placeAsWritten(const QString& member, bool withWord, const QString& word)
{
    return withWord ? PlaceWords::withWord(member, word) : member;
}

// A region or district the block names already, with its word or without, stays as the
// file wrote it: the reader takes the word away.
bool namesSamePlace(const QString& held, const QString& value, const QString& word)
{
    return PlaceWords::withoutWord(held, word) == PlaceWords::withoutWord(value, word);
}

struct PassportNumber {
    QString series;
    QString number;
};

// Series and number are parted at the first blank; without one it is all number.
PassportNumber passportNumber(const QString& seriesAndNumber)
{
    const qsizetype blank = seriesAndNumber.indexOf(QLatin1Char(' '));
    if (blank < 0) return {QString(), seriesAndNumber};
    return {seriesAndNumber.left(blank), seriesAndNumber.mid(blank + 1)};
}

void appendInfoBlock(XmlChildCursor& parent)
{
    XmlChildCursor::atEnd(parent.element("AdditionalInfoBlock")).element("AdditionalInfo");
}

// The passport type the block takes: the description of code. A block that names the
// same type already, by its code ("ПВ", as a file may give it) or by its description,
// keeps its own words. A code the dictionary cannot name keeps what the block holds, a
// type read from a file that the dictionary lacks, and an empty block takes the code
// itself (a type an IN4 file gave); only a description the dictionary knows, left from
// a code since cleared, goes.
QString passportTypeForXml(const ModelContext& context, const QString& code, const QString& held)
{
    const QString heldType = held.trimmed();
    if (!code.isEmpty() && (heldType == code || mdlPreobr::GetTipPasportKod(context, heldType) == code)) return held;
    const QString description = mdlPreobr::GetTipPasportName(context, code);
    if (!description.isEmpty()) return description;
    if (heldType.isEmpty()) return code;
    return mdlPreobr::GetTipPasportKod(context, heldType).isEmpty() ? held : QString();
}

// A new empty child of parent in doc; none without a parent or on any failure.
XmlElem childOf(XmlDoc& doc, XmlElem parent, const char* name)
{
    return XmlElementHelpers::cXMLelem(doc, parent, QLatin1String(name), XmlElementHelpers::ParentRule::Required);
}

// Appends empty children in order; false at the first that cannot be made.
bool childrenOf(XmlDoc& doc, XmlElem parent, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!childOf(doc, parent, name)) return false;
    return true;
}

void appendEmpty(XmlChildCursor& parent, std::initializer_list<const char*> names)
{
    for (const char* name : names) parent.element(name);
}

}  // namespace

// --- Project link and XML blocks ------------------------------------------------------

void mOwner::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
    m_proprietorInfo = XmlElem();
    m_legalEntity = false;
    if (project) m_legalModeInfo = XmlElem();
}

XmlElem mOwner::ProprietorInfo()
{
    if (!linkProj()) return {};
    if (!m_proprietorInfo) buildProprietorInfo(QString());
    return m_proprietorInfo;
}

XmlElem mOwner::refreshedProprietorInfo()
{
    mProj* project = linkProj();
    if (!project) return {};
    const bool built = bool(m_proprietorInfo);
    const bool kindBefore = m_legalEntity;
    runRecordGetters();
    if (built) return m_proprietorInfo;
    // The getters would write every record once more into a block built before them. That
    // leaves it as it is, but for a passport type the first writing took from the record,
    // which the second may clear; a change of kind builds the person anew in between.
    const bool kindKept = m_legalEntity == kindBefore;
    buildProprietorInfo(kindKept ? passportTypeForXml(project->context(), PP_Pasport2_TipDoc, QString()) : QString());
    return m_proprietorInfo;
}

// KF comes before KU, so that an owner with both is a legal entity.
void mOwner::runRecordGetters()
{
    KF_L();
    KU_L();
    EV_L();
    AU_L();
    KZ_L();
    NM_L();
    PP_L();
    VP_L();
}

XmlElem mOwner::LegalModeInfo()
{
    mProj* project = linkProj();
    if (!project) return {};
    if (!m_legalModeInfo) {
        m_legalModeInfo = project->mDOMDocument.createElement(QStringLiteral("LegalModeInfo"));
        CreateXMLLegalModeInfo(m_legalModeInfo);
    }
    return m_legalModeInfo;
}

void mOwner::setProprietorInfo(XmlElem block)
{
    if (m_proprietorInfo && m_proprietorInfo != block) XmlOps::remove(m_proprietorInfo);
    m_proprietorInfo = block;
}

void mOwner::setLegalModeInfo(XmlElem block)
{
    if (m_legalModeInfo && m_legalModeInfo != block) XmlOps::remove(m_legalModeInfo);
    m_legalModeInfo = block;
}

XmlElem mOwner::cXMLelem(XmlElem parent, const QString& name)
{
    mProj* project = linkProj();
    return project ? XmlElementHelpers::cXMLelem(project->mDOMDocument, parent, name) : XmlElem();
}

bool mOwner::clearXMLchild(XmlElem node)
{
    return XmlElementHelpers::clearXMLchild(node);
}

void mOwner::CreateXMLNaturalPersonInfo(XmlElem parent)
{
    if (mProj* project = linkProj()) XmlShapes::CreateXMLNaturalPersonInfo(project->mDOMDocument, parent);
}

void mOwner::CreateXMLLegalEntityInfo(XmlElem parent)
{
    if (mProj* project = linkProj()) XmlShapes::CreateXMLLegalEntityInfo(project->mDOMDocument, parent);
}

void mOwner::CreateXMLAdress(XmlElem parent)
{
    if (mProj* project = linkProj()) XmlShapes::CreateXMLAdress(project->mDOMDocument, parent);
}

// Built with the values in place, as building it empty and writing every record into it
// leaves it; heldPassportType is what the passport's type holds when its record is written.
void mOwner::buildProprietorInfo(const QString& heldPassportType)
{
    mProj* project = linkProj();
    if (!project) return;
    const XmlElem info = project->mDOMDocument.createElement(QStringLiteral("ProprietorInfo"));
    if (!info) return;
    m_proprietorInfo = info;
    XmlChildCursor children = XmlChildCursor::atEnd(info);
    const XmlElem part = children.element("ParcelPart");
    const QString share = VP_PravVlasnDola.trimmed();
    if (!share.isEmpty()) XmlShare::write(part, share);
    XmlChildCursor authentication = XmlChildCursor::atEnd(children.element("Authentication"));
    if (m_legalEntity)
        appendLegalEntity(authentication);
    else
        appendNaturalPerson(authentication, passportTypeForXml(project->context(), PP_Pasport2_TipDoc, heldPassportType));
    children.element("Authentication");
    children.leaf("ProprietorCode", KZ_KodVlasnF6Zem);
    appendPrivilege(children);
    appendInfoBlock(children);
    XmlChildCursor justification = XmlChildCursor::atEnd(children.element("PropertyAcquisitionJustification"));
    appendEmpty(justification, {"Document", "DocumentDate", "DocumentNumber", "ApprovalAuthority"});
}

void mOwner::appendNaturalPerson(XmlChildCursor& parent, const QString& passportType) const
{
    XmlChildCursor person = XmlChildCursor::atEnd(parent.element("NaturalPerson"));
    const std::array<QString, 3> names = XmlNameParts::split(unescapeQuotes(NM_PibVlasn));
    XmlChildCursor fullName = XmlChildCursor::atEnd(person.element("FullName"));
    fullName.leaf("LastName", names[0]);
    fullName.leaf("FirstName", names[1]);
    fullName.leaf("MiddleName", names[2]);
    person.leaf("TaxNumber", KF_INKfizOsobi);
    const PassportNumber held = passportNumber(PP_Pasport3_SeriaNom);
    XmlChildCursor passport = XmlChildCursor::atEnd(person.element("Passport"));
    passport.leaf("DocumentType", passportType);
    passport.leaf("PassportNumber", held.number);
    appendEmpty(passport, {"PassportIssuedDate", "IssuanceAuthority"});
    passport.leaf("PassportSeries", held.series);
    appendInfoBlock(person);
    person.leaf("Citizenship", citizenship());
    appendAddress(person);
}

void mOwner::appendLegalEntity(XmlChildCursor& parent) const
{
    XmlChildCursor entity = XmlChildCursor::atEnd(parent.element("LegalEntity"));
    entity.leaf("Name", unescapeQuotes(NM_PibVlasn));
    entity.leaf("EDRPOU", KU_INKUredOsobi);
    appendAddress(entity);
    appendInfoBlock(entity);
}

void mOwner::appendAddress(XmlChildCursor& parent) const
{
    XmlChildCursor address = XmlChildCursor::atEnd(parent.element("Address"));
    address.leaf("Country", AU_AdressVlasn1_KodStrani);
    address.leaf("ZIP", AU_AdressVlasn2_Index);
    const auto unlessBlank = [](const QString& text) { return text.trimmed().isEmpty() ? QString() : text; };
    address.leaf("Region", unlessBlank(oblastAsWritten()));
    address.leaf("District", unlessBlank(raionAsWritten()));
    address.leaf("Settlement", AU_AdressVlasn51_SeloNazva);
    address.leaf("Street", AU_AdressVlasn61_PrNazva);
    address.leaf("Building", AU_AdressVlasn7_NomBud);
    address.leaf("Block", AU_AdressVlasn8_NomKorp);
    address.leaf("BuildingUnit", AU_AdressVlasn9_NomKv);
}

void mOwner::CreateXMLUriOrFiz(bool naturalPerson)
{
    if (!m_proprietorInfo) {
        m_legalEntity = !naturalPerson;
        return;
    }
    const XmlElem authentication = find(QStringLiteral("//Authentication"));
    if (!authentication) return;
    clearXMLchild(authentication);
    if (naturalPerson)
        CreateXMLNaturalPersonInfo(authentication);
    else
        CreateXMLLegalEntityInfo(authentication);
}

void mOwner::CreateXMLLegalModeInfo(XmlElem legalModeInfo)
{
    mProj* project = linkProj();
    if (!project) return;
    XmlDoc& doc = project->mDOMDocument;
    if (!childOf(doc, legalModeInfo, "LegalModeType")
        || !childrenOf(doc, childOf(doc, legalModeInfo, "Duration"), {"StartDate", "ExpirationDate"}))
        return;
    for (const char* party : {"Grantee", "Grantor"}) {
        const XmlElem element = childOf(doc, legalModeInfo, party);
        if (!element) return;
        CreateXMLNaturalPersonInfo(element);
        CreateXMLLegalEntityInfo(element);
    }
}

XmlElem mOwner::block() const
{
    return linkProj() ? m_proprietorInfo : XmlElem();
}

XmlElem mOwner::find(const QString& path) const
{
    const XmlElem info = block();
    return info ? XmlOps::selectSingle(info, path) : XmlElem();
}

void mOwner::write(const QString& path, const QString& value) const
{
    writeXml(block(), path, value);
}

// Without a block, the kind it will be built with.
bool mOwner::isLegalEntity() const
{
    return m_proprietorInfo ? bool(find(QStringLiteral("//LegalEntity"))) : m_legalEntity;
}

bool mOwner::isNaturalPerson() const
{
    return m_proprietorInfo ? bool(find(QStringLiteral("//NaturalPerson"))) : !m_legalEntity;
}

void mOwner::settleKind()
{
    if (!KU_INKUredOsobi.isEmpty()) {
        if (!isLegalEntity()) CreateXMLUriOrFiz(false);
    } else if (!KF_INKfizOsobi.isEmpty()) {
        if (!isNaturalPerson()) CreateXMLUriOrFiz(true);
    }
}

void mOwner::writeThrough(XmlRecord record)
{
    settleKind();
    if (m_proprietorInfo) writeRecord(record);
}

void mOwner::writeRecord(XmlRecord record)
{
    switch (record) {
    case XmlRecord::NM: writeName(); break;
    case XmlRecord::VP: writeShare(); break;
    case XmlRecord::AU: writeAddress(); break;
    case XmlRecord::KZ: write(QStringLiteral("//ProprietorCode"), KZ_KodVlasnF6Zem); break;
    case XmlRecord::EV: writePrivilege(); break;
    case XmlRecord::KF: writeTaxNumber(); break;
    case XmlRecord::KU: writeLegalCode(); break;
    case XmlRecord::PP: writePassport(); break;
    }
}

// --- NM -------------------------------------------------------------------------------

void mOwner::setNM_L(const PartList& parts)
{
    setText(parts, 0, NM_PibVlasn);
}

QString mOwner::NM_L()
{
    NM_PibVlasn = unescapeQuotes(NM_PibVlasn);
    writeThrough(XmlRecord::NM);
    return NM_Text();
}

// The reader cuts the name at "|" into co-owners' names, and takes a backslash and a
// quote for a quote once more.
QString mOwner::NM_Text() const
{
    return textRecord(unescapeQuotes(NM_PibVlasn), kPart | Bar | EscapedQuote);
}

// The name as NM_L gives it, also to a block built before that getter ran.
void mOwner::writeName() const
{
    const QString name = unescapeQuotes(NM_PibVlasn);
    XmlNameParts::write(find(QStringLiteral("//NaturalPerson/FullName")), name);
    if (find(QStringLiteral("//LegalEntity"))) write(QStringLiteral("//LegalEntity/Name"), name);
}

// --- VP, KZ ---------------------------------------------------------------------------

// The share as the schema has it: "1/2" as a numerator and a denominator, "65" or "65%"
// as a percentage; no share leaves "ParcelPart" empty. A share the block already gives
// in that form stays as the file wrote it. The owner editor writes the share through
// here too, so that the block holds one form of it whoever wrote it.
void mOwner::writeShare()
{
    const XmlElem part = find(QStringLiteral("//ParcelPart"));
    const QString share = VP_PravVlasnDola.trimmed();
    if (!part || XmlShare::holds(part, share)) return;
    XmlShare::write(part, share);
}

void mOwner::setVP_L(const PartList& parts)
{
    setTrimmed(parts, 0, VP_PravVlasnDola);
}

QString mOwner::VP_L()
{
    writeThrough(XmlRecord::VP);
    return textRecord(VP_PravVlasnDola);
}

void mOwner::setKZ_L(const PartList& parts)
{
    setTrimmed(parts, 0, KZ_KodVlasnF6Zem);
}

QString mOwner::KZ_L()
{
    writeThrough(XmlRecord::KZ);
    return textRecord(KZ_KodVlasnF6Zem);
}

// --- AU -------------------------------------------------------------------------------

void mOwner::setAU_L(const PartList& parts)
{
    setTrimmed(parts, 0, AU_AdressVlasn1_KodStrani);
    setText(parts, 1, AU_AdressVlasn2_Index);
    if (const auto region = part(parts, 2)) setOblastAsWritten(*region);
    if (const auto district = part(parts, 3)) setRaionAsWritten(*district);
    setText(parts, 4, AU_AdressVlasn51_SeloNazva);
    setText(parts, 5, AU_AdressVlasn61_PrNazva);
    setText(parts, 6, AU_AdressVlasn7_NomBud);
    setText(parts, 7, AU_AdressVlasn8_NomKorp);
    if (const auto flat = part(parts, 8)) AU_AdressVlasn9_NomKv = without(*flat, kFlatMark);
}

// The reader takes a "|" in the region or the district for the parts of co-owners' values,
// whatever the record.
QString mOwner::AU_L()
{
    writeThrough(XmlRecord::AU);
    constexpr Separators place = kPart | Bar;
    return joinParts({AU_AdressVlasn1_KodStrani, AU_AdressVlasn2_Index, oblastAsWritten(), raionAsWritten(),
                      AU_AdressVlasn51_SeloNazva, AU_AdressVlasn61_PrNazva, AU_AdressVlasn7_NomBud,
                      AU_AdressVlasn8_NomKorp, AU_AdressVlasn9_NomKv},
                     {kPart, kPart, place, place});
}

void mOwner::setOblastAsWritten(const QString& written)
{
    const WrittenPlace place = writtenPlace(written, PlaceWords::Region);
    AU_AdressVlasn3_Oblast = place.bare;
    AU_OblastWithWord = place.withWord;
}

void mOwner::setRaionAsWritten(const QString& written)
{
    const WrittenPlace place = writtenPlace(written, PlaceWords::District);
    AU_AdressVlasn4_Raion = place.bare;
    AU_RaionWithWord = place.withWord;
}

QString mOwner::oblastAsWritten() const
{
    return placeAsWritten(AU_AdressVlasn3_Oblast, AU_OblastWithWord, PlaceWords::Region);
}

QString mOwner::raionAsWritten() const
{
    return placeAsWritten(AU_AdressVlasn4_Raion, AU_RaionWithWord, PlaceWords::District);
}

void mOwner::writeAddress() const
{
    if (!find(QStringLiteral("//Address"))) return;
    write(QStringLiteral("//Address/Country"), AU_AdressVlasn1_KodStrani);
    write(QStringLiteral("//Citizenship"), citizenship());
    write(QStringLiteral("//Address/ZIP"), AU_AdressVlasn2_Index);
    const auto named = [this](const char* path, const QString& value, const QString& word) {
        return namesSamePlace(XmlOps::text(find(QLatin1String(path))), value, word);
    };
    if (!named("//Address/Region", AU_AdressVlasn3_Oblast, PlaceWords::Region))
        write(QStringLiteral("//Address/Region"), oblastAsWritten());
    if (!named("//Address/District", AU_AdressVlasn4_Raion, PlaceWords::District))
        write(QStringLiteral("//Address/District"), raionAsWritten());
    write(QStringLiteral("//Address/Settlement"), AU_AdressVlasn51_SeloNazva);
    write(QStringLiteral("//Address/Street"), AU_AdressVlasn61_PrNazva);
    write(QStringLiteral("//Address/Building"), AU_AdressVlasn7_NomBud);
    write(QStringLiteral("//Address/Block"), AU_AdressVlasn8_NomKorp);
    write(QStringLiteral("//Address/BuildingUnit"), AU_AdressVlasn9_NomKv);
}

// --- EV -------------------------------------------------------------------------------

void mOwner::setEV_L(const PartList& parts)
{
    setTrimmed(parts, 0, EV_PilgiOpl1_Tip);
    setText(parts, 1, EV_PilgiOpl2_DataReg);
    setText(parts, 2, EV_PilgiOpl3_NomReg);
    setText(parts, 3, EV_PilgiOpl4_Realiz);
    setText(parts, 4, EV_PilgiOpl5_Procent);
    setText(parts, 5, EV_PilgiOpl6_DataBegin);
    setText(parts, 6, EV_PilgiOpl7_DataEnd);
}

QString mOwner::EV_L()
{
    // A date written dd.mm.yyyy keeps its year whole; dd.mm.yy stays short.
    const QString text = joinParts({EV_PilgiOpl1_Tip, normalizeShortOrFullDate(EV_PilgiOpl2_DataReg),
                                    EV_PilgiOpl3_NomReg, EV_PilgiOpl4_Realiz, EV_PilgiOpl5_Procent,
                                    normalizeShortOrFullDate(EV_PilgiOpl6_DataBegin),
                                    normalizeShortOrFullDate(EV_PilgiOpl7_DataEnd)});
    writeThrough(XmlRecord::EV);
    return text;
}

// A block built here has a privilege when the owner has one; one read from a file keeps
// what it has.
void mOwner::writePrivilege() const
{
    if (!find(QStringLiteral("//Privilege"))) return;
    write(QStringLiteral("//Privilege/RegistrationInfo/RegName"), EV_PilgiOpl1_Tip);
    write(QStringLiteral("//Privilege/RegistrationInfo/RegistrationDate"), privilegeDateForXml());
}

// The privilege as an exchange file has it: its kind and the date it began, one
// registration; none without either.
void mOwner::appendPrivilege(XmlChildCursor& parent) const
{
    if (EV_PilgiOpl1_Tip.isEmpty() && EV_PilgiOpl6_DataBegin.isEmpty()) return;
    XmlChildCursor registration =
        XmlChildCursor::atEnd(XmlChildCursor::atEnd(parent.element("Privilege")).element("RegistrationInfo"));
    registration.leaf("RegName", EV_PilgiOpl1_Tip);
    registration.leaf("RegistrationDate", privilegeDateForXml());
}

// A date with its whole year goes in as the schema writes dates; one of a short year
// stays as it was typed.
QString mOwner::privilegeDateForXml() const
{
    QString begun = EV_PilgiOpl6_DataBegin;
    const QString schemaDate = Init::DateToXml(begun);
    return schemaDate.isEmpty() ? EV_PilgiOpl6_DataBegin : schemaDate;
}

// --- KF, KU ---------------------------------------------------------------------------

void mOwner::setKF_L(const PartList& parts)
{
    setTrimmed(parts, 0, KF_INKfizOsobi);
    // With KU filled the owner stays a legal entity.
    if (!KF_INKfizOsobi.isEmpty() && KU_INKUredOsobi.isEmpty()) CreateXMLUriOrFiz(true);
}

QString mOwner::KF_L()
{
    writeThrough(XmlRecord::KF);
    return textRecord(KF_INKfizOsobi);
}

void mOwner::writeTaxNumber() const
{
    if (find(QStringLiteral("//NaturalPerson"))) write(QStringLiteral("//NaturalPerson/TaxNumber"), KF_INKfizOsobi);
}

void mOwner::setKU_L(const PartList& parts)
{
    setTrimmed(parts, 0, KU_INKUredOsobi);
    if (!KU_INKUredOsobi.isEmpty()) CreateXMLUriOrFiz(false);
}

QString mOwner::KU_L()
{
    writeThrough(XmlRecord::KU);
    return textRecord(KU_INKUredOsobi);
}

void mOwner::writeLegalCode()
{
    if (!find(QStringLiteral("//LegalEntity"))) return;
    ensureEdrpou();
    write(QStringLiteral("//LegalEntity/EDRPOU"), KU_INKUredOsobi);
}

// A legal entity read from a file may lack "EDRPOU": it goes before the address, or
// after the name when there is no address, where the exchange format expects it.
void mOwner::ensureEdrpou()
{
    const XmlElem entity = find(QStringLiteral("//LegalEntity"));
    if (XmlOps::selectSingle(entity, QStringLiteral("EDRPOU"))) return;
    const XmlElem edrpou = cXMLelem(XmlElem(), QStringLiteral("EDRPOU"));
    if (!edrpou) return;
    XmlElem before = XmlOps::selectSingle(entity, QStringLiteral("Address"));
    if (!before) {
        const XmlElem name = XmlOps::selectSingle(entity, QStringLiteral("Name"));
        before = name ? name.next_sibling() : entity.first_child();
    }
    if (!XmlOps::insertBefore(entity, edrpou, before)) XmlOps::remove(edrpou);
}

// --- PP -------------------------------------------------------------------------------

void mOwner::setPP_L(const PartList& parts)
{
    setTrimmed(parts, 0, PP_Pasport1_KodStrani);
    In4RecordParts::setUnlessDash(parts, 1, PP_Pasport2_TipDoc);
    setTrimmed(parts, 2, PP_Pasport3_SeriaNom);
}

QString mOwner::PP_L()
{
    writeThrough(XmlRecord::PP);
    return joinParts({PP_Pasport1_KodStrani, PP_Pasport2_TipDoc, PP_Pasport3_SeriaNom});
}

void mOwner::writePassport() const
{
    if (!find(QStringLiteral("//NaturalPerson"))) return;
    const QString typePath = QStringLiteral("//Passport/DocumentType");
    write(typePath, passportTypeForXml(mProj::contextOf(linkProj()), PP_Pasport2_TipDoc, XmlOps::text(find(typePath))));
    const PassportNumber held = passportNumber(PP_Pasport3_SeriaNom);
    write(QStringLiteral("//Passport/PassportNumber"), held.number);
    write(QStringLiteral("//Passport/PassportSeries"), held.series);
    write(QStringLiteral("//Citizenship"), citizenship());
}

// The country of the identity document (the citizenship the owner editor shows and an
// exchange file's reader fills); without one, the country of the address.
QString mOwner::citizenship() const
{
    return PP_Pasport1_KodStrani.isEmpty() ? AU_AdressVlasn1_KodStrani : PP_Pasport1_KodStrani;
}

// --- PZ -------------------------------------------------------------------------------

void mOwner::setPZO_L(const PartList& parts)
{
    In4RecordParts::setBasis(parts, PZO_PidstNad1_Kod, PZO_PidstNad2_Data, PZO_PidstNad3_NomRih, PZO_PidstNad4_NomBl);
}

// An owner read from an exchange file has the document kind in the file's code only,
// which the record then carries.
QString mOwner::PZO_L() const
{
    const QString& kind = PZO_PidstNad1_Kod.isEmpty() ? PZO_PidstNad_KodXML : PZO_PidstNad1_Kod;
    return In4RecordParts::basisText(kind, PZO_PidstNad2_Data, PZO_PidstNad3_NomRih, PZO_PidstNad4_NomBl);
}
