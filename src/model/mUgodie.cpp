#include "model/mUgodie.h"

#include <QRegularExpression>
#include <algorithm>

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/ModelError.h"
#include "model/RestrictionTerm.h"
#include "model/XmlSkeleton.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "model/xml/XmlArea.h"
#include "model/xml/XmlBoundary.h"
#include "model/xml/XmlNameParts.h"
#include "model/xml/XmlShapes.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlChildCursor.h"
#include "platform/xml/XmlOps.h"

using namespace In4Record;

const QString mUgodie::kLandUse = QStringLiteral("Угодье");
const QString mUgodie::kLease = QStringLiteral("Оренда");
const QString mUgodie::kSublease = QStringLiteral("Суборенда");
const QString mUgodie::kRestriction = QStringLiteral("Ограничение");

namespace {

const QString kArea = QStringLiteral("//MetricInfo/Area");
const QString kPerimeter = QStringLiteral("//MetricInfo/Perimeter");

// The block's outline, then a natural person and a legal entity under the element that
// personPath finds in it (the lessee, sublessee or beneficiary), when one is given.
void buildBlock(XmlDoc& doc, XmlElem block, QStringView outline, const QString& personPath = QString())
{
    if (!XmlSkeleton::build(doc, block, outline) || personPath.isEmpty()) return;
    const XmlElem holder = XmlOps::selectSingle(block, personPath);
    if (holder && XmlShapes::CreateXMLNaturalPersonInfo(doc, holder)) XmlShapes::CreateXMLLegalEntityInfo(doc, holder);
}

// Without a code, a name of two to four words, each a capital letter followed by small
// letters or an initial, names a person: an organisation's name has a short form in
// capitals ("ТОВ"), quotes or words in small letters ("міська рада").
bool namesPerson(const QString& name)
{
    static const QRegularExpression kWord(QStringLiteral("^\\p{Lu}(?:\\p{Ll}[\\p{L}'\u2019\u02BC-]*|\\.(?:\\p{Lu}\\.)*)$"));
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() > 4) return false;
    return std::all_of(words.begin(), words.end(), [](const QString& word) { return kWord.match(word).hasMatch(); });
}

// A code of ten characters is a natural person's tax number, any other code a legal
// entity's; without a code the kind the holder holds alone stays, else the name tells.
bool tenantIsPerson(XmlElem holder, const QString& name, const QString& code)
{
    constexpr qsizetype kTaxNumberLength = 10;
    if (!code.isEmpty()) return code.size() == kTaxNumberLength;
    const bool person = bool(holder.child("NaturalPerson"));
    const bool entity = bool(holder.child("LegalEntity"));
    return person != entity ? person : namesPerson(name);
}

}  // namespace

void mUgodie::setLinkProj(const std::shared_ptr<mProj>& project)
{
    linkTo(project);
    m_leaseInfo = m_subleaseInfo = m_restrictionInfo = m_landParcelInfo = XmlElem();
}

double mUgodie::getSqkor() const
{
    return ContourMeasure::netArea(mProj::contextOf(linkProj()), AL_PlosadUg, ColVn);
}

// --- IN4 records ---------------------------------------------------------------------

void mUgodie::setCI_L(const PartList& parts)
{
    const auto value = part(parts, 0);
    try {
        setInt16(parts, 0, CI_IdUg);
    } catch (const ModelError&) {
        throw ModelError::invalidValue(value.value_or(QString()),
                                       QStringLiteral("идентификатор угодья (CI) должен быть целым числом от -32768 до 32767"));
    }
}

qint16 mUgodie::CI_L() const
{
    return CI_IdUg;
}

void mUgodie::setLC_L(const PartList& parts)
{
    setTrimmed(parts, 0, LC_NomBudKv);
}

QString mUgodie::LC_L()
{
    writeRecord(XmlRecord::LC);
    return textRecord(LC_NomBudKv);
}

void mUgodie::setCN_L(const PartList& parts)
{
    setTrimmed(parts, 0, CN_KodUgF6Zem);
}

