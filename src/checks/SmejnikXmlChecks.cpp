/*
 * Checks an adjacent unit's XML block through one target built from AdjacentUnitInfo. The
 * proprietor and the description are checked only when the block exists, and the boundary line is
 * judged from the number of points in ColMetric whether it exists or not. A proprietor with a
 * NaturalPerson is checked by its name parts only; any other proprietor goes through the
 * legal-entity branch by its name.
 */
#include "checks/CheckStore.h"
#include "checks/XmlCheckRule.h"
#include "model/mSmejnik.h"

// The XML checks of an adjacent parcel: its proprietor and description, then the number
// of points of its boundary line.
namespace {

// Every proprietor row reports error 3.
const XmlCheck kNoProprietorRow = {".//Proprietor", 3, "информация о смежнике", nullptr, "Отсутствует", 1};
const XmlCheck kNoKindRow = {".//Proprietor/LegalEntity", 3, "информация о смежнике", nullptr, "Отсутствует", 1};
const XmlCheck kEntityRows[] = {
    {".//Proprietor/LegalEntity/Name", 3, "название смежника", "Не введено", "Отсутствует", 1},
};
const XmlCheck kNoFullNameRow = {".//Proprietor/NaturalPerson/FullName", 3, "ФИО смежника", nullptr, "Отсутствует", 1};
const XmlCheck kFullNameRows[] = {
    {".//Proprietor/NaturalPerson/FullName/LastName", 3, "фамилия смежника", "Не введена", "Отсутствует", 1},
    {".//Proprietor/NaturalPerson/FullName/FirstName", 3, "имя смежника", "Не введено", "Отсутствует", 1},
    {".//Proprietor/NaturalPerson/FullName/MiddleName", 3, "отчество смежника", "Не введено", "Отсутствует", 1},
};
// Only a description directly below the block counts.
const XmlCheck kDescriptionRow = {"./AdditionalInfoBlock/AdditionalInfo", 1, "описание смежника", "Не введено", "Отсутствует", 1};

XmlCheckTarget ErrorChecking(mSmejnik& adjacent)
{
    return {adjacent.AdjacentUnitInfo(), adjacent.Smj_ID, QStringLiteral("Смежник"), adjacent.NM_PibVlasn, false,
            XmlCheckTarget::documentOf(adjacent.linkProj())};
}

void checkProprietor(const XmlCheckTarget& unit)
{
    // A missing Proprietor reports its row and stops.
    if (!unit.has(kNoProprietorRow.path)) return unit.ErrorChecking(kNoProprietorRow);
    // A natural person gets only its name parts and no tax number or passport rows; without a
    // NaturalPerson the entity branch runs, paired with kNoKindRow.
    if (unit.has(".//Proprietor/NaturalPerson"))
        unit.ErrorCheckingParts(kFullNameRows, kNoFullNameRow);
    else
        unit.ErrorCheckingBranch(kNoKindRow.path, kEntityRows, kNoKindRow);
}

void checkBoundaryLine(const XmlCheckTarget& unit, qsizetype points)
{
    // Both findings use error 1 and status 1. Zero points is reported as absent, 1 to 3 as wrong,
    // and 4 or more pass; SemantikTest uses numbers 2 and 3 for the same cases.
    if (points == 0)
        unit.report(1, "Отсутствует метрика", 1);
    else if (points <= 3)
        unit.report(1, "Неверная метрика", 1);
}

}  // namespace

void mSmejnik::SemantikTestXML()
{
    if (!CheckStore::windowLoaded()) return;
    const XmlCheckTarget unit = ErrorChecking(*this);
    // A null base skips the proprietor and the description but not the point count.
    if (unit.base) {
        checkProprietor(unit);
        unit.ErrorChecking(kDescriptionRow);
    }
    checkBoundaryLine(unit, ColMetric.size());
}
