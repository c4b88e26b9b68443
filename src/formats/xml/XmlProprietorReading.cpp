// Owners: every "ProprietorInfo" of the file, repeats of one proprietor joined first.
#include <QStringList>

#include "formats/xml/LegalModeLookup.h"
#include "formats/xml/ProprietorMerge.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "model/xml/XmlShare.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlOps.h"

namespace XmlReadParts {

namespace {

using XmlOps::selectSingle;

const QString kNaturalPerson = QStringLiteral("Authentication/NaturalPerson");
const QString kLegalEntity = QStringLiteral("Authentication/LegalEntity");

// The text of the element at path; the empty text when there is none.
QString textAt(XmlElem context, const QString& path)
{
    return XmlOps::text(selectSingle(context, path));
}

// Moves each named child of parent, in the order given, in front of its first child.
void moveToFront(XmlElem parent, const QStringList& names)
{
    for (const QString& name : names)
        if (const XmlElem child = selectSingle(parent, QStringLiteral("./") + name))
            XmlOps::insertBefore(parent, child, parent.first_child());
}

// The grounds of one acquisition document: one entry of each of the owner's lists.
struct Grounds {
    QStringList kinds, dates, numbers, blanks, authorities;

    void add(XmlElem justification, const QString& blank)
    {
        kinds.append(textAt(justification, QStringLiteral("./Document")));
        // The model holds dates as the editors and the IN4 file write them, so that a
        // read file saved again keeps them.
        dates.append(Init::DateXmlToDots(textAt(justification, QStringLiteral("./DocumentDate")).trimmed()));
        numbers.append(textAt(justification, QStringLiteral("./DocumentNumber")));
        blanks.append(blank);
        authorities.append(textAt(justification, QStringLiteral("./ApprovalAuthority")));
    }