QString mUgodie::CN_L()
{
    writeRecord(XmlRecord::CN);
    return textRecord(CN_KodUgF6Zem);
}

void mUgodie::setAL_L(const PartList& parts)
{
    setNumber(parts, 0, AL_PlosadUg);
}

QString mUgodie::AL_Text() const
{
    return area(AL_PlosadUg);
}

QString mUgodie::AL_L()
{
    writeRecord(XmlRecord::AL);
    return AL_Text();
}

void mUgodie::setPL_L(const PartList& parts)
{
    setNumber(parts, 0, PL_PerimetrUg);
}

QString mUgodie::PL_L()
{
    writeRecord(XmlRecord::PL);
    return length(PL_PerimetrUg);
}

void mUgodie::setML_L(const PartList& parts)
{
    setNumber(parts, 0, ML_OhibkaPloshadiUg);
}

QString mUgodie::ML_L() const
{
    return areaError(ML_OhibkaPloshadiUg);
}

void mUgodie::setLM_L(const PartList& parts)
{
    setLM(parts);
}

QString mUgodie::LM_L()
{
    return LM();
}

void mUgodie::setLS_L(const PartList& parts)
{
    setLS(parts, DateTaking::TenCharsOnly);
}

QString mUgodie::LS_L()
{
    const QString text = LS(in4Term());
    writeRecord(XmlRecord::LS);
    return text;
}

// A dated term the block holds travels with its dates, which the member, the duration a
// file gave or the editor took, does not hold.
QString mUgodie::in4Term() const
{
    const RestrictionTerm term = RestrictionTerm::read(LS_ObmPravVlas3_Termin);
    const auto held = [this](const char* path) { return restrictionText(path).trimmed(); };
    const QString start = held("//RestrictionTerm/Time/StartDate");
    const QString end = held("//RestrictionTerm/Time/ExpirationDate");
    if (!m_restrictionInfo || !held("//RestrictionTerm/Permanent").isEmpty() || (start.isEmpty() && end.isEmpty()))
        return term.text();
    return RestrictionTerm::dated(term.words(), Init::DateXmlToDots(start), Init::DateXmlToDots(end)).text();
}

// A term the record gives with its dates is a dated one. Any other goes where the block
// keeps one: into "Time" when only that holds anything, else into "Permanent" (where the
// reader looks first). A document type the block lacks comes from the basis letter.
void mUgodie::writeRestriction()
{
    if (!m_restrictionInfo) return;
    writeXml(m_restrictionInfo, QStringLiteral("//RestrictionCode"), LS_ObmPravVlas1_Kod);
    writeXml(m_restrictionInfo, QStringLiteral("//RegistrationDate"), Init::DateToXml(LS_ObmPravVlas4_DataReg));
    writeXml(m_restrictionInfo, QStringLiteral("//RegistrationNumber"), LS_ObmPravVlas5_RegNomDoc);
    writeTerm();
    const XmlElem type = XmlOps::selectSingle(m_restrictionInfo, QStringLiteral("//RestrictionEntitlement/DocumentType"));
    if (XmlOps::text(type).isEmpty()) XmlOps::setText(type, mdlPreobr::DocKindType(LS_ObmPravVlas2_PidstVst));
}

QString mUgodie::restrictionText(const char* path) const
{
    return XmlOps::text(XmlOps::selectSingle(m_restrictionInfo, QLatin1String(path)));
}

