#include "editors/TenancyFields.h"

#include "editors/LandUseXml.h"
#include "editors/SemXml.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace TenancyFields {

namespace {

using LandUseXml::copyDate;
using LandUseXml::putDate;
using LandUseXml::copyText;

const QString kRegionWord = QStringLiteral("область");
const QString kDistrictWord = QStringLiteral("район");
const QString kCity = QStringLiteral("м.");

// The names that differ between the two blocks.
struct Shape {
    XmlElem (mUgodie::*block)();
    QString holder;
    QString term;
    QString duration;
};

Shape shapeOf(Tenancy kind)
{
    if (kind == Tenancy::Lease)
        return {&mUgodie::LeaseInfo, QStringLiteral("Leasee"), QStringLiteral("LeaseTerm"), QStringLiteral("LeaseDuration")};
    return {&mUgodie::SubleaseInfo, QStringLiteral("Subleasees/Subleasee"), QStringLiteral("SubleaseTerm"),
            QStringLiteral("SubleaseDuration")};
}

const QString kDecision = QStringLiteral("ExecutivePowerDecision/");

// The name and code of the tenant are the IN4 page's: only the passport is read.
void readTenant(XmlElem block, const Shape& shape, TenancyValues& values)
{
    PersonValues read = values.tenant;
    const XmlElem holder = SemXml::find(block, shape.holder);
    if (const auto chosen = LandUseXml::readChoice(holder ? holder : block, read)) values.legalEntity = chosen;
    if (SemXml::find(block, QStringLiteral("NaturalPerson"))) values.tenant.passport = read.passport;
    if (const XmlElem address = SemXml::find(block, QStringLiteral("Address")))
        PersonBlock::readAddress(address, values.tenant.address);
}

void writeAddress(XmlElem block, const AddressValues& address)
{
    const XmlElem found = SemXml::find(block, QStringLiteral("Address"));
    if (!found) return;
    PersonBlock::writeAddress(found, address);
    SemXml::put(found, QStringLiteral("Region"), placeStored(address.region, kRegionWord));
    SemXml::put(found, QStringLiteral("District"), placeStored(address.district, kDistrictWord));
}

// The term follows Area; without an Area it has no place and its values are dropped.
XmlElem term(mUgodie& landUse, XmlElem block, const Shape& shape)
{
    if (const XmlElem found = SemXml::find(block, shape.term)) return found;
    const XmlElem area = SemXml::find(block, QStringLiteral("Area"));
    if (!area) return {};
    const XmlElem made = LandUseXml::append(landUse, area.parent(), shape.term);
    XmlOps::insertBefore(area.parent(), made, area.next_sibling());
    for (const QString& part : {QStringLiteral("StartDate"), QStringLiteral("ExpirationDate"), shape.duration})
        LandUseXml::append(landUse, made, part);
    return made;
}

void writeDecision(XmlElem block, const TenancyValues& values)
{
    SemXml::put(block, kDecision + QStringLiteral("ExecutivePower"), values.executivePower);
    SemXml::put(block, kDecision + QStringLiteral("ApprovalDocument"), values.approvalDocument);
    SemXml::put(block, kDecision + QStringLiteral("ApprovalDocumentName"), values.approvalDocumentName);
}

}  // namespace

QString placeStored(const QString& shown, const QString& word)
{
    const QString name = shown.trimmed();
    if (name.isEmpty() || name.contains(word) || (word == kDistrictWord && name.contains(kCity))) return name;
    return name + u' ' + word;
}

void read(mUgodie& landUse, Tenancy kind, TenancyValues& values)
{
    const Shape shape = shapeOf(kind);
    const XmlElem block = LandUseXml::blockOf(landUse, shape.block);
    if (!block) return;
    readTenant(block, shape, values);
    copyDate(block, shape.term + QStringLiteral("/StartDate"), values.startDate);
    copyDate(block, shape.term + QStringLiteral("/ExpirationDate"), values.expirationDate);
    copyText(block, shape.term + u'/' + shape.duration, values.duration);
    if (kind != Tenancy::Lease) return;
    copyText(block, kDecision + QStringLiteral("ExecutivePower"), values.executivePower);
    copyText(block, kDecision + QStringLiteral("ApprovalDocument"), values.approvalDocument);
    copyText(block, kDecision + QStringLiteral("ApprovalDocumentName"), values.approvalDocumentName);
}

void write(mUgodie& landUse, Tenancy kind, const TenancyValues& values)
{
    const Shape shape = shapeOf(kind);
    const XmlElem block = LandUseXml::blockOf(landUse, shape.block);
    if (!block) return;
    if (values.legalEntity) LandUseXml::writeChoice(landUse, SemXml::find(block, shape.holder), *values.legalEntity, values.tenant);
    writeAddress(block, values.tenant.address);
    const XmlElem termElement = term(landUse, block, shape);
    if (kind == Tenancy::Lease) SemXml::put(block, QStringLiteral("Rent/MoneyRent"), landUse.LE_Or10_OplDen);
    putDate(termElement, QStringLiteral("StartDate"), values.startDate);
    putDate(termElement, QStringLiteral("ExpirationDate"), values.expirationDate);
    SemXml::put(termElement, shape.duration, values.duration);
    if (kind == Tenancy::Lease) writeDecision(block, values);
}

}  // namespace TenancyFields