    void storeIn(mOwner& owner) const
    {
        const QChar bar(u'|');
        owner.PZO_PidstNad_KodXML = kinds.join(bar);
        owner.PZO_PidstNad2_Data = dates.join(bar);
        owner.PZO_PidstNad3_NomRih = numbers.join(bar);
        owner.PZO_PidstNad4_NomBl = blanks.join(bar);
        owner.PZO_Dop = authorities.join(bar);
    }
};

// The form number of a document is not in the file: "-" stands for it, but for a
// person's first document, which the IN4 record carries without one.
const QString kNoBlankNumber = QStringLiteral("-");

void readAddress(XmlReadContext& ctx, mOwner& owner, XmlElem info, const QString& partyPath, bool addZip)
{
    const QString path = partyPath + QStringLiteral("/Address/");
    XmlReadContext::copyText(info, path + QStringLiteral("Country"), owner.AU_AdressVlasn1_KodStrani);
    if (!XmlReadContext::copyText(info, path + QStringLiteral("ZIP"), owner.AU_AdressVlasn2_Index) && addZip) {
        if (const XmlElem address = selectSingle(info, partyPath + QStringLiteral("/Address"))) {
            const XmlElem zip = ctx.create(address, QStringLiteral("ZIP"));
            const XmlElem second = address.first_child().next_sibling();
            if (second && second != zip) XmlOps::insertBefore(address, zip, second);
            owner.AU_AdressVlasn2_Index.clear();
        }
    }
    QString place;
    if (XmlReadContext::copyText(info, path + QStringLiteral("Region"), place)) owner.setOblastAsWritten(place);
    if (XmlReadContext::copyText(info, path + QStringLiteral("District"), place)) owner.setRaionAsWritten(place);
    XmlReadContext::copyText(info, path + QStringLiteral("Settlement"), owner.AU_AdressVlasn51_SeloNazva);
    XmlReadContext::copyText(info, path + QStringLiteral("Street"), owner.AU_AdressVlasn61_PrNazva);
    XmlReadContext::copyText(info, path + QStringLiteral("Building"), owner.AU_AdressVlasn7_NomBud);
    XmlReadContext::copyText(info, path + QStringLiteral("Block"), owner.AU_AdressVlasn8_NomKorp);
    XmlReadContext::copyText(info, path + QStringLiteral("BuildingUnit"), owner.AU_AdressVlasn9_NomKv);
}

// The share: a percentage, or numerator "/" denominator. A person without one gets an
// empty "ParcelPart" with "Percent" at the head of the block.
void readShare(XmlReadContext& ctx, mOwner& owner, XmlElem info, bool addMissing)
{
    const XmlElem part = selectSingle(info, QStringLiteral("ParcelPart"));
    if (!part) {
        if (!addMissing) return;
        const XmlElem created = ctx.create(info, QStringLiteral("ParcelPart"));
        ctx.create(created, QStringLiteral("Percent"));
        XmlOps::insertBefore(info, created, info.first_child());
        return;
    }
    if (part.child("Percent") || part.child("Part")) owner.VP_PravVlasnDola = XmlShare::read(part);
}

void readPassport(XmlReadContext& ctx, mOwner& owner, XmlElem info)
{
    const XmlElem passport = selectSingle(info, kNaturalPerson + QStringLiteral("/Passport"));
    if (!passport) return;
    const auto field = [&](const char* name) {
        XmlElem element = selectSingle(passport, QStringLiteral("./") + QLatin1String(name));
        if (!element) element = ctx.create(passport, QLatin1String(name));
        return XmlOps::text(element);
    };
    const QString series = field("PassportSeries");
    const QString number = field("PassportNumber");
    // No series and no number is no passport: a lone blank would not come back from a
    // save as it went in.
    if (!series.isEmpty() || !number.isEmpty()) owner.PP_Pasport3_SeriaNom = series + QLatin1Char(' ') + number;
    // A type the dictionary does not know is kept as the file names it.
    const QString type = field("DocumentType").trimmed();
    const QString code = mdlPreobr::GetTipPasportKod(ctx.project().context(), type);
    owner.PP_Pasport2_TipDoc = code.isEmpty() ? type : code;
    field("IssuanceAuthority");
    field("PassportIssuedDate");
    moveToFront(passport, {QStringLiteral("PassportSeries"), QStringLiteral("IssuanceAuthority"),
                           QStringLiteral("PassportIssuedDate"), QStringLiteral("PassportNumber"),
                           QStringLiteral("DocumentType")});
}

// A person's documents are the block's own justifications, completed and put in order;
// a person without any gets one empty justification.
void readPersonGrounds(XmlReadContext& ctx, mOwner& owner, XmlElem info)
{
    if (!selectSingle(info, QStringLiteral(".//PropertyAcquisitionJustification"))) {
        const XmlElem created = ctx.create(info, QStringLiteral("PropertyAcquisitionJustification"));
        for (const char* name : {"Document", "DocumentDate", "DocumentNumber", "ApprovalAuthority"})
            ctx.create(created, QLatin1String(name));
        return;
    }
    const QStringList parts{QStringLiteral("Document"), QStringLiteral("DocumentDate"), QStringLiteral("DocumentNumber"),
                            QStringLiteral("ApprovalAuthority")};
    Grounds grounds;
    const auto entries = XmlOps::selectNodes(info, QStringLiteral("./PropertyAcquisitionJustification"));
    if (entries.empty()) return;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const XmlElem entry = entries[k];
        for (const QString& name : parts)
            if (!selectSingle(entry, QStringLiteral("./") + name)) ctx.create(entry, name);
        grounds.add(entry, k == 0 ? QString() : kNoBlankNumber);
        moveToFront(entry, {parts[3], parts[2], parts[1], parts[0]});
    }
    grounds.storeIn(owner);
}

void readNaturalPerson(XmlReadContext& ctx, mOwner& owner, XmlElem info)
{
    const XmlElem person = selectSingle(info, kNaturalPerson);
    // Inner blanks stay: a missing first name leaves two, so the name splits back into
    // its three places.
    owner.NM_PibVlasn = XmlReadContext::fullName(info, kNaturalPerson + QStringLiteral("/FullName"));
    if (!XmlReadContext::copyText(info, kNaturalPerson + QStringLiteral("/TaxNumber"), owner.KF_INKfizOsobi)) {
        const XmlElem tax = ctx.create(person, QStringLiteral("TaxNumber"));
        if (const XmlElem passport = selectSingle(info, kNaturalPerson + QStringLiteral("/Passport")))
            XmlOps::insertBefore(person, tax, passport);
    }
    readAddress(ctx, owner, info, kNaturalPerson, true);
    XmlReadContext::copyText(info, kNaturalPerson + QStringLiteral("/Citizenship"), owner.PP_Pasport1_KodStrani);
    readPassport(ctx, owner, info);
    readShare(ctx, owner, info, true);
    XmlReadContext::copyText(info, QStringLiteral("ProprietorCode"), owner.KZ_KodVlasnF6Zem);
    readPersonGrounds(ctx, owner, info);
}

// An entity without "EDRPOU" gets an empty one, before its address when it has one.
void addEdrpou(XmlReadContext& ctx, XmlElem info)
{
    const XmlElem entity = selectSingle(info, QStringLiteral("//LegalEntity"));
    if (!entity) return;
    const XmlElem code = ctx.create(entity, QStringLiteral("EDRPOU"));
    if (const XmlElem address = selectSingle(info, QStringLiteral("//LegalEntity/Address")))
        XmlOps::insertBefore(address.parent(), code, address);
}

void readLegalEntity(XmlReadContext& ctx, mOwner& owner, XmlElem info)
{
    XmlReadContext::copyText(info, QStringLiteral("//LegalEntity/Name"), owner.NM_PibVlasn);
    if (!XmlReadContext::copyText(info, QStringLiteral("//LegalEntity/EDRPOU"), owner.KU_INKUredOsobi))
        addEdrpou(ctx, info);
    readAddress(ctx, owner, info, kLegalEntity, false);
    readShare(ctx, owner, info, false);
    XmlReadContext::copyText(info, QStringLiteral("ProprietorCode"), owner.KZ_KodVlasnF6Zem);
    // An entity's documents may lie at any depth; each gives an entry, missing parts
    // empty, so that the lists stay aligned.
    Grounds grounds;
    const auto entries = XmlOps::selectNodes(info, QStringLiteral(".//PropertyAcquisitionJustification"));
    if (entries.empty()) return;
    for (const XmlElem& entry : entries) grounds.add(entry, kNoBlankNumber);
    grounds.storeIn(owner);
}

// The owner's payment privilege: its first registration gives the kind and the date the
// privilege began (further ones stay in the block as they are).
void readPrivilege(mOwner& owner, XmlElem info)
{
    const XmlElem registration = selectSingle(info, QStringLiteral("Privilege/RegistrationInfo"));
    if (!registration) return;
    owner.EV_PilgiOpl1_Tip = textAt(registration, QStringLiteral("RegName"));
    owner.EV_PilgiOpl6_DataBegin = Init::DateXmlToDots(textAt(registration, QStringLiteral("RegistrationDate")).trimmed());
}

void readProprietor(XmlReadContext& ctx, XmlElem info, XmlElem legalMode)
{
    mProj& project = ctx.project();
    const auto owner = project.colOwners.Add();
    owner->Linked = true;
    if (ctx.document) {
        owner->LinkDoc = ctx.document->Doc_ID;
        ctx.document->LinkOwner.TryAdd(owner->Vl_ID, owner->Vl_ID);
    }
    // The file's blocks are the owner's; the owner never needs ones of its own.
    owner->setProprietorInfo(info);
    owner->setLegalModeInfo(legalMode);
    XmlOps::detach(info);
    if (selectSingle(info, kNaturalPerson))
        readNaturalPerson(ctx, *owner, info);
    else
        readLegalEntity(ctx, *owner, info);
    readPrivilege(*owner, info);
}

}  // namespace

void ReadProprietors(XmlReadContext& ctx)
{
    ProprietorMerge::ProprietorTestCompare(XmlOps::selectNodes(ctx.root(), QStringLiteral("//ProprietorInfo")));
    const std::vector<XmlElem> proprietors = XmlOps::selectNodes(ctx.root(), QStringLiteral("//ProprietorInfo"));
    LegalModeLookup legalModes(ctx.root(), proprietors);
    for (std::size_t i = 0; i < proprietors.size(); ++i) readProprietor(ctx, proprietors[i], legalModes.forOwner(i));
}

}  // namespace XmlReadParts