void mUgodie::writeTerm()
{
    const RestrictionTerm term = RestrictionTerm::read(LS_ObmPravVlas3_Termin);
    if (term.isDated()) {
        QString start = term.start();
        QString end = term.end();
        writeXml(m_restrictionInfo, QStringLiteral("//RestrictionTerm/Permanent"), QString());
        writeXml(m_restrictionInfo, QStringLiteral("//RestrictionTerm/Time/StartDate"), Init::DateToXml(start));
        writeXml(m_restrictionInfo, QStringLiteral("//RestrictionTerm/Time/ExpirationDate"), Init::DateToXml(end));
        writeXml(m_restrictionInfo, QStringLiteral("//RestrictionTerm/Time/Duration"), term.words());
        return;
    }
    const auto held = [this](const char* path) { return !restrictionText(path).isEmpty(); };
    const bool timed = held("//RestrictionTerm/Time") && !held("//RestrictionTerm/Permanent");
    writeXml(m_restrictionInfo,
             timed ? QStringLiteral("//RestrictionTerm/Time/Duration") : QStringLiteral("//RestrictionTerm/Permanent"),
             LS_ObmPravVlas3_Termin);
}

void mUgodie::setLE_L(const PartList& parts)
{
    setLE(parts, DateTaking::TenCharsOnly);
}

QString mUgodie::LE_L()
{
    const QString text = LE(DecisionDate::Plain);
    writeRecord(XmlRecord::LE);
    return text;
}

void mUgodie::writeLease()
{
    writeXml(m_leaseInfo, QStringLiteral("//ExecutivePowerDecision/ApprovalDate"), Init::DateToXml(LE_Or4_DataDoc));
    writeXml(m_leaseInfo, QStringLiteral("//RegistrationDate"), Init::DateToXml(LE_Or6_DataReg));
    writeXmlKeepingBlanks(m_leaseInfo, QStringLiteral("//RegistrationNumber"), LE_Or7_RegNomD);
    writeXmlKeepingBlanks(m_leaseInfo, QStringLiteral("//ExecutivePowerDecision/ApprovalDocumentNumber"), LE_Or5_NomDoc);
    writeXmlKeepingBlanks(m_leaseInfo, QStringLiteral("//Area"), LE_Or9_PlosIzm);
    writeXmlKeepingBlanks(m_leaseInfo, QStringLiteral("//Rent/MoneyRent"), LE_Or10_OplDen);
    writeXmlKeepingBlanks(m_leaseInfo, QStringLiteral("//Rent/OtherRent"), LE_Or13_OplDR);
    writeTenant(m_leaseInfo, QStringLiteral("//Leasees/Leasee"), LE_Or1_PIB, LE_Or2_Ink);
}

void mUgodie::setSL_L(const PartList& parts)
{
    setSL(parts, DateTaking::TenCharsOnly);
}

QString mUgodie::SL_L()
{
    const QString text = SL();
    writeRecord(XmlRecord::SL);
    return text;
}

void mUgodie::writeSublease()
{
    writeTenant(m_subleaseInfo, QStringLiteral("//Subleasees/Subleasee"), SL_SubOr1_PIB, SL_SubOr2_Ink);
    writeXml(m_subleaseInfo, QStringLiteral("//RegistrationDate"), Init::DateToXml(SL_SubOr3_DataReg));
    writeXmlKeepingBlanks(m_subleaseInfo, QStringLiteral("//RegistrationNumber"), SL_SubOr4_RegNomD);
    writeXmlKeepingBlanks(m_subleaseInfo, QStringLiteral("//Area"), SL_SubOr6_PlosIzm);
    writeXmlKeepingBlanks(m_subleaseInfo, QStringLiteral("//Subrent/MoneySubrent"), SL_SubOr7_OplDen);
    writeXmlKeepingBlanks(m_subleaseInfo, QStringLiteral("//Subrent/OtherSubrent"), SL_SubOr10_OplDR);
}

// The tenant's element of the kind asked for, made when the holder lacks it; the element
// of the other kind goes, so that the holder describes the one tenant the record does.
XmlElem mUgodie::tenantOfKind(XmlElem holder, bool person)
{
    if (!holder) return {};
    XmlOps::remove(holder.child(person ? "LegalEntity" : "NaturalPerson"));
    const char* name = person ? "NaturalPerson" : "LegalEntity";
    if (!holder.child(name)) person ? CreateXMLNaturalPersonInfo(holder) : CreateXMLLegalEntityInfo(holder);
    return holder.child(name);
}

