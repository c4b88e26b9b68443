#include "office/TemplPlaceRows.h"

#include <QStringList>
#include <optional>
#include <utility>

#include "app/AppState.h"
#include "model/PlaceWords.h"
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

// Zeros after the region's two digits: the code names the region as a whole.
bool stopsAtRegion(const QString& koatu)
{
    return QStringView(koatu).mid(2).count(u'0') == koatu.size() - 2;
}

// The autonomous republic as a whole: its council and its government are no "… рада" or "…
// адміністрація" of the dictionaries' form, and they are named with the words of their kind
// ("рішення Верховної Ради Автономної Республіки Крим", "розпорядження Ради міністрів
// Автономної Республіки Крим"); it has no district.
void addRepublicBodyRows(Rows& rows)
{
    const QString council = QStringLiteral("Верховна Рада");
    const QString councilGenitive = QStringLiteral("Верховної Ради");
    const QString government = QStringLiteral("Рада міністрів");
    const QString governmentGenitive = QStringLiteral("Ради міністрів");
    for (const auto& [placeholder, value] : {std::pair{QStringLiteral("sovet_i рада"), council},
                                             {QStringLiteral("sovet_i"), council},
                                             {QStringLiteral("sovet_r ради"), councilGenitive},
                                             {QStringLiteral("sovet_r"), councilGenitive},
                                             {QStringLiteral("r_adm_i районна державна адміністрація"), government},
                                             {QStringLiteral("r_adm_i"), government},
                                             {QStringLiteral("r_adm_r районної державної адміністрації"), governmentGenitive},
                                             {QStringLiteral("r_adm_r"), governmentGenitive}})
        rows.push_back({placeholder, value});
}

// The administration that orders for the land: its name's forms, and the texts that stand
// for it with the words of its kind.
struct Administration {
    QString nominative;
    QString genitive;
    QString nominativeText;
    QString genitiveText;
};

Administration districtAdministration(const Unit& district)
{
    const QString nominative = formOf(RAdmIm(district.name));
    const QString genitive = formOf(RAdmRod(district.name));
    return {nominative, genitive, nominative + QStringLiteral(" районна державна адміністрація"),
            genitive + QStringLiteral(" районної державної адміністрації")};
}

// A city has no district administration: its council's executive committee stands for it.
Administration cityCommittee(const QString& council)
{
    const QString genitive = formOf(SovetRod(council));
    return {council, genitive, QStringLiteral("виконавчий комітет %1 ради").arg(genitive),
            QStringLiteral("виконавчого комітету %1 ради").arg(genitive)};
}

// The state administration of the council's own unit, where the code names no district: a
// region's ("Чернігівська обласна державна адміністрація") or a city's of special status
// ("Київська міська державна адміністрація").
Administration councilsAdministration(const QString& council)
{
    const QString genitive = formOf(SovetRod(council));
    return {council, genitive, council + QStringLiteral(" державна адміністрація"),
            genitive + QStringLiteral(" державної адміністрації")};
}

void addAdministrationRows(Rows& rows, const Administration& administration)
{
    addForm(rows, QStringLiteral("r_adm_i"), administration.nominative);
    addForm(rows, QStringLiteral("r_adm_r"), administration.genitive);
    addUnitRows(rows, QStringLiteral("r_adm_i районна державна адміністрація"), administration.nominativeText, false);
    addUnitRows(rows, QStringLiteral("r_adm_r районної державної адміністрації"), administration.genitiveText, false);
}

// A code that names no district (it stops at a region or at a city of special status) takes
// away the district's placeholders with the words of their kind.
void addDistrictRows(Rows& rows, const Unit& district)
{
    const bool none = district.name.isEmpty();
    const QString genitive = district.kind == UnitKind::City ? district.name : formOf(RaionRod(district.name));
    const bool takesWord = !PlaceWords::takesNoWord(district.name, PlaceWords::District);
    rows.push_back({QStringLiteral("raion_i"), district.name, none});
    rows.push_back({QStringLiteral("raion_r"), genitive, none});
    addUnitRows(rows, QStringLiteral("raion_i район"),
                takesWord ? district.name + QStringLiteral(" район") : district.name, district.underCouncil);
    addUnitRows(rows, QStringLiteral("raion_r району"), takesWord ? genitive + QStringLiteral(" району") : genitive,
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
    const bool takesWord = !PlaceWords::takesNoWord(region.name, PlaceWords::Region);
    const QString genitive = regionGenitive(region);
    addForm(rows, QStringLiteral("oblast_i"), region.name);
    addForm(rows, QStringLiteral("oblast_r"), genitive);
    addUnitRows(rows, QStringLiteral("oblast_i область"),
                takesWord ? region.name + QStringLiteral(" область") : region.name, region.underCouncil);
    addUnitRows(rows, QStringLiteral("oblast_r області"), takesWord ? genitive + QStringLiteral(" області") : genitive,
                region.underCouncil);
}

}  // namespace

void addPlaceRows(Rows& rows, const mProj& project)
{
    const QString& koatu = project.DS_KodKOATU;
    const mdlPreobr::CouncilOfCode council = councilOf(koatu);
    const Unit region = unitOf(mdlPreobr::GetRegionName(app(), koatu), council.codeLength, 2);
    if (council.name.isEmpty() && region.kind == UnitKind::Republic && stopsAtRegion(koatu)) {
        addRepublicBodyRows(rows);
        addDistrictRows(rows, Unit{QString(), UnitKind::Ordinary, true});
        addRegionRows(rows, region);
        return;
    }
    addCouncilRows(rows, council.name);
    const Unit district = unitOf(mdlPreobr::GetRaionName(app(), koatu), council.codeLength, 5);
    if (!district.name.isEmpty()) {
        addDistrictRows(rows, district);
        const QString cityCouncil = app().councilNames.value(koatu.left(5));
        if (district.kind != UnitKind::City)
            addAdministrationRows(rows, districtAdministration(district));
        else if (!cityCouncil.isEmpty())
            addAdministrationRows(rows, cityCommittee(cityCouncil));
    } else if (district.underCouncil) {
        addDistrictRows(rows, district);
        addAdministrationRows(rows, councilsAdministration(council.name));
    }
    if (!region.name.isEmpty()) addRegionRows(rows, region);
}

}  // namespace mdlRegCard
