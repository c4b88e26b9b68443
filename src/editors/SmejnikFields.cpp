#include "editors/SmejnikFields.h"

#include "editors/SemXml.h"
#include "model/mSmejnik.h"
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

}  // namespace

std::optional<QString> missingPlace(const mSmejnik& adjacent, bool forPassport)
{
    const XmlElem block = adjacent.linkProj() ? adjacent.builtAdjacentUnitInfo() : XmlElem();
    if (!block) return std::nullopt;
    const XmlElem proprietor = SemXml::find(block, kProprietor);
    if (!proprietor) return kProprietor;
    const XmlElem branch =
        SemXml::find(proprietor, adjacent.urlico ? QStringLiteral("LegalEntity") : QStringLiteral("NaturalPerson"));
    if (!branch) return std::nullopt;
    const QString part = forPassport ? QStringLiteral("Passport") : QStringLiteral("Address");
    if (forPassport && adjacent.urlico) return std::nullopt;
    if (!SemXml::find(forPassport ? branch : block, part)) return part;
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
    // A branch made now is empty: it takes every value shown.
    const bool made = !SemXml::find(proprietor, legalEntity ? QStringLiteral("LegalEntity") : QStringLiteral("NaturalPerson"));
    const Edited<PersonValues> written = made ? Edited<PersonValues>(values.now.proprietor) : person;
    const XmlElem branch = PersonBlock::chooseBranch(proprietor, legalEntity, shapesOf(shown));
    if (legalEntity)
        PersonBlock::writeLegalEntity(branch, written);
    else
        PersonBlock::writeNaturalPerson(branch, written);
    PersonBlock::dropOtherBranch(proprietor, legalEntity);
    if (const XmlElem address = SemXml::find(block, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, written.part(&PersonValues::address));
}

}  // namespace SmejnikFields
