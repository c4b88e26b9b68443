#include "editors/DocumentationXmlFields.h"

#include "editors/ParcelInfoFields.h"
#include "editors/SemXml.h"
#include "model/mDocument.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/mdlDopFuction.h"
#include "platform/xml/XmlOps.h"

namespace DocumentationXmlFields {

namespace {

using PersonBlock::dateForBox;
using PersonBlock::dateForXml;

const QString kDocumentation = QStringLiteral("TechnicalDocumentationInfo");
const QString kDocumentList = QStringLiteral("DocumentList");
const QString kExpertise = QStringLiteral("Expertise");
const QString kAuthority = QStringLiteral("ExpertiseAuthority");
// The spelling with a Cyrillic capital А that files written elsewhere carry.
const QString kAuthorityCyrillic = QStringLiteral("Expertise\u0410uthority");
const QString kStateAct = QStringLiteral("StateActInfo");
const QString kDelivery = QStringLiteral("DeliveryPerson");

using SemXml::copy;

void copyTrimmed(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = SemXml::text(block, path)) value = found->trimmed();
}

void copyDate(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = SemXml::text(block, path)) value = dateForBox(*found);
}

// The box's text, one blank and the part, all trimmed.
QString appended(const QString& box, const QString& part)
{
    return (box + u' ' + part.trimmed()).trimmed();
}

void putDate(XmlElem block, const QString& path, const QString& boxText)
{
    if (const auto stored = dateForXml(boxText)) SemXml::put(block, path, *stored);
}

QString word(QString text, int n, bool rest = false)
{
    return mdlDopFuction::GetWord(text, n, rest);
}

