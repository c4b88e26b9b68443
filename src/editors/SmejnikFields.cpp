#include "editors/SmejnikFields.h"

#include "editors/SemXml.h"
#include "model/mSmejnik.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace SmejnikFields {

namespace {

const QString kCadastralNumber = QStringLiteral("CadastralNumber");
const QString kProprietor = QStringLiteral("Proprietor");

PersonShapes shapesOf(mSmejnik& adjacent)
{
    return {[&adjacent](XmlElem holder) { adjacent.CreateXMLNaturalPersonInfo(holder); },
            [&adjacent](XmlElem holder) { adjacent.CreateXMLLegalEntityInfo(holder); }};
}

// The neighbour's cadastral number stands first in its block.
XmlElem cadastralNumber(mSmejnik& adjacent, XmlElem block)
{
    if (const XmlElem found = SemXml::find(block, kCadastralNumber)) return found;
    const XmlElem made = adjacent.cXMLelem(block, kCadastralNumber);
    if (made && block.first_child() != made) XmlOps::insertBefore(block, made, block.first_child());
    return made;
}

void readProprietor(bool legalEntity, XmlElem proprietor, PersonValues& values)
{
    if (legalEntity) {
        if (const XmlElem entity = SemXml::find(proprietor, QStringLiteral("LegalEntity")))
            PersonBlock::readLegalEntity(entity, values);
    } else if (const XmlElem person = SemXml::find(proprietor, QStringLiteral("NaturalPerson"))) {
        PersonBlock::readNaturalPerson(person, values);
    }
}

QString nameOfBranch(bool legalEntity)
{
    return legalEntity ? QStringLiteral("LegalEntity") : QStringLiteral("NaturalPerson");
}

// The parts a person's branch lacks (a passport, an address, …), taken from a fresh
// branch and put in its order, so that what the user types has a place; the parts put in.
std::vector<XmlElem> completeBranch(XmlElem proprietor, XmlElem branch, bool legalEntity, const PersonShapes& shapes)
{
    (legalEntity ? shapes.legalEntity : shapes.naturalPerson)(proprietor);
    const XmlElem fresh = proprietor.last_child();
    if (fresh == branch || XmlOps::name(fresh) != nameOfBranch(legalEntity)) return {};
    std::vector<XmlElem> added;
    XmlElem previous;
    for (XmlElem part = fresh.first_child(); part;) {
        const XmlElem next = part.next_sibling();
        if (const XmlElem own = branch.child(part.name())) {
            previous = own;
        } else {
            previous = XmlOps::insertBefore(branch, part, previous ? previous.next_sibling() : branch.first_child());
            added.push_back(previous);
        }
        part = next;
    }
    XmlOps::remove(fresh);
    return added;
}

// A neighbour's person needs only its name: a part put in that the user left unfilled
// goes again, for an empty date or number is what a validator refuses.
void dropUnfilled(const std::vector<XmlElem>& added, bool legalEntity)
{
    const QString name = legalEntity ? QStringLiteral("Name") : QStringLiteral("FullName");
    for (const XmlElem part : added)
        if (XmlOps::name(part) != name && XmlElementHelpers::XmlNodeEmpty(part)) XmlOps::remove(part);
}

}  // namespace

std::optional<QString> missingPlace(const mSmejnik& adjacent)
{
    const XmlElem block = adjacent.linkProj() ? adjacent.builtAdjacentUnitInfo() : XmlElem();
    if (block && !SemXml::find(block, kProprietor)) return kProprietor;
    return std::nullopt;
}

SmejnikValues readMembers(const mSmejnik& adjacent)
{
    SmejnikValues values;
    values.description = adjacent.NM_PibVlasn;
    values.proprietor.code = adjacent.SMjkod;
    values.proprietor.name = adjacent.SMjNamePib.trimmed();
    values.legalEntity = adjacent.urlico;
    return values;
}

void readBlock(const mSmejnik& adjacent, SmejnikValues& values)
{
    const XmlElem block = adjacent.linkProj() ? adjacent.builtAdjacentUnitInfo() : XmlElem();
    if (const auto number = SemXml::text(block, kCadastralNumber)) values.cadastralNumber = *number;
    const XmlElem proprietor = SemXml::find(block, kProprietor);
    if (!proprietor) return;
    readProprietor(adjacent.urlico, proprietor, values.proprietor);
    if (const XmlElem address = SemXml::find(block, QStringLiteral("Address")))
        PersonBlock::readAddress(address, values.proprietor.address);
}

void writeMembers(mSmejnik& target, mSmejnik* shown, const Edited<SmejnikValues>& values)
{
    const SmejnikValues& now = values.now;
    const Edited<PersonValues> person = values.part(&SmejnikValues::proprietor);
    if (shown && now.legalEntity && values.changed(&SmejnikValues::legalEntity)) shown->urlico = *now.legalEntity;
    if (values.changed(&SmejnikValues::description)) target.NM_PibVlasn = now.description;
    if (person.changed(&PersonValues::code)) target.SMjkod = now.proprietor.code;
    if (person.changed(&PersonValues::name)) target.SMjNamePib = now.proprietor.name.trimmed();
}

void writeBlock(mSmejnik& shown, const Edited<SmejnikValues>& values)
{
    const XmlElem block = SemXml::blockOf(shown);
    if (!block) return;
    if (values.changed(&SmejnikValues::cadastralNumber))
        XmlOps::setText(cadastralNumber(shown, block), values.now.cadastralNumber);
    const Edited<PersonValues> person = values.part(&SmejnikValues::proprietor);
    const XmlElem proprietor = SemXml::find(block, kProprietor);
    if (!proprietor || (!values.changed(&SmejnikValues::legalEntity) && !person.any())) return;
    const bool legalEntity = shown.urlico;
    const PersonShapes shapes = shapesOf(shown);
    XmlElem branch = SemXml::find(proprietor, nameOfBranch(legalEntity));
    // A branch made now is empty: it takes every value shown.
    const bool made = !branch;
    std::vector<XmlElem> added;
    if (made) {
        branch = PersonBlock::chooseBranch(proprietor, legalEntity, shapes);
        for (const XmlElem part : branch.children()) added.push_back(part);
    } else {
        added = completeBranch(proprietor, branch, legalEntity, shapes);
    }
    const Edited<PersonValues> written = made ? Edited<PersonValues>(values.now.proprietor) : person;
    if (legalEntity)
        PersonBlock::writeLegalEntity(branch, written);
    else
        PersonBlock::writeNaturalPerson(branch, written);
    PersonBlock::dropOtherBranch(proprietor, legalEntity);
    if (const XmlElem address = SemXml::find(block, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, written.part(&PersonValues::address));
    dropUnfilled(added, legalEntity);
}

}  // namespace SmejnikFields
