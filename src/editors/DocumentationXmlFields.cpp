/*
 * Moves the documentation values of a parcel's block to and from DocumentationXmlValues. read
 * copies the technical documentation, registration, approval, expertise, state act and delivery
 * person fields into the values, and leaves a field as it was when its element is absent. write
 * puts back only the fields that Edited reports as changed, each to its own path, with texts
 * trimmed and dates converted where a Place asks. Missing DocumentList entries, Expertise and
 * DeliveryPerson children are placed in schema order rather than appended. The block comes from
 * the document's first linked parcel through blockOf.
 */
#include "editors/DocumentationXmlFields.h"

#include <optional>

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

// An absent path leaves value untouched, so the caller's earlier content survives.
void copyTrimmed(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = SemXml::text(block, path)) value = found->trimmed();
}

void copyDate(XmlElem block, const QString& path, QString& value)
{
    // As with copyTrimmed, an absent path keeps value, and a found date is converted to the box's
    // form.
    if (const auto found = SemXml::text(block, path)) value = dateForBox(*found);
}

// The box's text, one blank and the part, all trimmed.
QString appended(const QString& box, const QString& part)
{
    // For example, box "A" and part " B " give "A B", while an empty box gives just "B" because of
    // the outer trim.
    return (box + u' ' + part.trimmed()).trimmed();
}

void putDate(XmlElem block, const QString& path, const QString& boxText)
{
    // Box text that does not convert writes nothing, so the stored date stays.
    if (const auto stored = dateForXml(boxText)) SemXml::put(block, path, *stored);
}

QString word(QString text, int n, bool rest = false)
{
    // Callers count words from 0, so word 0 is a series and word 1 a number. The rest flag asks
    // for the word together with all later ones.
    return mdlDopFuction::GetWord(text, n, rest);
}