std::vector<XmlElem> childElements(XmlElem parent)
{
    std::vector<XmlElem> children;
    for (XmlElem child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

XmlElem expertiseAuthority(XmlElem block)
{
    const XmlElem latin = SemXml::find(block, kExpertise + u'/' + kAuthority);
    return latin ? latin : SemXml::find(block, kExpertise + u'/' + kAuthorityCyrillic);
}

// --- Reading ----------------------------------------------------------------------------

void readDocumentation(XmlElem block, DocumentationXmlValues& values)
{
    const XmlElem documentation = SemXml::find(block, kDocumentation);
    copy(documentation, QStringLiteral("DocumentationType"), values.documentationType);
    copyDate(documentation, QStringLiteral("ApprovalActDate"), values.approvalActDate);
    copyDate(block, QStringLiteral("RegistrationData/RegistrationDate"), values.registrationDate);
    copy(block, QStringLiteral("RegistrationData/RegistrationAuthority"), values.registrationAuthority);
    if (documentation)
        for (const XmlElem entry : XmlOps::selectNodes(documentation, kDocumentList)) values.documentList << XmlOps::text(entry);
    copy(block, QStringLiteral("ApprovalInfo/ApprovalAuthority"), values.approvalAuthority);
    copyDate(block, QStringLiteral("ApprovalInfo/ApprovalDate"), values.approvalDate);
    copy(block, QStringLiteral("ApprovalInfo/ApprovalNumber"), values.approvalNumber);
    copy(block, QStringLiteral("ApprovalInfo/ApprovalDocument"), values.approvalDocument);
    copy(block, QStringLiteral("Expertise/ExpertiseRequired"), values.expertiseRequired);
    if (const XmlElem authority = expertiseAuthority(block)) values.expertiseAuthority = XmlOps::text(authority);
    copy(block, QStringLiteral("Expertise/ExpertOpinion"), values.expertOpinion);
    copyDate(block, QStringLiteral("Expertise/ExpertiseDate"), values.expertiseDate);
    copy(block, QStringLiteral("Expertise/ExpertiseNumber"), values.expertiseNumber);
}

// A signer's name from the first three child elements, by position.
void readSignerName(XmlElem signer, QString& name)
{
    const std::vector<XmlElem> parts = childElements(signer);
    for (std::size_t part = 0; part < parts.size() && part < 3; ++part)
        name = part == 0 ? XmlOps::text(parts[part]).trimmed() : appended(name, XmlOps::text(parts[part]));
}

void readSigners(XmlElem stateAct, DocumentationXmlValues& values)
{
    const std::vector<XmlElem> names = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByName"));
    for (std::size_t signer = 0; signer < names.size() && signer < 2; ++signer)
        readSignerName(names[signer], values.signerNames[signer]);
    const std::vector<XmlElem> positions = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByPosition"));
    for (std::size_t signer = 0; signer < positions.size() && signer < 2; ++signer)
        values.signerPositions[signer] = XmlOps::text(positions[signer]).trimmed();
}

void readRegistrar(XmlElem stateAct, DocumentationXmlValues& values)
{
    copyTrimmed(stateAct, QStringLiteral("RegisteredBy/LastName"), values.registeredBy);
    for (const char* part : {"RegisteredBy/FirstName", "RegisteredBy/MiddleName"})
        if (const auto found = SemXml::text(stateAct, QLatin1String(part)))
            values.registeredBy = appended(values.registeredBy, *found);
    copyTrimmed(stateAct, QStringLiteral("RegisteredByPosition"), values.registeredByPosition);
}

void readStateAct(XmlElem block, DocumentationXmlValues& values)
{
    const XmlElem stateAct = SemXml::find(block, kStateAct);
    if (!stateAct) return;
    if (const XmlElem type = stateAct.child("StateActType")) values.stateActType = XmlOps::text(type);
    copy(stateAct, QStringLiteral("StateActRegistrationInfo/RegistrationBookNumber"), values.registrationBookNumber);
    copy(stateAct, QStringLiteral("StateActRegistrationInfo/SectionNumber"), values.sectionNumber);
    readSigners(stateAct, values);
    readRegistrar(stateAct, values);
    copy(stateAct, QStringLiteral("EntitlementDocument/Document"), values.entitlementDocument);
    copy(stateAct, QStringLiteral("EntitlementDocument/ApprovalAuthority"), values.entitlementAuthority);
    copy(stateAct, QStringLiteral("EntitlementDocument/DocumentNumber"), values.entitlementNumber);
    copyDate(stateAct, QStringLiteral("EntitlementDocument/DocumentDate"), values.entitlementDate);
}

// --- Writing ----------------------------------------------------------------------------

// The first of the children that the schema puts after the named one; none when the
// element has none of them, so that a new child goes last.
XmlElem followerOf(XmlElem documentation, std::initializer_list<const char*> followers)
{
    for (XmlElem child = documentation.first_child(); child; child = child.next_sibling())
        for (const char* name : followers)
            if (QLatin1String(child.name()) == QLatin1String(name)) return child;
    return {};
}

// The rows take the place of the old elements. Without old ones they go where the schema
// has them, not at the end, where the file would no longer pass a schema check.
void writeDocumentList(XmlElem documentation, const QStringList& codes)
{
    const std::vector<XmlElem> old = XmlOps::selectNodes(documentation, kDocumentList);
    const XmlElem before = old.empty() ? XmlElem() : old.front().previous_sibling();
    for (const XmlElem entry : old) XmlOps::remove(entry);
    XmlElem insertion = before ? before.next_sibling() : XmlElem();
    if (old.empty()) insertion = followerOf(documentation, {"Expertise", "ApprovalInfo", "ApprovalActDate"});
    for (const QString& code : codes) {
        const XmlElem made = XmlOps::createElementBeside(documentation, kDocumentList);
        XmlOps::setText(made, code);
        insertion ? XmlOps::insertBefore(documentation, made, insertion) : XmlOps::appendChild(documentation, made);
    }
}

// A new Expertise stands where a new parcel's block has it: before ApprovalInfo (before
// ApprovalActDate without one), or last.
void makeExpertise(XmlElem documentation)
{
    const XmlElem made = XmlOps::createElementBeside(documentation, kExpertise);
    for (const QString& name : {QStringLiteral("ExpertiseRequired"), kAuthority, QStringLiteral("ExpertOpinion"),
                                QStringLiteral("ExpertiseDate"), QStringLiteral("ExpertiseNumber")})
        XmlOps::appendChild(made, XmlOps::createElementBeside(documentation, name));
    const XmlElem follower = followerOf(documentation, {"ApprovalInfo", "ApprovalActDate"});
    follower ? XmlOps::insertBefore(documentation, made, follower) : XmlOps::appendChild(documentation, made);
}

void writeExpertise(XmlElem block, XmlElem documentation, const DocumentationXmlValues& values)
{
    if (documentation && !SemXml::find(block, kExpertise)) makeExpertise(documentation);
    SemXml::put(block, QStringLiteral("Expertise/ExpertiseRequired"), values.expertiseRequired);
    if (const XmlElem authority = expertiseAuthority(block)) XmlOps::setText(authority, values.expertiseAuthority.trimmed());
    SemXml::put(block, QStringLiteral("Expertise/ExpertOpinion"), values.expertOpinion);
    putDate(block, QStringLiteral("Expertise/ExpertiseDate"), values.expertiseDate);
    SemXml::put(block, QStringLiteral("Expertise/ExpertiseNumber"), values.expertiseNumber.trimmed());
}

void writeDocumentation(XmlElem block, const DocumentationXmlValues& values)
{
    const XmlElem documentation = SemXml::find(block, kDocumentation);
    if (documentation) {
        SemXml::put(documentation, QStringLiteral("DocumentationType"), values.documentationType);
        putDate(documentation, QStringLiteral("DraftingDate"), values.draftingDate);
    }
    SemXml::put(documentation, QStringLiteral("RegistrationData/BookNumber"), values.bookNumber);
    putDate(documentation, QStringLiteral("RegistrationData/RegistrationDate"), values.registrationDate);
    SemXml::put(documentation, QStringLiteral("RegistrationData/RegistrationAuthority"), values.registrationAuthority);
    if (documentation) writeDocumentList(documentation, values.documentList);
    putDate(documentation, QStringLiteral("ApprovalActDate"), values.approvalActDate);
    writeExpertise(block, documentation, values);
    SemXml::put(block, QStringLiteral("ApprovalInfo/ApprovalAuthority"), values.approvalAuthority.trimmed());
    putDate(block, QStringLiteral("ApprovalInfo/ApprovalDate"), values.approvalDate);
    SemXml::put(block, QStringLiteral("ApprovalInfo/ApprovalNumber"), values.approvalNumber.trimmed());
    SemXml::put(block, QStringLiteral("ApprovalInfo/ApprovalDocument"), values.approvalDocument.trimmed());
}

// The first signer's third part takes every later word too; the second's the third alone.
void writeSigners(XmlElem stateAct, const DocumentationXmlValues& values)
{
    const std::vector<XmlElem> names = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByName"));
    for (std::size_t signer = 0; signer < names.size() && signer < 2; ++signer) {
        const std::vector<XmlElem> parts = childElements(names[signer]);
        for (std::size_t part = 0; part < parts.size() && part < 3; ++part)
            XmlOps::setText(parts[part], word(values.signerNames[signer], int(part), part == 2 && signer == 0));
    }
    const std::vector<XmlElem> positions = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByPosition"));
    for (std::size_t signer = 0; signer < positions.size() && signer < 2; ++signer)
        XmlOps::setText(positions[signer], values.signerPositions[signer]);
}

void writeRegistration(XmlElem stateAct, const DocumentationXmlValues& values)
{
    const PersonBlock::NameParts registrar = PersonBlock::splitName(values.registeredBy);
    SemXml::put(stateAct, QStringLiteral("RegisteredBy/LastName"), registrar.lastName);
    SemXml::put(stateAct, QStringLiteral("RegisteredBy/FirstName"), registrar.firstName);
    SemXml::put(stateAct, QStringLiteral("RegisteredBy/MiddleName"), registrar.middleName);
    SemXml::put(stateAct, QStringLiteral("RegisteredByPosition"), values.registeredByPosition);
    SemXml::put(stateAct, QStringLiteral("EntitlementDocument/Document"), values.entitlementDocument);
    SemXml::put(stateAct, QStringLiteral("EntitlementDocument/ApprovalAuthority"), values.entitlementAuthority);
    SemXml::put(stateAct, QStringLiteral("EntitlementDocument/DocumentNumber"), values.entitlementNumber);
    putDate(stateAct, QStringLiteral("EntitlementDocument/DocumentDate"), values.entitlementDate);
}

void writeDelivery(XmlElem stateAct, const DeliveryValues& values)
{
    PersonValues person = values.person;
    person.passport.series = word(values.seriesNumber, 0);
    person.passport.number = word(values.seriesNumber, 1);
    if (const XmlElem natural = SemXml::find(stateAct, QStringLiteral("DeliveryPerson/NaturalPerson")))
        PersonBlock::writeNaturalPerson(natural, person);
    else if (const XmlElem entity = SemXml::find(stateAct, QStringLiteral("DeliveryPerson/LegalEntity")))
        PersonBlock::writeLegalEntity(entity, person);
    const XmlElem delivery = SemXml::find(stateAct, kDelivery);
    if (!delivery) return;
    if (const XmlElem address = SemXml::find(delivery, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, person.address);
    SemXml::put(delivery, QStringLiteral("AdditionalInfoBlock/AdditionalInfo"), values.additionalInfo);
}

void writeStateAct(XmlElem block, const DocumentationXmlValues& values)
{
    const XmlElem stateAct = SemXml::find(block, kStateAct);
    if (!stateAct) return;
    if (const XmlElem type = stateAct.child("StateActType")) XmlOps::setText(type, values.stateActType);
    SemXml::put(stateAct, QStringLiteral("StateActRegistrationInfo/RegistrationBookNumber"), values.registrationBookNumber);
    SemXml::put(stateAct, QStringLiteral("StateActRegistrationInfo/SectionNumber"), values.sectionNumber);
    writeSigners(stateAct, values);
    writeRegistration(stateAct, values);
    const QString blank = values.blankSeriesNumber.trimmed();
    SemXml::put(stateAct, QStringLiteral("StateActForm/Number"), word(blank, 1));
    SemXml::put(stateAct, QStringLiteral("StateActForm/SectionNumber"), values.sectionNumber);
    SemXml::put(stateAct, QStringLiteral("StateActForm/Series"), word(blank, 0));
    SemXml::put(stateAct, QStringLiteral("StateActRegistrationInfo/RegistrationNumber"), values.registrationNumber);
    putDate(stateAct, QStringLiteral("StateActRegistrationInfo/RegistrationDate"), values.issueDate);
    putDate(stateAct, QStringLiteral("DeliveryDate"), values.issueDate);
    writeDelivery(stateAct, values.delivery);
}

}  // namespace

XmlElem blockOf(mProj& project, const mDocument& document)
{
    const std::shared_ptr<mPolygon> parcel = project.colPolygons.Item(document.LinkPolygon.Item(1));
    return parcel ? ParcelInfoFields::blockOf(*parcel) : XmlElem();
}

void fillDraftingDate(XmlElem block, const QString& draftingDate)
{
    const XmlElem drafted = SemXml::find(block, kDocumentation + QStringLiteral("/DraftingDate"));
    if (!drafted || !XmlOps::text(drafted).trimmed().isEmpty()) return;
    if (const auto stored = dateForXml(draftingDate)) XmlOps::setText(drafted, *stored);
}

void read(XmlElem block, DocumentationXmlValues& values)
{
    if (!block) return;
    readDocumentation(block, values);
    readStateAct(block, values);
    readDelivery(block, values.delivery);
}

void write(XmlElem block, const DocumentationXmlValues& values)
{
    if (!block) return;
    writeDocumentation(block, values);
    writeStateAct(block, values);
}

void readDelivery(XmlElem block, DeliveryValues& values)
{
    const XmlElem stateAct = SemXml::find(block, kStateAct);
    const XmlElem delivery = SemXml::find(stateAct, kDelivery);
    if (!delivery) return;
    values.person.passport.series = values.seriesNumber;
    values.person.passport.number.clear();
    if (const XmlElem natural = SemXml::find(delivery, QStringLiteral("NaturalPerson")))
        PersonBlock::readNaturalPerson(natural, values.person);
    else if (const XmlElem entity = SemXml::find(delivery, QStringLiteral("LegalEntity")))
        PersonBlock::readLegalEntity(entity, values.person);
    values.person.code = values.person.code.trimmed();
    values.seriesNumber = appended(values.person.passport.series, values.person.passport.number);
    if (const XmlElem address = SemXml::find(delivery, QStringLiteral("Address")))
        PersonBlock::readAddress(address, values.person.address);
    copy(delivery, QStringLiteral("AdditionalInfoBlock/AdditionalInfo"), values.additionalInfo);
}

}  // namespace DocumentationXmlFields