// The lessee or sublessee: a person's name, cut at every blank, goes into the three name
// elements (kept as they are while they give it), with the tax number; an entity's name
// with its code. A tenant without name and code leaves the block.
void mUgodie::writeTenant(XmlElem block, const QString& holderPath, const QString& name, const QString& code)
{
    if (!block || (name.isEmpty() && code.isEmpty())) return;
    const XmlElem holder = XmlOps::selectSingle(block, holderPath);
    const bool person = tenantIsPerson(holder, name, code);
    const XmlElem tenant = tenantOfKind(holder, person);
    if (!person) {
        writeXml(tenant, QStringLiteral("Name"), name);
        writeXml(tenant, QStringLiteral("EDRPOU"), code);
        return;
    }
    writeXml(tenant, QStringLiteral("TaxNumber"), code);
    const XmlElem fullName = tenant.child("FullName");
    if (!fullName || XmlNameParts::given(fullName) == name.simplified()) return;
    // A name of fewer words leaves the parts it does not reach; words past the third go
    // to the middle name.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const char* const parts[] = {"LastName", "FirstName", "MiddleName"};
    for (qsizetype i = 0; i < 3 && i < words.size(); ++i)
        XmlOps::setText(fullName.child(parts[i]), i < 2 ? words[i] : words.mid(2).join(QLatin1Char(' ')));
}

void mUgodie::setMO_L(const PartList& parts)
{
    setMO(parts, DateTaking::TenCharsOnly);
}

QString mUgodie::MO_L()
{
    return MO();
}

// --- Kind tests ----------------------------------------------------------------------

bool mUgodie::holdsKind(const QString& kind, bool recordsFilled)
{
    if (StrOpis == kind) return true;
    if (!recordsFilled) return false;
    StrOpis = kind;
    return true;
}

bool mUgodie::bRestrictionInfo()
{
    return holdsKind(kRestriction, hasLS() || hasLM());
}

bool mUgodie::bLeaseInfo()
{
    return holdsKind(kLease, hasLE());
}

bool mUgodie::bSubleaseInfo()
{
    return holdsKind(kSublease, hasSL());
}

bool mUgodie::bLandParcelInfo()
{
    if (StrOpis != kLandUse) {
        // All three run, each with its effect on the kind: the last that holds decides it.
        const bool restriction = bRestrictionInfo();
        const bool lease = bLeaseInfo();
        const bool sublease = bSubleaseInfo();
        if (restriction || lease || sublease) return false;
    }
    StrOpis = kLandUse;
    return true;
}

// --- XML blocks ----------------------------------------------------------------------

const mUgodie::BlockKind mUgodie::kBlockKinds[4] = {
    {&mUgodie::m_leaseInfo, "LeaseInfo", &mUgodie::CreateXMLLeaseInfo},
    {&mUgodie::m_subleaseInfo, "SubleaseInfo", &mUgodie::CreateXMLSubleaseInfo},
    {&mUgodie::m_restrictionInfo, "RestrictionInfo", &mUgodie::CreateXMLRestrictionInfo},
    {&mUgodie::m_landParcelInfo, "LandParcelInfo", &mUgodie::CreateXMLLandParcelInfo},
};

XmlElem mUgodie::LeaseInfo()
{
    return ensured(m_leaseInfo);
}

XmlElem mUgodie::SubleaseInfo()
{
    return ensured(m_subleaseInfo);
}

XmlElem mUgodie::RestrictionInfo()
{
    return ensured(m_restrictionInfo);
}

