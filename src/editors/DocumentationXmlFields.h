#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "editors/PersonBlock.h"
#include "platform/xml/XmlDoc.h"

class mDocument;
class mPolygon;
class mProj;

// The delivery person of a state act as the documentation editor shows it: one name
// box, one code box, the passport's series and number in one box.
struct DeliveryValues {
    PersonValues person;  // passport series and number unused: seriesNumber holds both
    QString seriesNumber;
    QString additionalInfo;

    bool operator==(const DeliveryValues&) const = default;
};

// What the documentation editor shows of the technical documentation and the state act
// of a parcel's ParcelInfo, dates as the date boxes take them. The IN4 boxes that the
// exchange file also holds (drafting date, book number, blank, registration number and
// date of issue) are given for writing; reading sets only the registration book number.
struct DocumentationXmlValues {
    // Technical documentation.
    QString documentationType;
    QString draftingDate;  // the IN4 box, dd.mm.yyyy
    QString bookNumber;    // the IN4 registration number
    QString registrationDate;
    QString registrationAuthority;
    QStringList documentList;  // codes, in row order
    QString approvalActDate;
    QString approvalAuthority;
    QString approvalDate;
    QString approvalNumber;
    QString approvalDocument;
    QString expertiseRequired;
    QString expertiseAuthority;
    QString expertOpinion;
    QString expertiseDate;
    QString expertiseNumber;
    // State act.
    QString stateActType;
    QString registrationBookNumber;  // the IN4 box, replaced by the act's own when it has one
    QString sectionNumber;
    QString blankSeriesNumber;  // the IN4 box: series, then number
    QString registrationNumber;  // the IN4 box
    QString issueDate;           // the IN4 box, dd.mm.yyyy
    std::array<QString, 2> signerNames;
    std::array<QString, 2> signerPositions;
    QString registeredBy;
    QString registeredByPosition;
    QString entitlementDocument;
    QString entitlementAuthority;
    QString entitlementNumber;
    QString entitlementDate;
    DeliveryValues delivery;

    bool operator==(const DocumentationXmlValues&) const = default;
};

// The documentation and state-act data of a document, held in the ParcelInfo of its first
// linked parcel; every path is looked up inside that one parcel's block. Reading changes
// only the values whose element exists (the document list gains a row per element).
// Writing sets only elements that exist, except the document list, which is rebuilt in
// place of the old elements, and Expertise, made when the block has none. The expertise
// authority is read under either spelling files carry and made under the schema's.
namespace DocumentationXmlFields {

// The block of the document's first linked parcel (made when it is first needed); none
// without one.
XmlElem blockOf(mProj& project, const mDocument& document);
// That block as far as it has been read or made; none otherwise, so reading makes none.
XmlElem builtBlockOf(const mProj& project, const mDocument& document);

void read(XmlElem block, DocumentationXmlValues& values);
// Of edited values only those that changed; an Expertise is made only for a value of
// its own.
void write(XmlElem block, const Edited<DocumentationXmlValues>& values);

// The delivery person of the block's state act (shared with the copy from an owner).
void readDelivery(XmlElem block, DeliveryValues& values);

}  // namespace DocumentationXmlFields
