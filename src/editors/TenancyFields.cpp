#include "editors/TenancyFields.h"

#include "editors/LandUseXml.h"
#include "editors/SemXml.h"
#include "model/mUgodie.h"
#include "model/PlaceWords.h"
#include "platform/xml/XmlOps.h"

namespace TenancyFields {

namespace {

using LandUseXml::copyDate;
using LandUseXml::putDate;
using LandUseXml::copyText;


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

void writeAddress(XmlElem block, const Edited<AddressValues>& address)
{
    const XmlElem found = SemXml::find(block, QStringLiteral("Address"));
    if (!found) return;
    PersonBlock::writeAddress(found, address);
    if (address.changed(&AddressValues::region))
        SemXml::put(found, QStringLiteral("Region"), PlaceWords::withWord(address.now.region, PlaceWords::Region));
    if (address.changed(&AddressValues::district))
        SemXml::put(found, QStringLiteral("District"), PlaceWords::withWord(address.now.district, PlaceWords::District));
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

using V = TenancyValues;

void writeDecision(XmlElem block, const Edited<V>& values)
{
    const struct {
        QString V::*value;
        const char* name;
    } parts[] = {{&V::executivePower, "ExecutivePower"},
                 {&V::approvalDocument, "ApprovalDocument"},
                 {&V::approvalDocumentName, "ApprovalDocumentName"}};
    for (const auto& part : parts)
        if (values.changed(part.value)) SemXml::put(block, kDecision + QLatin1String(part.name), values.now.*part.value);
}

// The term, made when missing, for a date or duration that changed.
void writeTerm(mUgodie& landUse, XmlElem block, const Shape& shape, const Edited<V>& values)
{
    if (!values.changed(&V::startDate) && !values.changed(&V::expirationDate) && !values.changed(&V::duration)) return;
    const XmlElem termElement = term(landUse, block, shape);
    if (values.changed(&V::startDate)) putDate(termElement, QStringLiteral("StartDate"), values.now.startDate);
    if (values.changed(&V::expirationDate)) putDate(termElement, QStringLiteral("ExpirationDate"), values.now.expirationDate);
    if (values.changed(&V::duration)) SemXml::put(termElement, shape.duration, values.now.duration);
}

}  // namespace

void read(const mUgodie& landUse, Tenancy kind, TenancyValues& values)
{
    const Shape shape = shapeOf(kind);
    const XmlElem block = LandUseXml::builtBlockOf(landUse, shape.block);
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

void write(mUgodie& landUse, Tenancy kind, const Edited<TenancyValues>& values)
{
    if (!values.any()) return;
    const Shape shape = shapeOf(kind);
    const XmlElem block = LandUseXml::blockOf(landUse, shape.block);
    if (!block) return;
    const V& now = values.now;
    const Edited<PersonValues> tenant = values.part(&V::tenant);
    // A branch built anew has an empty address: it takes the whole address shown.
    const bool rebuilt = now.legalEntity && LandUseXml::choiceChanged(tenant, values.changed(&V::legalEntity));
    if (rebuilt) LandUseXml::writeChoice(landUse, SemXml::find(block, shape.holder), *now.legalEntity, now.tenant);
    writeAddress(block, rebuilt ? Edited<AddressValues>(now.tenant.address) : tenant.part(&PersonValues::address));
    writeTerm(landUse, block, shape, values);
    if (kind != Tenancy::Lease) return;
    if (values.changed(&V::moneyRent)) SemXml::put(block, QStringLiteral("Rent/MoneyRent"), now.moneyRent);
    writeDecision(block, values);
}

}  // namespace TenancyFields
