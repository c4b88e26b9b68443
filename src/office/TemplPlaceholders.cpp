#include "office/TemplPlaceholders.h"

#include "app/AppState.h"
#include "cad/stateact/ActFieldTexts.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "office/BasisPhrase.h"
#include "office/CardDictionaries.h"
#include "office/CardNumberFormat.h"
#include "office/CaseForms.h"
#include "office/OwnerXmlText.h"
#include "office/RegCardState.h"
#include "office/TemplGroupRows.h"
#include "office/TemplPersonRows.h"
#include "platform/text/InitText.h"
#include "platform/wordproc/PackageDocument.h"

namespace mdlRegCard {

namespace {

using Rows = std::vector<PlaceholderRow>;
using CaseForm = std::optional<QString> (*)(const QString&);

// What one build reads; a missing object leaves its rows out.
struct PlaceholderSources {
    const mProj& project;
    const mDocument* document;
    const mPolygon* parcel;
    const mOwner* owner;
    TemplFlavour flavour;
};

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

void addIfSet(Rows& rows, const QString& placeholder, const QString& value)
{
    rows.push_back({placeholder, value, false});
}

void addOwnerAndParcelRows(Rows& rows, const PlaceholderSources& in)
{
    if (in.owner) addGenderAndNameRows(rows, *in.owner);
    if (in.parcel) rows.push_back({QStringLiteral("square"), FormatNum(in.parcel->AS_PlosadUch, app().settings.okrSquare)});
    if (in.owner) {
        rows.push_back({QStringLiteral("iofsi"), InitialsFirst(*in.owner)});
        rows.push_back({QStringLiteral("propiska"), Propiska(*in.owner)});
        rows.push_back({QStringLiteral("ident_kod"), IdentKod(*in.owner)});
        rows.push_back({QStringLiteral("pasport"), in.owner->PP_Pasport3_SeriaNom.trimmed()});
    }
    if (!in.parcel) return;
    rows.push_back({QStringLiteral("adresu"), AdresU(*in.parcel)});
    if (in.flavour == TemplFlavour::Word) {
        rows.push_back({QStringLiteral("adreso"), AdresO(*in.parcel)});
        rows.push_back({QStringLiteral("ndil"), in.parcel->AD_AdressUch5_NomBud.trimmed()});
    }
    rows.push_back({QStringLiteral("kadastr"), mdlGAkt::KadNomOrBlanks(in.project, *in.parcel)});
}

void addBasisRows(Rows& rows, const PlaceholderSources& in)
{
    if (in.parcel) {
        addIfSet(rows, QStringLiteral("celevoe"), in.parcel->TX_OpisUch);
        addIfSet(rows, QStringLiteral("col"), QString::number(in.parcel->ColMetric.size()));
    }
    if (in.project.xmlLoad ? in.owner != nullptr : in.document != nullptr)
        addIfSet(rows, QStringLiteral("osnovanie"), in.project.xmlLoad ? OsnovanieXML(*in.owner) : OsnovanieIn4(*in.document));
}

// A name and its case forms: each form's row holds the form of the looked-up name.
void addPlaceRows(Rows& rows, const QString& name, std::initializer_list<std::pair<const char*, CaseForm>> forms)
{
    for (const auto& [placeholder, form] : forms)
        addIfSet(rows, QString::fromLatin1(placeholder), form ? form(name).value_or(QString()) : name);
}

void addAdministrativeRows(Rows& rows, const mProj& project)
{
    const QString& koatu = project.DS_KodKOATU;
    addPlaceRows(rows, mdlPreobr::GetKoatuName(app(), koatu), {{"sovet_i", nullptr}, {"sovet_r", &SovetRod}});
    addPlaceRows(rows, mdlPreobr::GetRaionName(app(), koatu),
                 {{"raion_i", nullptr}, {"raion_r", &RaionRod}, {"r_adm_i", &RAdmIm}, {"r_adm_r", &RAdmRod}});
    addPlaceRows(rows, mdlPreobr::GetRegionName(app(), koatu), {{"oblast_i", nullptr}, {"oblast_r", &OblastRod}});
}

// The passport's authority and issue date from the owner's XML, only where the element is.
void addPassportRows(Rows& rows, const mOwner& owner)
{
    if (const auto authority = OwnerXmlText(owner, QStringLiteral(".//Passport/IssuanceAuthority")))
        addIfSet(rows, QStringLiteral("pasp_organ"), *authority);
    if (const auto issued = OwnerXmlText(owner, QStringLiteral(".//Passport/PassportIssuedDate")))
        addIfSet(rows, QStringLiteral("pasp_date"), Init::DateXmlToDots(*issued));
}

void addExtraValueRows(Rows& rows, const mDocument& document)
{
    const QString* values[] = {&document.V1, &document.V2, &document.V3, &document.V4, &document.V5,
                               &document.V6, &document.V7, &document.V8, &document.V9, &document.V10};
    for (int k = 1; k <= 10; ++k) addIfSet(rows, QStringLiteral("v%1").arg(k), *values[k - 1]);
}

QStringList longerPlaceholders(const Rows& rows, const QString& placeholder)
{
    QStringList longer;
    for (const PlaceholderRow& row : rows)
        if (row.placeholder.size() > placeholder.size() && row.placeholder.startsWith(placeholder)
            && !longer.contains(row.placeholder))
            longer << row.placeholder;
    return longer;
}

}  // namespace

std::vector<PlaceholderRow> TemplPlaceholders(TemplFlavour flavour)
{
    Rows rows;
    const State& state = app().regCard();
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return rows;
    const PlaceholderSources in{*project, state.cardDoc.get(), state.cardPolygon.get(), state.cardOwner.get(), flavour};
    addOwnerAndParcelRows(rows, in);
    addBasisRows(rows, in);
    addAdministrativeRows(rows, *project);
    if (in.owner && flavour == TemplFlavour::Word) addPassportRows(rows, *in.owner);
    if (in.document) addExtraValueRows(rows, *in.document);
    if (in.parcel) addGroupRows(rows);
    addAdjacentRows(rows, *project, flavour);
    return rows;
}

int ReplacePlaceholders(PackageDocument& document, const std::vector<PlaceholderRow>& rows)
{
    int replaced = 0;
    for (const PlaceholderRow& row : rows)
        if (row.always || !isBlank(row.value))
            replaced += document.replaceAll(row.placeholder, row.value, longerPlaceholders(rows, row.placeholder));
    return replaced;
}

int FillPlaceholders(PackageDocument& document, TemplFlavour flavour)
{
    if (!app().regCard().flagCardSpr) LoadCardSpr();
    return ReplacePlaceholders(document, TemplPlaceholders(flavour));
}

}  // namespace mdlRegCard