std::vector<XmlElem> childElements(XmlElem parent)
{
    std::vector<XmlElem> children;
    // Only element nodes count, so text or comments between the parts do not shift their
    // positions.
    for (XmlElem child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

XmlElem expertiseAuthority(XmlElem block)
{
    const XmlElem latin = SemXml::find(block, kExpertise + u'/' + kAuthority);
    // The Latin spelling is tried first, and the Cyrillic one only when it is absent.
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
    // Entries are appended in file order to whatever documentList already held; the list is not
    // cleared first.
    if (documentation)
        for (const XmlElem entry : XmlOps::selectNodes(documentation, kDocumentList)) values.documentList << XmlOps::text(entry);
    copy(block, QStringLiteral("ApprovalInfo/ApprovalAuthority"), values.approvalAuthority);
    copyDate(block, QStringLiteral("ApprovalInfo/ApprovalDate"), values.approvalDate);
    copy(block, QStringLiteral("ApprovalInfo/ApprovalNumber"), values.approvalNumber);
    copy(block, QStringLiteral("ApprovalInfo/ApprovalDocument"), values.approvalDocument);
    copy(block, QStringLiteral("Expertise/ExpertiseRequired"), values.expertiseRequired);
    // Either spelling is read, so files written elsewhere still show their authority.
    if (const XmlElem authority = expertiseAuthority(block)) values.expertiseAuthority = XmlOps::text(authority);
    copy(block, QStringLiteral("Expertise/ExpertOpinion"), values.expertOpinion);
    copyDate(block, QStringLiteral("Expertise/ExpertiseDate"), values.expertiseDate);
    copy(block, QStringLiteral("Expertise/ExpertiseNumber"), values.expertiseNumber);
}

// A signer's name from the first three child elements, by position.
void readSignerName(XmlElem signer, QString& name)
{
    const std::vector<XmlElem> parts = childElements(signer);
    // For children holding "A", "B" and "C", the name becomes "A B C"; a fourth child is ignored.
    for (std::size_t part = 0; part < parts.size() && part < 3; ++part)
        name = part == 0 ? XmlOps::text(parts[part]).trimmed() : appended(name, XmlOps::text(parts[part]));
}

void readSigners(XmlElem stateAct, DocumentationXmlValues& values)
{
    const std::vector<XmlElem> names = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByName"));
    // The ".//" search reaches every descendant in document order, and at most two signers are
    // kept.
    for (std::size_t signer = 0; signer < names.size() && signer < 2; ++signer)
        readSignerName(names[signer], values.signerNames[signer]);
    const std::vector<XmlElem> positions = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByPosition"));
    for (std::size_t signer = 0; signer < positions.size() && signer < 2; ++signer)
        values.signerPositions[signer] = XmlOps::text(positions[signer]).trimmed();
}

void readRegistrar(XmlElem stateAct, DocumentationXmlValues& values)
{
    // The last name comes first, then the first and middle names, each skipped when its element is
    // absent.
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
    // The state act type is looked for only as a direct child of StateActInfo.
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
    // The first child in document order that matches any of the names wins, not the first name in
    // the list.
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
    // The sibling before the first old entry anchors the place, and after the removal its next
    // sibling is where the old list stood.
    const XmlElem before = old.empty() ? XmlElem() : old.front().previous_sibling();
    for (const XmlElem entry : old) XmlOps::remove(entry);
    XmlElem insertion = before ? before.next_sibling() : XmlElem();
    // With no old entries, the new ones go before the first of Expertise, ApprovalInfo or
    // ApprovalActDate present.
    if (old.empty()) insertion = followerOf(documentation, {"Expertise", "ApprovalInfo", "ApprovalActDate"});
    for (const QString& code : codes) {
        const XmlElem made = XmlOps::createElementBeside(documentation, kDocumentList);
        XmlOps::setText(made, code);
        // Each entry is inserted before the same follower, so the codes keep their order.
        insertion ? XmlOps::insertBefore(documentation, made, insertion) : XmlOps::appendChild(documentation, made);
    }
}

// A new Expertise stands where a new parcel's block has it: before ApprovalInfo (before
// ApprovalActDate without one), or last.
void makeExpertise(XmlElem documentation)
{
    const XmlElem made = XmlOps::createElementBeside(documentation, kExpertise);
    // A new Expertise gets all five children empty, using the Latin authority spelling.
    for (const QString& name : {QStringLiteral("ExpertiseRequired"), kAuthority, QStringLiteral("ExpertOpinion"),
                                QStringLiteral("ExpertiseDate"), QStringLiteral("ExpertiseNumber")})
        XmlOps::appendChild(made, XmlOps::createElementBeside(documentation, name));
    const XmlElem follower = followerOf(documentation, {"ApprovalInfo", "ApprovalActDate"});
    follower ? XmlOps::insertBefore(documentation, made, follower) : XmlOps::appendChild(documentation, made);
}

using Changed = Edited<DocumentationXmlValues>;
using V = DocumentationXmlValues;

void writeExpertise(XmlElem block, XmlElem documentation, const Changed& values)
{
    const V& now = values.now;
    // When no expertise field changed, nothing is created or written.
    if (!values.changed(&V::expertiseRequired) && !values.changed(&V::expertiseAuthority) && !values.changed(&V::expertOpinion)
        && !values.changed(&V::expertiseDate) && !values.changed(&V::expertiseNumber))
        return;
    // Expertise is created only when the documentation element exists and the block has none.
    if (documentation && !SemXml::find(block, kExpertise)) makeExpertise(documentation);
    if (values.changed(&V::expertiseRequired))
        SemXml::put(block, QStringLiteral("Expertise/ExpertiseRequired"), now.expertiseRequired);
    // The authority is written only into an element that already exists, in whichever spelling it
    // has.
    if (const XmlElem authority = expertiseAuthority(block); authority && values.changed(&V::expertiseAuthority))
        XmlOps::setText(authority, now.expertiseAuthority.trimmed());
    if (values.changed(&V::expertOpinion)) SemXml::put(block, QStringLiteral("Expertise/ExpertOpinion"), now.expertOpinion);
    if (values.changed(&V::expertiseDate)) putDate(block, QStringLiteral("Expertise/ExpertiseDate"), now.expertiseDate);
    if (values.changed(&V::expertiseNumber))
        SemXml::put(block, QStringLiteral("Expertise/ExpertiseNumber"), now.expertiseNumber.trimmed());
}

// A text of the values at a path, where it changed; dates converted, texts trimmed when
// asked.
struct Place {
    // This is a pointer to the QString member of the values that this place writes.
    QString V::*value;
    const char* path;
    enum { Text, Trimmed, Date } as = Text;
};

void putPlaces(XmlElem base, const Changed& values, std::initializer_list<Place> places)
{
    for (const Place& place : places) {
        // Unchanged fields are skipped, so the stored text is never rewritten with the same
        // content.
        if (!values.changed(place.value)) continue;
        const QString& text = values.now.*place.value;
        const QString path = QString::fromUtf8(place.path);
        // Dates go through putDate, so an unconvertible box leaves the stored date.
        if (place.as == Place::Date)
            putDate(base, path, text);
        else
            SemXml::put(base, path, place.as == Place::Trimmed ? text.trimmed() : text);
    }
}

void writeDocumentation(XmlElem block, const Changed& values)
{
    const XmlElem documentation = SemXml::find(block, kDocumentation);
    // DocumentationType and DraftingDate are written only when a documentation element exists.
    if (documentation)
        putPlaces(documentation, values,
                  {{&V::documentationType, "DocumentationType"}, {&V::draftingDate, "DraftingDate", Place::Date}});
    putPlaces(documentation, values,
              {{&V::bookNumber, "RegistrationData/BookNumber"},
               {&V::registrationDate, "RegistrationData/RegistrationDate", Place::Date},
               {&V::registrationAuthority, "RegistrationData/RegistrationAuthority"}});
    // An edited list replaces every DocumentList entry at once, through writeDocumentList.
    if (documentation && values.changed(&V::documentList)) writeDocumentList(documentation, values.now.documentList);
    putPlaces(documentation, values, {{&V::approvalActDate, "ApprovalActDate", Place::Date}});
    writeExpertise(block, documentation, values);
    putPlaces(block, values,
              {{&V::approvalAuthority, "ApprovalInfo/ApprovalAuthority", Place::Trimmed},
               {&V::approvalDate, "ApprovalInfo/ApprovalDate", Place::Date},
               {&V::approvalNumber, "ApprovalInfo/ApprovalNumber", Place::Trimmed},
               {&V::approvalDocument, "ApprovalInfo/ApprovalDocument", Place::Trimmed}});
}

// The first signer's third part takes every later word too; the second's the third alone.
void writeSigners(XmlElem stateAct, const Changed& values)
{
    const V& now = values.now;
    // Without shown values, every signer counts as changed and is written.
    const auto changed = [&values](const std::array<QString, 2> V::*list, std::size_t signer) {
        return !values.shown || (values.now.*list)[signer] != (values.shown->*list)[signer];
    };
    const std::vector<XmlElem> names = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByName"));
    for (std::size_t signer = 0; signer < names.size() && signer < 2; ++signer) {
        if (!changed(&V::signerNames, signer)) continue;
        const std::vector<XmlElem> parts = childElements(names[signer]);
        for (std::size_t part = 0; part < parts.size() && part < 3; ++part)
            XmlOps::setText(parts[part], word(now.signerNames[signer], int(part), part == 2 && signer == 0));
    }
    const std::vector<XmlElem> positions = XmlOps::selectNodes(stateAct, QStringLiteral(".//SignedByPosition"));
    for (std::size_t signer = 0; signer < positions.size() && signer < 2; ++signer)
        if (changed(&V::signerPositions, signer)) XmlOps::setText(positions[signer], now.signerPositions[signer]);
}

void writeRegistration(XmlElem stateAct, const Changed& values)
{
    if (values.changed(&V::registeredBy)) {
        // All three parts are written on any change, even the empty ones, so no stale first or
        // middle name remains.
        const PersonBlock::NameParts registrar = PersonBlock::splitName(values.now.registeredBy);
        SemXml::put(stateAct, QStringLiteral("RegisteredBy/LastName"), registrar.lastName);
        SemXml::put(stateAct, QStringLiteral("RegisteredBy/FirstName"), registrar.firstName);
        SemXml::put(stateAct, QStringLiteral("RegisteredBy/MiddleName"), registrar.middleName);
    }
    putPlaces(stateAct, values,
              {{&V::registeredByPosition, "RegisteredByPosition"},
               {&V::entitlementDocument, "EntitlementDocument/Document"},
               {&V::entitlementAuthority, "EntitlementDocument/ApprovalAuthority"},
               {&V::entitlementNumber, "EntitlementDocument/DocumentNumber"},
               {&V::entitlementDate, "EntitlementDocument/DocumentDate", Place::Date}});
}

// The person as the blocks hold it: the passport's series and number apart.
PersonValues deliveryPerson(const DeliveryValues& values)
{
    PersonValues person = values.person;
    // For example, "AB 123456" gives series "AB" and number "123456".
    person.passport.series = word(values.seriesNumber, 0);
    person.passport.number = word(values.seriesNumber, 1);
    return person;
}

void writeDelivery(XmlElem stateAct, const Edited<DeliveryValues>& values)
{
    if (!values.any()) return;
    const PersonValues person = deliveryPerson(values.now);
    // The shown values are split the same way, so the series and number compare like for like.
    const std::optional<PersonValues> shown = values.shown ? std::optional(deliveryPerson(*values.shown)) : std::nullopt;
    const Edited<PersonValues> edited(person, shown ? &*shown : nullptr);
    // A natural person is preferred to a legal entity. With neither, no person is written, but the
    // address and additional info still are.
    if (const XmlElem natural = SemXml::find(stateAct, QStringLiteral("DeliveryPerson/NaturalPerson")))
        PersonBlock::writeNaturalPerson(natural, edited);
    else if (const XmlElem entity = SemXml::find(stateAct, QStringLiteral("DeliveryPerson/LegalEntity")))
        PersonBlock::writeLegalEntity(entity, edited);
    const XmlElem delivery = SemXml::find(stateAct, kDelivery);
    if (!delivery) return;
    if (const XmlElem address = SemXml::find(delivery, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, edited.part(&PersonValues::address));
    if (values.changed(&DeliveryValues::additionalInfo))
        SemXml::put(delivery, QStringLiteral("AdditionalInfoBlock/AdditionalInfo"), values.now.additionalInfo);
}

void writeStateAct(XmlElem block, const Changed& values)
{
    const XmlElem stateAct = SemXml::find(block, kStateAct);
    if (!stateAct) return;
    const V& now = values.now;
    if (const XmlElem type = stateAct.child("StateActType"); type && values.changed(&V::stateActType))
        XmlOps::setText(type, now.stateActType);
    putPlaces(stateAct, values,
              {{&V::registrationBookNumber, "StateActRegistrationInfo/RegistrationBookNumber"},
               {&V::sectionNumber, "StateActRegistrationInfo/SectionNumber"}});
    writeSigners(stateAct, values);
    writeRegistration(stateAct, values);
    if (values.changed(&V::blankSeriesNumber)) {
        const QString blank = now.blankSeriesNumber.trimmed();
        // For example, "AA 000" stores number "000" and series "AA"; the text is trimmed first.
        SemXml::put(stateAct, QStringLiteral("StateActForm/Number"), word(blank, 1));
        SemXml::put(stateAct, QStringLiteral("StateActForm/Series"), word(blank, 0));
    }
    // sectionNumber also goes to StateActForm, and issueDate goes both to the registration date
    // and to DeliveryDate.
    putPlaces(stateAct, values,
              {{&V::sectionNumber, "StateActForm/SectionNumber"},
               {&V::registrationNumber, "StateActRegistrationInfo/RegistrationNumber"},
               {&V::issueDate, "StateActRegistrationInfo/RegistrationDate", Place::Date},
               {&V::issueDate, "DeliveryDate", Place::Date}});
    // The delivery part is written last, using its own changed and shown values.
    writeDelivery(stateAct, values.part(&V::delivery));
}

}  // namespace

XmlElem blockOf(mProj& project, const mDocument& document)
{
    // Only the document's first linked parcel is used; without one, the block is null.
    const std::shared_ptr<mPolygon> parcel = project.colPolygons.Item(document.LinkPolygon.Item(1));
    return parcel ? ParcelInfoFields::blockOf(*parcel) : XmlElem();
}

XmlElem builtBlockOf(const mProj& project, const mDocument& document)
{
    const std::shared_ptr<mPolygon> parcel = project.colPolygons.Item(document.LinkPolygon.Item(1));
    return parcel ? parcel->builtParcelInfo() : XmlElem();
}

void read(XmlElem block, DocumentationXmlValues& values)
{
    // A null block leaves the values unchanged.
    if (!block) return;
    readDocumentation(block, values);
    readStateAct(block, values);
    readDelivery(block, values.delivery);
}

void write(XmlElem block, const Edited<DocumentationXmlValues>& values)
{
    // Nothing is written when no field changed.
    if (!block || !values.any()) return;
    writeDocumentation(block, values);
    writeStateAct(block, values);
}

void readDelivery(XmlElem block, DeliveryValues& values)
{
    const XmlElem stateAct = SemXml::find(block, kStateAct);
    const XmlElem delivery = SemXml::find(stateAct, kDelivery);
    if (!delivery) return;
    // The combined text seeds the series and the number is cleared, so a block with no passport
    // keeps the box text as it was.
    values.person.passport.series = values.seriesNumber;
    values.person.passport.number.clear();
    if (const XmlElem natural = SemXml::find(delivery, QStringLiteral("NaturalPerson")))
        PersonBlock::readNaturalPerson(natural, values.person);
    else if (const XmlElem entity = SemXml::find(delivery, QStringLiteral("LegalEntity")))
        PersonBlock::readLegalEntity(entity, values.person);
    values.person.code = values.person.code.trimmed();
    // The parts read are joined again, so series "AB" and number "123" give "AB 123".
    values.seriesNumber = appended(values.person.passport.series, values.person.passport.number);
    if (const XmlElem address = SemXml::find(delivery, QStringLiteral("Address")))
        PersonBlock::readAddress(address, values.person.address);
    // The additional info is read from the delivery element itself, not from the person.
    copy(delivery, QStringLiteral("AdditionalInfoBlock/AdditionalInfo"), values.additionalInfo);
}

}  // namespace DocumentationXmlFields
