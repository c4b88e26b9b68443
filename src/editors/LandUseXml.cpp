/*
 * Reads and writes a land use's XML through mUgodie and SemXml. blockOf and builtBlockOf give a
 * block only while the land use is linked to a project, and append and ensure make elements
 * through the land use. The copy and put functions move texts and dates between elements and edit
 * values, with dates converted by PersonBlock. readChoice and writeChoice handle the NaturalPerson
 * or LegalEntity branch under a holder; writeChoice rebuilds the chosen branch from nothing and
 * keeps only its AdditionalInfo.
 */
#include "editors/LandUseXml.h"

#include <array>

#include "editors/SemXml.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace LandUseXml {

namespace {

const QString kNaturalPerson = QStringLiteral("NaturalPerson");
const QString kLegalEntity = QStringLiteral("LegalEntity");
const QString kAdditionalInfo = QStringLiteral("AdditionalInfo");

XmlElem rebuild(mUgodie& landUse, XmlElem holder, bool legalEntity)
{
    const QString& name = legalEntity ? kLegalEntity : kNaturalPerson;
    // kept stays empty when there was no old branch, or no AdditionalInfo in it, so nothing is put
    // back.
    std::optional<QString> kept;
    if (const XmlElem old = SemXml::find(holder, name)) {
        kept = SemXml::text(old, kAdditionalInfo);
        // The old branch is removed first, so the find below meets the element just created and
        // not the old one.
        XmlOps::remove(old);
    }
    if (legalEntity)
        landUse.CreateXMLLegalEntityInfo(holder);
    else
        landUse.CreateXMLNaturalPersonInfo(holder);
    const XmlElem made = SemXml::find(holder, name);
    if (kept) SemXml::put(made, kAdditionalInfo, *kept);
    return made;
}

bool blank(const PassportValues& passport)
{
    // A part holding only whitespace counts as blank.
    for (const QString* part : {&passport.documentType, &passport.series, &passport.number, &passport.issuedDate, &passport.authority})
        if (!part->trimmed().isEmpty()) return false;
    return true;
}

}  // namespace

XmlElem blockOf(mUgodie& landUse, XmlElem (mUgodie::*block)())
{
    // The block member is called only for a linked land use, so no element is made for one outside
    // a project.
    return landUse.linkProj() ? (landUse.*block)() : XmlElem();
}

XmlElem builtBlockOf(const mUgodie& landUse, XmlElem (mUgodie::*block)())
{
    // This order must match the order of builtBlocks(); a member missing from this list gives no
    // block.
    XmlElem (mUgodie::*const kinds[])() = {&mUgodie::LandParcelInfo, &mUgodie::RestrictionInfo, &mUgodie::LeaseInfo,
                                           &mUgodie::SubleaseInfo};
    const std::array<XmlElem, 4> built = landUse.builtBlocks();
    for (std::size_t kind = 0; kind < built.size(); ++kind)
        if (kinds[kind] == block) return landUse.linkProj() ? built[kind] : XmlElem();
    return {};
}

XmlElem append(mUgodie& landUse, XmlElem parent, const QString& name)
{
    // A null parent gives a null element, so a chain of appends under a missing parent stays null.
    return parent ? landUse.cXMLelem(parent, name) : XmlElem();
}

XmlElem ensure(mUgodie& landUse, XmlElem parent, const QString& name)
{
    // An existing element is reused, so calling ensure again makes no duplicate.
    if (const XmlElem found = SemXml::find(parent, name)) return found;
    return append(landUse, parent, name);
}

void copyText(XmlElem block, const QString& path, QString& value)
{
    // A missing element leaves value untouched, so whatever it held before stays.
    if (const auto found = SemXml::text(block, path)) value = *found;
}

void copyDate(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = SemXml::text(block, path)) value = PersonBlock::dateForBox(*found);
}

void putDate(XmlElem block, const QString& path, const QString& boxText)
{
    // When the box text gives no date, the element keeps its old text.
    if (const auto date = PersonBlock::dateForXml(boxText)) SemXml::put(block, path, *date);
}

std::optional<bool> readChoice(XmlElem holder, PersonValues& person)
{
    std::optional<bool> legalEntity;
    if (const XmlElem natural = SemXml::find(holder, kNaturalPerson)) {
        PersonBlock::readNaturalPerson(natural, person);
        // Both branches may be read; the legal entity, read second, overwrites the shared values.
        legalEntity = false;
    }
    if (const XmlElem entity = SemXml::find(holder, kLegalEntity)) {
        PersonBlock::readLegalEntity(entity, person);
        // Only the legal entity's code is trimmed on reading.
        person.code = person.code.trimmed();
        legalEntity = true;
    }
    return legalEntity;
}

bool choiceChanged(const Edited<PersonValues>& person, bool choiceChanged)
{
    return choiceChanged || person.changed(&PersonValues::name) || person.changed(&PersonValues::code)
           || person.changed(&PersonValues::passport);
}

void writeChoice(mUgodie& landUse, XmlElem holder, bool legalEntity, const PersonValues& person)
{
    if (!holder) return;
    PersonValues trimmed = person;
    trimmed.code = person.code.trimmed();
    const XmlElem branch = rebuild(landUse, holder, legalEntity);
    if (legalEntity)
        PersonBlock::writeLegalEntity(branch, trimmed);
    else
        PersonBlock::writeNaturalPerson(branch, trimmed);
    // A passport is optional, but one present needs every part: none typed, none kept.
    if (!legalEntity && blank(person.passport)) SemXml::remove(branch, QStringLiteral("Passport"));
    // The other branch is dropped only after the chosen one has been rebuilt and filled.
    PersonBlock::dropOtherBranch(holder, legalEntity);
}

}  // namespace LandUseXml
