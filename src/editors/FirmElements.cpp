/*
 * Builds, updates and reads the Firm elements of the executor register from a FirmFields record.
 * The table kParts lists every element of a new Firm with its path and the form its text takes.
 * append walks it in order to build the tree, update uses it to set each text part, and read uses
 * it to gather the values back. Update and read search at any depth by the last step of a path, or
 * the last two for a name piece, so they do not depend on where a part sits in the tree.
 */
#include "editors/FirmElements.h"

#include "editors/SemXml.h"
#include "platform/text/mdlDopFuction.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace FirmElements {

namespace {

using XmlElementHelpers::cXMLelem;
using XmlElementHelpers::ParentRule;
using F = FirmFields;

// Container parts have no text. Company and Country take the name or a constant. Edrpou and
// TaxNumber share the identity code. Piece is one word of a full name.
enum class Form { Container, Company, Country, Trimmed, AsTyped, Edrpou, TaxNumber, Piece };

// One element of a new Firm, in the order it is written: its path inside the Firm, how
// its text is made and from which value.
struct Part {
    const char* path;
    Form form;
    QString FirmFields::*value = nullptr;
    int piece = 0;
};

// append depends on this order. Each container comes before the parts inside it, so its holder
// already exists when a child is made. LastName precedes FirstName and MiddleName, so read joins
// the pieces in that order.
const Part kParts[] = {
    {"CompanyName", Form::Company},
    {"EDRPOU", Form::Edrpou, &F::EDRPOU},
    {"TaxNamber", Form::TaxNumber, &F::EDRPOU},
    {"Licenses", Form::Container},
    {"Licenses/License", Form::Container},
    {"Licenses/License/LicenseSeries", Form::Trimmed, &F::LicenseSeries},
    {"Licenses/License/LicenseNumber", Form::Trimmed, &F::LicenseNumber},
    {"Licenses/License/LicenseIssuedDate", Form::AsTyped, &F::LicenseIssuedDate},
    {"Chief", Form::Container},
    {"Chief/ChiefName", Form::Container},
    {"Chief/ChiefName/LastName", Form::Piece, &F::ChiefName, 0},
    {"Chief/ChiefName/FirstName", Form::Piece, &F::ChiefName, 1},
    {"Chief/ChiefName/MiddleName", Form::Piece, &F::ChiefName, 2},
    {"Chief/ChiefPosition", Form::Trimmed, &F::ChiefPosition},
    {"Chief/ChiefQualification", Form::Container},
    {"Chief/ChiefQualification/ChiefQualificationNumber", Form::Trimmed, &F::ChiefQualificationNumber},
    {"Chief/ChiefQualification/ChiefQualificationDate", Form::AsTyped, &F::ChiefQualificationDate},
    {"Executor", Form::Container},
    {"Executor/ExecutorName", Form::Container},
    {"Executor/ExecutorName/LastName", Form::Piece, &F::Ispoln, 0},
    {"Executor/ExecutorName/FirstName", Form::Piece, &F::Ispoln, 1},
    {"Executor/ExecutorName/MiddleName", Form::Piece, &F::Ispoln, 2},
    {"Executor/ExecutorPosition", Form::Trimmed, &F::ExecutorPosition},
    {"Executor/ExecutorQualification", Form::Container},
    {"Executor/ExecutorQualification/ExecutorQualificationNumber", Form::Trimmed, &F::ExecutorQualificationNumber},
    {"Executor/ExecutorQualification/ExecutorQualificationDate", Form::AsTyped, &F::ExecutorQualificationDate},
    {"Executor/ContactInfo", Form::Container},
    {"Executor/ContactInfo/Phone", Form::Trimmed, &F::ContactInfoPhone},
    {"Executor/ContactInfo/Fax", Form::Trimmed, &F::ContactInfoFax},
    {"Executor/ContactInfo/Email", Form::Trimmed, &F::ContactInfoEmail},
    {"Address", Form::Container},
    {"Address/Country", Form::Country},
    {"Address/ZIP", Form::Trimmed, &F::ZIP},
    {"Address/Region", Form::Trimmed, &F::Region},
    {"Address/District", Form::Trimmed, &F::District},
    {"Address/Settlement", Form::Trimmed, &F::Settlement},
    {"Address/Street", Form::Trimmed, &F::Street},
    {"Address/Building", Form::Trimmed, &F::Building},
    {"Address/Block", Form::Trimmed, &F::Block},
    {"Address/BuildingUnit", Form::Trimmed, &F::BuildingUnit},
};

// The groups an update adds to a Firm that lacks them.
const char* const kQualificationGroups[] = {"ChiefQualification", "ExecutorQualification"};

// A trimmed code of this length or longer is stored as TaxNamber; a shorter one is stored as
// EDRPOU.
constexpr int kTaxNumberLength = 10;
const QString kCountry = QStringLiteral("804");

QString path(const Part& part)
{
    return QString::fromLatin1(part.path);
}

// How an update and a reading find the part: by its name, a name piece by its holder too.
QString lookup(const Part& part)
{
    // LastName, FirstName and MiddleName occur under both ChiefName and ExecutorName, so a piece
    // keeps its holder: "Chief/ChiefName/LastName" gives ".//ChiefName/LastName", while
    // "Address/ZIP" gives ".//ZIP".
    return QStringLiteral(".//") + path(part).section(u'/', part.form == Form::Piece ? -2 : -1);
}

bool hasText(const Part& part)
{
    return part.form != Form::Container && part.form != Form::Company && part.form != Form::Country;
}

QString namePiece(const QString& fullName, int piece)
{
    QString words = fullName;
    return mdlDopFuction::GetWord(words, piece, false).trimmed();
}

QString codeFor(Form form, const QString& typed)
{
    const QString code = typed.trimmed();
    // For example, " 12345678 " trims to 8 characters, so it is kept for Edrpou and emptied for
    // TaxNumber. "1234567890" goes the other way. Either way only one of the two elements gets the
    // code.
    const bool taxNumber = code.size() >= kTaxNumberLength;
    return (form == Form::TaxNumber) == taxNumber ? code : QString();
}

QString stored(const Part& part, const FirmFields& fields)
{
    const QString& value = fields.*part.value;
    switch (part.form) {
    case Form::Edrpou:
    case Form::TaxNumber:
        return codeFor(part.form, value);
    case Form::Piece:
        return namePiece(value, part.piece);
    case Form::AsTyped:
        return value;
    default:
        return value.trimmed();
    }
}

QString newText(const Part& part, const QString& name, const FirmFields& fields)
{
    if (part.form == Form::Company) return name.trimmed();
    if (part.form == Form::Country) return kCountry;
    return hasText(part) ? stored(part, fields) : QString();
}

// When no element of the group's name exists at any depth, makes one directly under the Firm with
// empty Number and Date children, so update's lookups can find the qualification parts.
void addMissingGroup(XmlDoc& doc, XmlElem firm, const QString& group)
{
    if (SemXml::find(firm, QStringLiteral(".//") + group)) return;
    const XmlElem added = cXMLelem(doc, firm, group, ParentRule::Required);
    cXMLelem(doc, added, group + QStringLiteral("Number"), ParentRule::Required);
    cXMLelem(doc, added, group + QStringLiteral("Date"), ParentRule::Required);
}

// The code found in a part: its text when it is not blank.
void readCode(XmlElem firm, const QString& element, QString& code)
{
    const auto found = SemXml::text(firm, QStringLiteral(".//") + element);
    // A blank element leaves the code untouched; a non-blank one is stored as found, without
    // trimming.
    if (found && !found->trimmed().isEmpty()) code = *found;
}

void readPiece(const Part& part, const QString& text, FirmFields& fields)
{
    QString& name = fields.*part.value;
    // The first piece replaces the name. Later pieces are appended one blank apart and the result
    // is trimmed. For example, "Koval" then "Ivan" give "Koval Ivan", and a missing LastName
    // leaves "Ivan" rather than " Ivan".
    name = part.piece == 0 ? text : (name.trimmed() + u' ' + text).trimmed();
}

}  // namespace

