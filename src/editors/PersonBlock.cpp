/*
 * Converts between the values the editors show and the NaturalPerson, LegalEntity and Address
 * elements. Readers copy what exists into the values. Writers take Edited values and put only the
 * fields whose changed() is true. Each reading rule has a writing counterpart: readFullName with
 * splitName, placeShown with placeStored, and dateForBox with dateForXml. chooseBranch and
 * dropOtherBranch switch a holder between the two kinds of person.
 */
#include "editors/PersonBlock.h"

#include "editors/SemXml.h"
#include "model/PlaceWords.h"
#include "platform/text/InitText.h"
#include "platform/text/mdlDopFuction.h"

namespace PersonBlock {

namespace {

const QString kNaturalPerson = QStringLiteral("NaturalPerson");
const QString kLegalEntity = QStringLiteral("LegalEntity");

using SemXml::copy;

// A name part read after the others: one blank and the part, when it is not blank.
void appendPart(XmlElem fullName, const QString& path, QString& name)
{
    const auto part = SemXml::text(fullName, path);
    if (part && !part->trimmed().isEmpty()) name = name.trimmed() + u' ' + part->trimmed();
}

void putPlace(XmlElem address, const QString& path, const QString& shown, const QString& word)
{
    // A blank shown name puts nothing, so the stored place stays.
    if (const auto stored = placeStored(shown, word)) SemXml::put(address, path, *stored);
}

void readPassport(XmlElem passport, PassportValues& values)
{
    copy(passport, QStringLiteral("DocumentType"), values.documentType);
    copy(passport, QStringLiteral("PassportSeries"), values.series);
    copy(passport, QStringLiteral("PassportNumber"), values.number);
    // The date is read through dateForBox, so a stored text that is not a date still reaches the
    // box.
    if (const auto date = SemXml::text(passport, QStringLiteral("PassportIssuedDate"))) values.issuedDate = dateForBox(*date);
    copy(passport, QStringLiteral("IssuanceAuthority"), values.authority);
}

void writePassport(XmlElem passport, const Edited<PassportValues>& values)
{
    const PassportValues& now = values.now;
    if (values.changed(&PassportValues::documentType)) SemXml::put(passport, QStringLiteral("DocumentType"), now.documentType);
    // Series and number are trimmed; the document type and the authority are put as typed.
    if (values.changed(&PassportValues::series)) SemXml::put(passport, QStringLiteral("PassportSeries"), now.series.trimmed());
    if (values.changed(&PassportValues::number)) SemXml::put(passport, QStringLiteral("PassportNumber"), now.number.trimmed());
    // The date is put only when it changed and converts. An empty box puts "", and a text that is
    // not a date leaves the stored date.
    if (const auto date = dateForXml(now.issuedDate); date && values.changed(&PassportValues::issuedDate))
        SemXml::put(passport, QStringLiteral("PassportIssuedDate"), *date);
    if (values.changed(&PassportValues::authority)) SemXml::put(passport, QStringLiteral("IssuanceAuthority"), now.authority);
}

}  // namespace

NameParts splitName(const QString& text)
{
    QString words = text;
    NameParts parts;
    parts.lastName = mdlDopFuction::GetWord(words, 0, false).trimmed();
    parts.firstName = mdlDopFuction::GetWord(words, 1, false).trimmed();
    parts.middleName = mdlDopFuction::GetWord(words, 2, true).trimmed();
    return parts;
}

QString placeShown(const QString& stored, const QString& word)
{
    return PlaceWords::withoutWord(stored, word);
}

std::optional<QString> placeStored(const QString& shown, const QString& word)
{
    if (shown.trimmed().isEmpty()) return std::nullopt;
    // The shown name first loses its word through placeShown, so a typed "Сумська область" is
    // stored with the word once.
    return PlaceWords::withWord(placeShown(shown, word), word);
}

QString dateForBox(const QString& stored)
{
    const QString digits = Init::DateFromXml(stored);
    // An empty result from DateFromXml means the text is not a date, so it is handed over
    // unchanged.
    return digits.isEmpty() ? stored : digits;
}

std::optional<QString> dateForXml(const QString& boxText)
{
    // An empty box gives an empty string, which clears the stored date. This differs from nullopt,
    // which keeps the stored date.
    if (boxText.trimmed().isEmpty()) return QString();
    QString date = boxText;
    const QString stored = Init::DateToXml(date);
    if (stored.isEmpty()) return std::nullopt;
    return stored;
}

void readFullName(XmlElem fullName, QString& name)
{
    // When LastName is missing, the caller's name stays as the start, and the other parts are
    // appended to it.
    if (const auto last = SemXml::text(fullName, QStringLiteral("LastName"))) name = last->trimmed();
    appendPart(fullName, QStringLiteral("FirstName"), name);
    appendPart(fullName, QStringLiteral("MiddleName"), name);
}

void readNaturalPerson(XmlElem person, PersonValues& values)
{
    if (const XmlElem fullName = SemXml::find(person, QStringLiteral("FullName"))) readFullName(fullName, values.name);
    copy(person, QStringLiteral("TaxNumber"), values.code);
    if (const XmlElem passport = SemXml::find(person, QStringLiteral("Passport"))) readPassport(passport, values.passport);
    // Citizenship is a child of the person, not of Passport, though it is held in the passport
    // values.
    copy(person, QStringLiteral("Citizenship"), values.passport.citizenship);
}

void readLegalEntity(XmlElem entity, PersonValues& values)
{
    if (const auto name = SemXml::text(entity, QStringLiteral("Name"))) values.name = name->trimmed();
    copy(entity, QStringLiteral("EDRPOU"), values.code);
}

void readAddress(XmlElem address, AddressValues& values)
{
    copy(address, QStringLiteral("Country"), values.country);
    copy(address, QStringLiteral("ZIP"), values.zip);
    // Region and district lose their word through placeShown; the other parts are copied as
    // stored.
    if (const auto region = SemXml::text(address, QStringLiteral("Region"))) values.region = placeShown(*region, PlaceWords::Region);
    if (const auto district = SemXml::text(address, QStringLiteral("District")))
        values.district = placeShown(*district, PlaceWords::District);
    copy(address, QStringLiteral("Settlement"), values.settlement);
    copy(address, QStringLiteral("Street"), values.street);
    copy(address, QStringLiteral("Building"), values.building);
    copy(address, QStringLiteral("Block"), values.block);
    copy(address, QStringLiteral("BuildingUnit"), values.buildingUnit);
}

void writeFullName(XmlElem fullName, const QString& name)
{
    const NameParts parts = splitName(name);
    // All three parts are put together whichever part of the name changed.
    SemXml::put(fullName, QStringLiteral("LastName"), parts.lastName);
    SemXml::put(fullName, QStringLiteral("FirstName"), parts.firstName);
    SemXml::put(fullName, QStringLiteral("MiddleName"), parts.middleName);
}

void writeNaturalPerson(XmlElem person, const Edited<PersonValues>& values)
{
    const PersonValues& now = values.now;
    if (values.changed(&PersonValues::name))
        if (const XmlElem fullName = SemXml::find(person, QStringLiteral("FullName"))) writeFullName(fullName, now.name);
    if (values.changed(&PersonValues::code)) SemXml::put(person, QStringLiteral("TaxNumber"), now.code);
    // The passport values are edited as their own part, so their own changes decide what
    // writePassport puts.
    const Edited<PassportValues> passport = values.part(&PersonValues::passport);
    if (const XmlElem element = SemXml::find(person, QStringLiteral("Passport")); element && passport.any())
        writePassport(element, passport);
    // Citizenship sits outside Passport, so it is written even when the Passport element is
    // missing.
    if (passport.changed(&PassportValues::citizenship))
        SemXml::put(person, QStringLiteral("Citizenship"), now.passport.citizenship);
}

void writeLegalEntity(XmlElem entity, const Edited<PersonValues>& values)
{
    if (values.changed(&PersonValues::name)) SemXml::put(entity, QStringLiteral("Name"), values.now.name.trimmed());
    if (values.changed(&PersonValues::code)) SemXml::put(entity, QStringLiteral("EDRPOU"), values.now.code);
}

void writeAddress(XmlElem address, const Edited<AddressValues>& values)
{
    const AddressValues& now = values.now;
    const struct {
        QString AddressValues::*value;
        const char* name;
    } texts[] = {{&AddressValues::country, "Country"},     {&AddressValues::zip, "ZIP"},
                 {&AddressValues::settlement, "Settlement"}, {&AddressValues::street, "Street"},
                 {&AddressValues::building, "Building"},   {&AddressValues::block, "Block"},
                 {&AddressValues::buildingUnit, "BuildingUnit"}};
    // Each plain text is put as typed, and only when its own value changed.
    for (const auto& text : texts)
        if (values.changed(text.value)) SemXml::put(address, QLatin1String(text.name), now.*text.value);
    if (values.changed(&AddressValues::region)) putPlace(address, QStringLiteral("Region"), now.region, PlaceWords::Region);
    if (values.changed(&AddressValues::district)) putPlace(address, QStringLiteral("District"), now.district, PlaceWords::District);
}

XmlElem chooseBranch(XmlElem holder, bool legalEntity, const PersonShapes& shapes)
{
    const QString& name = legalEntity ? kLegalEntity : kNaturalPerson;
    // An existing branch is returned as it stands. Otherwise the builder, if one is set, appends
    // it, and it is looked up again. The result is null when there is no builder or the builder
    // did not make the element.
    if (const XmlElem found = SemXml::find(holder, name)) return found;
    const auto& build = legalEntity ? shapes.legalEntity : shapes.naturalPerson;
    if (build) build(holder);
    return SemXml::find(holder, name);
}

void dropOtherBranch(XmlElem holder, bool legalEntity)
{
    // Only the branch not chosen is removed; the chosen one is not touched.
    SemXml::remove(holder, legalEntity ? kNaturalPerson : kLegalEntity);
}

}  // namespace PersonBlock
