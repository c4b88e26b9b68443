#include "formats/xml/XmlDocumentationReader.h"

#include "formats/xml/XmlReadContext.h"
#include "model/ModelContext.h"
#include "model/XmlSkeleton.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "model/xml/XmlShapes.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlOps.h"

namespace XmlDocumentationReader {

namespace {

using XmlOps::selectSingle;

const QString kRegistration = QStringLiteral(".//StateActRegistrationInfo");

// The approval values the writer takes from the document's basis: read back into it, a
// saved project does not lose them on its next save. The basis code is the one whose
// description the writer put into "ApprovalDocument".
void readApproval(mDocument& document, XmlElem documentation, const ModelContext& context)
{
    const XmlElem approval = documentation.child("ApprovalInfo");
    if (!approval) return;
    if (const XmlElem date = approval.child("ApprovalDate")) document.PZ_PidstNad2_Data = Init::DateXmlToDots(XmlOps::text(date));
    XmlReadContext::copyText(approval, QStringLiteral("ApprovalNumber"), document.PZ_PidstNad3_NomRih);
    if (const XmlElem basis = approval.child("ApprovalDocument"))
        document.PZ_PidstNad1_Kod = mdlPreobr::GetPidstavaKod(context, XmlOps::text(basis));
}

// Without an approval the file names the basis of the right in the owners' blocks: the
// first owner's first document stands for the document's basis.
void readBasisOfFirstOwner(mDocument& document, const mProj& project)
{
    const auto owner = project.colOwners.Item(1);
    if (!owner) return;
    const auto first = [](const QString& joined) { return joined.section(QLatin1Char('|'), 0, 0); };
    document.PZ_PidstNad1_Kod = first(owner->PZO_PidstNad_KodXML);
    document.PZ_PidstNad2_Data = first(owner->PZO_PidstNad2_Data);
    document.PZ_PidstNad3_NomRih = first(owner->PZO_PidstNad3_NomRih);
}

void readStateActForm(mDocument& document, XmlElem root)
{
    QString& seriesAndNumber = document.GA_DocumNaPravo2_SerNomBl;
    if (const XmlElem series = selectSingle(root, QStringLiteral(".//StateActForm/Series")))
        seriesAndNumber = XmlOps::text(series).trimmed();
    if (const XmlElem number = selectSingle(root, QStringLiteral(".//StateActForm/Number")))
        seriesAndNumber += QLatin1Char(' ') + XmlOps::text(number).trimmed();
}

void readRegistration(mDocument& document, XmlElem root)
{
    XmlReadContext::copyText(root, kRegistration + QStringLiteral("/RegistrationBookNumber"),
                             document.GA_DocumNaPravo3_NomBookReg);
    readStateActForm(document, root);
    XmlReadContext::copyText(root, kRegistration + QStringLiteral("/RegistrationNumber"), document.GA_DocumNaPravo4_RegNom);
    if (const XmlElem date = selectSingle(root, kRegistration + QStringLiteral("/RegistrationDate")))
        document.GA_DocumNaPravo5_DataReg = Init::DateFromXml(XmlOps::text(date));
}

void completeRegistrationPersons(XmlReadContext& ctx)
{
    const XmlElem root = ctx.root();
    const XmlElem persons = selectSingle(root, kRegistration + QStringLiteral("/RegistrationPersonInfo"));
    if (!persons) {
        const XmlElem registration = selectSingle(root, kRegistration);
        if (registration
            && XmlSkeleton::build(ctx.doc(), registration,
                                  u"RegistrationPersonInfo(SignedByName(LastName,FirstName,MiddleName),"
                                  u"SignedByName(LastName,FirstName,MiddleName),SignedByPosition,SignedByPosition,"
                                  u"RegisteredBy(LastName,FirstName,MiddleName),RegisteredByPosition)"))
            ctx.doc().markPlaceholder(registration.last_child());
        return;
    }
    if (!selectSingle(persons, QStringLiteral(".//RegisteredBy"))
        && XmlSkeleton::build(ctx.doc(), persons, u"RegisteredBy(LastName,FirstName,MiddleName)"))
        ctx.doc().markPlaceholder(persons.last_child());
    if (!selectSingle(persons, QStringLiteral(".//RegisteredByPosition"))
        && XmlSkeleton::build(ctx.doc(), persons, u"RegisteredByPosition"))
        ctx.doc().markPlaceholder(persons.last_child());
}

// The entitlement document, delivery person and delivery date of the state act, in
// that order behind one another when they are made here.
void completeDelivery(XmlReadContext& ctx, XmlElem stateAct)
{
    if (!stateAct) return;
    const XmlElem root = ctx.root();
    XmlElem entitlement = selectSingle(root, QStringLiteral(".//EntitlementDocument"));
    XmlElem person = selectSingle(root, QStringLiteral(".//DeliveryPerson"));
    const XmlElem date = selectSingle(root, QStringLiteral(".//DeliveryDate"));
    if (!entitlement) {
        XmlSkeleton::build(ctx.doc(), stateAct, u"EntitlementDocument(Document,DocumentDate,DocumentNumber,ApprovalAuthority)");
        entitlement = stateAct.child("EntitlementDocument");
        ctx.doc().markPlaceholder(entitlement);
    }
    if (!person) {
        person = ctx.create(stateAct, QStringLiteral("DeliveryPerson"));
        XmlShapes::CreateXMLNaturalPersonInfo(ctx.doc(), person);
        if (entitlement) XmlOps::insertBefore(entitlement.parent(), person, entitlement);
    }
    if (!date) {
        const XmlElem created = ctx.create(stateAct, QStringLiteral("DeliveryDate"));
        if (person) XmlOps::insertBefore(person.parent(), created, person);
    }
}

// Where the format has it: right after the documentation type, else at the end.
void addDraftingDate(XmlReadContext& ctx, XmlElem documentation)
{
    const XmlElem created = ctx.create(documentation, QStringLiteral("DraftingDate"));
    const XmlElem type = documentation.child("DocumentationType");
    if (created && type && type.next_sibling() != created)
        XmlOps::insertBefore(documentation, created, type.next_sibling());
}

}  // namespace

void ReadExecutorAndStateAct(XmlReadContext& ctx)
{
    if (!ctx.document) return;
    mDocument& document = *ctx.document;
    const XmlElem root = ctx.root();
    document.TD_TipTechDok4_PIBVikonav =
        XmlReadContext::fullName(root, QStringLiteral("//InfoLandWork/Executor/Executor/ExecutorName"));
    XmlReadContext::copyText(root, QStringLiteral("//InfoLandWork/Executor/CompanyName"), document.TD_TipTechDok3_PidprVikon);
    readRegistration(document, root);
    completeRegistrationPersons(ctx);
    const XmlElem stateAct = selectSingle(root, QStringLiteral(".//StateActInfo"));
    if (stateAct) document.StateActInfo = stateAct;
    completeDelivery(ctx, stateAct);
}

void ReadTechnicalDocumentation(XmlReadContext& ctx)
{
    const XmlElem documentation = ctx.parcelInfo().child("TechnicalDocumentationInfo");
    if (!ctx.document || !documentation) return;
    mDocument& document = *ctx.document;
    document.TechnicalDocumentationInfo = documentation;
    if (!documentation.child("ApprovalActDate")) ctx.create(documentation, QStringLiteral("ApprovalActDate"));
    XmlReadContext::copyText(documentation, QStringLiteral("DocumentationType"), document.TD_TipTechDok1_Tip);
    document.TD_TipTechDok1_Tip = document.TD_TipTechDok1_Tip.trimmed();
    if (const XmlElem drafted = selectSingle(documentation, QStringLiteral("//DraftingDate")))
        document.TD_TipTechDok2_Data = Init::DateFromXml(XmlOps::text(drafted));
    else
        addDraftingDate(ctx, documentation);
    XmlReadContext::copyText(documentation, QStringLiteral("//RegistrationData/BookNumber"), document.FL_RegNomTechDoc);
    if (documentation.child("ApprovalInfo"))
        readApproval(document, documentation, ctx.project().context());
    else
        readBasisOfFirstOwner(document, ctx.project());
}

}  // namespace XmlDocumentationReader