XmlElem append(XmlDoc& doc, XmlElem firms, const QString& name, const FirmFields& fields)
{
    const XmlElem firm = cXMLelem(doc, firms, QStringLiteral("Firm"), ParentRule::Required);
    if (!firm) return {};
    for (const Part& part : kParts) {
        // The holder is the path without its last step: "Licenses/License/LicenseSeries" is made
        // under "Licenses/License", and a top-level part such as CompanyName is made directly
        // under the Firm.
        const QString holder = path(part).section(u'/', 0, -2);
        const XmlElem parent = holder.isEmpty() ? firm : XmlOps::selectSingle(firm, holder);
        if (const XmlElem made = cXMLelem(doc, parent, path(part).section(u'/', -1), ParentRule::Required))
            if (part.form != Form::Container) XmlOps::setText(made, newText(part, name, fields));
    }
    return firm;
}

void update(XmlDoc& doc, XmlElem firm, const FirmFields& fields)
{
    // The groups are added first so that the loop below also reaches the qualification number and
    // date of a Firm that lacked them.
    for (const char* group : kQualificationGroups) addMissingGroup(doc, firm, QString::fromLatin1(group));
    for (const Part& part : kParts)
        if (hasText(part)) SemXml::put(firm, lookup(part), stored(part, fields));
}

FirmFields read(XmlElem firm)
{
    FirmFields fields;
    // TaxNamber is read before EDRPOU, so a non-blank EDRPOU overwrites it and wins.
    readCode(firm, QStringLiteral("TaxNamber"), fields.EDRPOU);
    readCode(firm, QStringLiteral("EDRPOU"), fields.EDRPOU);
    for (const Part& part : kParts) {
        // The codes were already read above, and containers, CompanyName and Country have no
        // FirmFields value.
        if (!hasText(part) || part.form == Form::Edrpou || part.form == Form::TaxNumber) continue;
        const auto text = SemXml::text(firm, lookup(part));
        if (!text) continue;
        if (part.form == Form::Piece) readPiece(part, *text, fields);
        else fields.*part.value = *text;
    }
    return fields;
}

std::optional<QString> companyName(XmlElem firm)
{
    return SemXml::text(firm, QStringLiteral(".//CompanyName"));
}

}  // namespace FirmElements
