#include "office/TemplPlaceRows.h"

#include <QStringList>
#include <optional>

#include "app/AppState.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "office/CaseForms.h"
#include "office/CouncilName.h"

namespace mdlRegCard {

namespace {

using Rows = std::vector<PlaceholderRow>;

enum class UnitKind { Ordinary, City, Republic };

const QString kRepublic = QStringLiteral("Автономна Республіка ");
const QString kRepublicGenitive = QStringLiteral("Автономної Республіки ");

// A district or a region as the dictionaries name it, and whether the council named is its
// own or one above it, so that naming it again would say no more.
struct Unit {
    QString name;
    UnitKind kind = UnitKind::Ordinary;
    bool underCouncil = false;
};

Unit unitOf(const QString& name, int councilLength, int unitLength)
{
    const QString trimmed = name.trimmed();
    const UnitKind kind = trimmed.startsWith(u"м.")            ? UnitKind::City
                          : trimmed.startsWith(kRepublic) ? UnitKind::Republic
                                                           : UnitKind::Ordinary;
    return {trimmed, kind, councilLength > 0 && councilLength <= unitLength};
}

QString formOf(const std::optional<QString>& form)
{
    return form.value_or(QString());
}

void addForm(Rows& rows, const QString& placeholder, const QString& value)
{
    rows.push_back({placeholder, value, false});
}

// The placeholder with the words of its kind after it, at the start of a text and after a
// blank; the unit's text, or nothing, blank included, for a unit the council covers.
void addUnitRows(Rows& rows, const QString& placeholderAndKind, const QString& text, bool leftOut)
{
    rows.push_back({placeholderAndKind, leftOut ? QString() : text});
    rows.push_back({u' ' + placeholderAndKind, leftOut ? QString() : u' ' + text});
}

// The council of the code, or the settlement's name as a dictionary without councils
// gives it ("Нижньотурівська сільська" of "Нижньотурівська/с.Нижній Турів").
mdlPreobr::CouncilOfCode councilOf(const QString& koatu)
{
    const mdlPreobr::CouncilOfCode council = mdlPreobr::GetCouncil(app(), koatu);
    if (!council.name.isEmpty()) return council;
    return {CouncilName(mdlPreobr::GetKoatuName(app(), koatu)), 8};
}

void addCouncilRows(Rows& rows, const QString& council)
{
    addForm(rows, QStringLiteral("sovet_i"), council);
    addForm(rows, QStringLiteral("sovet_r"), formOf(SovetRod(council)));
}

// A city has no district administration: its council's executive committee stands for it.
void addAdministrationRows(Rows& rows, const Unit& district, const QString& cityCouncil)
{
    const bool city = district.kind == UnitKind::City;
    if (city && cityCouncil.isEmpty()) return;
    const QString nominative = city ? cityCouncil : formOf(RAdmIm(district.name));
    const QString genitive = city ? formOf(SovetRod(cityCouncil)) : formOf(RAdmRod(district.name));
    addForm(rows, QStringLiteral("r_adm_i"), nominative);
    addForm(rows, QStringLiteral("r_adm_r"), genitive);
    addUnitRows(rows, QStringLiteral("r_adm_i районна державна адміністрація"),
                city ? QStringLiteral("виконавчий комітет %1 ради").arg(genitive)
                     : nominative + QStringLiteral(" районна державна адміністрація"),
                false);
    addUnitRows(rows, QStringLiteral("r_adm_r районної державної адміністрації"),
                city ? QStringLiteral("виконавчого комітету %1 ради").arg(genitive)
                     : genitive + QStringLiteral(" районної державної адміністрації"),
                false);
}

void addDistrictRows(Rows& rows, const Unit& district)
{
    const bool city = district.kind == UnitKind::City;
    const QString genitive = city ? district.name : formOf(RaionRod(district.name));
    addForm(rows, QStringLiteral("raion_i"), district.name);
    addForm(rows, QStringLiteral("raion_r"), genitive);
    addUnitRows(rows, QStringLiteral("raion_i район"), city ? district.name : district.name + QStringLiteral(" район"),
                district.underCouncil);
    addUnitRows(rows, QStringLiteral("raion_r району"), city ? genitive : genitive + QStringLiteral(" району"),
                district.underCouncil);
}

QString regionGenitive(const Unit& region)
{
    if (region.kind == UnitKind::City) return region.name;
    if (region.kind == UnitKind::Republic) return kRepublicGenitive + region.name.mid(kRepublic.size());
    return formOf(OblastRod(region.name));
}

void addRegionRows(Rows& rows, const Unit& region)
{
    const bool ordinary = region.kind == UnitKind::Ordinary;
    const QString genitive = regionGenitive(region);
    addForm(rows, QStringLiteral("oblast_i"), region.name);
    addForm(rows, QStringLiteral("oblast_r"), genitive);
    addUnitRows(rows, QStringLiteral("oblast_i область"), ordinary ? region.name + QStringLiteral(" область") : region.name,
                region.underCouncil);
    addUnitRows(rows, QStringLiteral("oblast_r області"), ordinary ? genitive + QStringLiteral(" області") : genitive,
                region.underCouncil);
}

}  // namespace

void addPlaceRows(Rows& rows, const mProj& project)
{
    const QString& koatu = project.DS_KodKOATU;
    const mdlPreobr::CouncilOfCode council = councilOf(koatu);
    addCouncilRows(rows, council.name);
    const Unit district = unitOf(mdlPreobr::GetRaionName(app(), koatu), council.codeLength, 5);
    if (!district.name.isEmpty()) {
        addDistrictRows(rows, district);
        addAdministrationRows(rows, district, app().councilNames.value(koatu.left(5)));
    } else if (district.underCouncil) {
        // A code that stops at a city of special status names no district to leave out.
        addDistrictRows(rows, district);
    }
    const Unit region = unitOf(mdlPreobr::GetRegionName(app(), koatu), council.codeLength, 2);
    if (!region.name.isEmpty()) addRegionRows(rows, region);
}

}  // namespace mdlRegCard