// Nearly every land use has this block alone: built first, it is built with its values
// in place, as building it empty and writing every record leaves it.
XmlElem mUgodie::LandParcelInfo()
{
    if (m_landParcelInfo || anyBuilt()) return ensured(m_landParcelInfo);
    XmlDoc* doc = projectDocument();
    if (!doc) return {};
    m_landParcelInfo = doc->createElement(QStringLiteral("LandParcelInfo"));
    XmlChildCursor block = XmlChildCursor::atEnd(m_landParcelInfo);
    block.leaf("CadastralCode", LC_NomBudKv);
    block.leaf("LandCode", landCode());
    XmlChildCursor metric = XmlChildCursor::atEnd(block.element("MetricInfo"));
    XmlChildCursor area = XmlChildCursor::atEnd(metric.element("Area"));
    area.element("MeasurementUnit");
    area.leaf("Size", AL_Text());
    XmlChildCursor::atEnd(area.element("DeterminationMethod")).element("ExhangeFileCoordinates");
    metric.leaf("Perimeter", length(PL_PerimetrUg));
    metric.leaf("Error", XmlArea::errorText(ML_OhibkaPloshadiUg));
    metric.element("Externals");
    return m_landParcelInfo;
}

void mUgodie::setLeaseInfo(XmlElem block)
{
    adopt(m_leaseInfo, block);
}

void mUgodie::setSubleaseInfo(XmlElem block)
{
    adopt(m_subleaseInfo, block);
}

void mUgodie::setRestrictionInfo(XmlElem block)
{
    adopt(m_restrictionInfo, block);
}

void mUgodie::setLandParcelInfo(XmlElem block)
{
    adopt(m_landParcelInfo, block);
}

std::array<XmlElem, 4> mUgodie::builtBlocks() const
{
    return {m_landParcelInfo, m_restrictionInfo, m_leaseInfo, m_subleaseInfo};
}

void mUgodie::adopt(XmlElem& held, XmlElem block)
{
    if (held && held != block) XmlOps::remove(held);
    held = block;
}

bool mUgodie::allBuilt() const
{
    return m_leaseInfo && m_subleaseInfo && m_restrictionInfo && m_landParcelInfo;
}

bool mUgodie::anyBuilt() const
{
    return m_leaseInfo || m_subleaseInfo || m_restrictionInfo || m_landParcelInfo;
}

// A block there is comes as it is, and asking for one makes no block of another kind: a
// land use read from a file keeps the one block the file gave it, and one saved as a
// land use never carries the restriction, lease and sublease blocks it has no use for.
XmlElem mUgodie::ensured(XmlElem& block)
{
    if (block || !projectDocument()) return block;
    for (const BlockKind& kind : kBlockKinds)
        if (&(this->*kind.block) == &block) build(kind);
    writeEveryRecord();
    return block;
}

void mUgodie::build(const BlockKind& kind)
{
    XmlDoc* doc = projectDocument();
    XmlElem& block = this->*kind.block;
    if (block || !doc) return;
    block = doc->createElement(QLatin1String(kind.name));
    (this->*kind.build)(block);
}

void mUgodie::buildMissing()
{
    for (const BlockKind& kind : kBlockKinds) build(kind);
}

void mUgodie::writeRecord(XmlRecord record)
{
    switch (record) {
    case XmlRecord::LC: writeXml(m_landParcelInfo, QStringLiteral("//CadastralCode"), LC_NomBudKv); break;
    case XmlRecord::CN: writeLandCode(); break;
    case XmlRecord::AL:
        if (anyBuilt()) writeArea();
        break;
    case XmlRecord::PL:
        if (anyBuilt())
            for (const XmlElem block : builtBlocks()) writeXml(block, kPerimeter, length(PL_PerimetrUg));
        break;
    case XmlRecord::LS: writeRestriction(); break;
    case XmlRecord::LE: writeLease(); break;
    case XmlRecord::SL: writeSublease(); break;
    }
}

// The area goes into each block that has one, in the unit the block gives it in.
void mUgodie::writeArea()
{
    const XmlDoc* doc = projectDocument();
    if (!doc) return;
    const QString unit = XmlArea::quarterUnit(linkProj()->SZ_EdIzmSQ);
    for (const XmlElem block : builtBlocks())
        if (block) XmlArea::writeSize(*doc, XmlOps::selectSingle(block, kArea), AL_PlosadUg, unit);
}

