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
    const XmlElem block = SemXml::blockOf(adjacent);
    if (const auto number = SemXml::text(block, kCadastralNumber)) values.cadastralNumber = *number;
    const XmlElem proprietor = SemXml::find(block, kProprietor);
    if (!proprietor) return;
    readProprietor(adjacent.urlico, proprietor, values.proprietor);
    if (const XmlElem address = SemXml::find(block, QStringLiteral("Address")))
        PersonBlock::readAddress(address, values.proprietor.address);
}

void writeMembers(mSmejnik& target, mSmejnik* shown, const SmejnikValues& values)
{
    if (shown && values.legalEntity) shown->urlico = *values.legalEntity;
    target.NM_PibVlasn = values.description;
    target.SMjkod = values.proprietor.code;
    target.SMjNamePib = values.proprietor.name.trimmed();
}

void writeBlock(mSmejnik& shown, const SmejnikValues& values)
{
    const XmlElem block = SemXml::blockOf(shown);
    if (!block) return;
    XmlOps::setText(cadastralNumber(shown, block), values.cadastralNumber);
    const XmlElem proprietor = SemXml::find(block, kProprietor);
    if (!proprietor) return;
    const bool legalEntity = shown.urlico;
    const XmlElem branch = PersonBlock::chooseBranch(proprietor, legalEntity, shapesOf(shown));
    if (legalEntity)
        PersonBlock::writeLegalEntity(branch, values.proprietor);
    else
        PersonBlock::writeNaturalPerson(branch, values.proprietor);
    PersonBlock::dropOtherBranch(proprietor, legalEntity);
    if (const XmlElem address = SemXml::find(block, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, values.proprietor.address);
}

}  // namespace SmejnikFields