// A land use read from an exchange file may hold its code in one classification only
// (six characters are taken as KVZU); the other one stands in rather than leave LandCode
// empty, so that saving what was read keeps the code.
void mUgodie::writeLandCode()
{
    if (m_landParcelInfo) writeXml(m_landParcelInfo, QStringLiteral("//LandCode"), landCode());
}

QString mUgodie::landCode() const
{
    const bool kvzu = mProj::contextOf(linkProj()).modelSettings().flagUgKVZU;
    const QString& chosen = kvzu ? CN_KodUgKVZU : CN_KodUgF6Zem;
    return chosen.isEmpty() ? (kvzu ? CN_KodUgF6Zem : CN_KodUgKVZU) : chosen;
}

void mUgodie::CreateXMLUgInfo()
{
    m_leaseInfo = m_subleaseInfo = m_restrictionInfo = m_landParcelInfo = XmlElem();
    buildMissing();
}

void mUgodie::CreateXMLLeaseInfo(XmlElem block)
{
    if (XmlDoc* doc = projectDocument())
        buildBlock(*doc, block,
                   u"ExecutivePowerDecision(ExecutivePower,ApprovalDocument,ApprovalDocumentName,ApprovalDate,"
                   u"ApprovalDocumentNumber),"
                   u"LeaseAgreement(Leasees(Leasee),Area,LeaseTerm(StartDate,ExpirationDate,LeaseDuration),"
                   u"Rent(MoneyRent,OtherRent),RegistrationNumber,RegistrationDate),"
                   u"Externals",
                   QStringLiteral("//Leasees/Leasee"));
}

void mUgodie::CreateXMLSubleaseInfo(XmlElem block)
{
    if (XmlDoc* doc = projectDocument())
        buildBlock(*doc, block,
                   u"Subleasees(Subleasee),Area,RegistrationDate,RegistrationNumber,Subrent(MoneySubrent,OtherSubrent),"
                   u"SubleaseTerm(StartDate,ExpirationDate,SubleaseDuration),Externals",
                   QStringLiteral("//Subleasees/Subleasee"));
}

void mUgodie::CreateXMLRestrictionInfo(XmlElem block)
{
    if (XmlDoc* doc = projectDocument())
        buildBlock(*doc, block,
                   u"RestrictionCode,RestrictionName,Externals,"
                   u"RestrictionEntitlement(DocumentType,DocumentName,DocumentDate,NaturalPerson,LegalEntity),"
                   u"RestrictionTerm(Permanent,Time(StartDate,ExpirationDate,Duration)),RegistrationDate,"
                   u"RegistrationNumber,Beneficiaries(Beneficiary),Payment(Free)",
                   QStringLiteral("//Beneficiaries/Beneficiary"));
}

void mUgodie::CreateXMLLandParcelInfo(XmlElem block)
{
    XmlDoc* doc = projectDocument();
    if (!doc) return;
    buildBlock(*doc, block,
               u"CadastralCode,LandCode,"
               u"MetricInfo(Area(MeasurementUnit,Size,DeterminationMethod(ExhangeFileCoordinates)),Perimeter,Error,"
               u"Externals)");
    writeXml(block, QStringLiteral("//MetricInfo/Error"), XmlArea::errorText(ML_OhibkaPloshadiUg));
}

XmlElem mUgodie::cXMLelem(XmlElem parent, const QString& name)
{
    XmlDoc* doc = projectDocument();
    return doc ? XmlElementHelpers::cXMLelem(*doc, parent, name) : XmlElem();
}

void mUgodie::CreateXMLNaturalPersonInfo(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLNaturalPersonInfo(*doc, parent);
}

void mUgodie::CreateXMLLegalEntityInfo(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLLegalEntityInfo(*doc, parent);
}

void mUgodie::CreateXMLAdress(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLAdress(*doc, parent);
}

// --- XML metric ---

void mUgodie::CreateXMLBoundary(XmlElem refParent)
{
    if (const auto owner = project()) XmlBoundary::CreateXMLBoundary(*owner, *this, refParent);
}

// --- end XML metric ---
