/*
 * Copies attribute fields from one object to another of the same kind, and clears the fields in
 * which two objects differ, for documents, parcels (mPolygon), land uses (mUgodie) and owners.
 * Each kind has one table of member pointers, and each entry says when the field is copied and
 * whether it is compared. copyFields and keepCommon walk the same table, so copying and reducing
 * always cover the same set of fields. The rights-on-land groups are lists of LandRightsRecords
 * members that are appended to the parcel and land-use tables, each with its own compared flag.
 * Every table is a function-local static that is built on the first call and reused after that.
 */
#include "tree/mdlDublObj.h"

#include <type_traits>
#include <variant>
#include <vector>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"

namespace mdlDublObj {

namespace {

// How a field takes part in copying.
enum class Copy { Always, OnlyFull, WithoutDateMask };

// One table entry. member points at a QString, double or qint16 field of T. copy decides whether
// copyFields writes the field for a given fullCopy. compared decides whether keepCommon may clear
// it; an uncompared field keeps target's value.
template <class T>
struct Field {
    std::variant<QString T::*, double T::*, qint16 T::*> member;
    Copy copy;
    bool compared;
};

template <class T>
using Fields = std::vector<Field<T>>;

using RightsGroup = std::vector<QString LandRightsRecords::*>;

// Text that is cut out of WithoutDateMask fields after they are copied. QString::remove drops
// every occurrence, so a source value equal to this mask reaches the target as an empty string.
const QString kEmptyDate = QStringLiteral("__.__.____");

// Assigns every listed field from source to target, except OnlyFull fields when fullCopy is false.
// For example, CopyUgodieAttr with fullCopy false copies CI_IdUg but leaves AL_PlosadUg,
// PL_PerimetrUg and ML_OhibkaPloshadiUg as target had them.
template <class T>
void copyFields(const Fields<T>& fields, const T& source, T& target, bool fullCopy)
{
    for (const Field<T>& field : fields) {
        if (field.copy == Copy::OnlyFull && !fullCopy) continue;
        // The lambda is instantiated once for each pointer type in the variant, so auto member is
        // a QString, double or qint16 member pointer.
        std::visit(
            [&](auto member) {
                target.*member = source.*member;
                // if constexpr keeps the remove call out of the double and qint16 instantiations,
                // where it would not compile. For QString fields, the date mask is cut only from
                // fields marked WithoutDateMask.
                if constexpr (std::is_same_v<decltype(member), QString T::*>)
                    if (field.copy == Copy::WithoutDateMask) (target.*member).remove(kEmptyDate);
            },
            field.member);
    }
}

// Clears each compared field of target whose value differs from other's. For example, AS_PlosadUch
// of 12.5 against 12.5 stays 12.5, but against 13 it becomes 0. Calling this in turn with each
// further object of a group leaves target holding only the values that all of them share.
template <class T>
void keepCommon(const Fields<T>& fields, T& target, const T& other)
{
    for (const Field<T>& field : fields) {
        if (!field.compared) continue;
        std::visit(
            [&](auto member) {
                // Assigning {} gives an empty QString or a zero number. Doubles are compared
                // exactly, so values that differ only in the last digits still count as different.
                if (target.*member != other.*member) target.*member = {};
            },
            field.member);
    }
}

// The record groups of the rights on land, each in its IN4 order.
const RightsGroup& servitude()
{
    static const RightsGroup group = {
        &LandRightsRecords::LM_PravObmKor1_KodServ, &LandRightsRecords::LM_PravObmKor2_TerminD,
        &LandRightsRecords::LM_PravObmKor3_PidstVst, &LandRightsRecords::LM_PravObmKor4_DataReg,
        &LandRightsRecords::LM_PravObmKor5_regNomD, &LandRightsRecords::LM_PravObmKor6_Ink,
        &LandRightsRecords::LM_PravObmKor7_Stoim};
    return group;
}

const RightsGroup& restriction()
{
    static const RightsGroup group = {
        &LandRightsRecords::LS_ObmPravVlas1_Kod,    &LandRightsRecords::LS_ObmPravVlas2_PidstVst,
        &LandRightsRecords::LS_ObmPravVlas3_Termin, &LandRightsRecords::LS_ObmPravVlas4_DataReg,
        &LandRightsRecords::LS_ObmPravVlas5_RegNomDoc, &LandRightsRecords::LS_ObmPravVlas6_Ink};
    return group;
}

const RightsGroup& lease()
{
    static const RightsGroup group = {
        &LandRightsRecords::LE_Or1_PIB,       &LandRightsRecords::LE_Or2_Ink,      &LandRightsRecords::LE_Or3_OrganRih,
        &LandRightsRecords::LE_Or4_DataDoc,   &LandRightsRecords::LE_Or5_NomDoc,   &LandRightsRecords::LE_Or6_DataReg,
        &LandRightsRecords::LE_Or7_RegNomD,   &LandRightsRecords::LE_Or8_EdIzmer,  &LandRightsRecords::LE_Or9_PlosIzm,
        &LandRightsRecords::LE_Or10_OplDen,   &LandRightsRecords::LE_Or11_OplNatur, &LandRightsRecords::LE_Or12_OplOtrab,
        &LandRightsRecords::LE_Or13_OplDR};
    return group;
}

const RightsGroup& sublease()
{
    static const RightsGroup group = {
        &LandRightsRecords::SL_SubOr1_PIB,     &LandRightsRecords::SL_SubOr2_Ink,     &LandRightsRecords::SL_SubOr3_DataReg,
        &LandRightsRecords::SL_SubOr4_RegNomD, &LandRightsRecords::SL_SubOr5_EdIzmer, &LandRightsRecords::SL_SubOr6_PlosIzm,
        &LandRightsRecords::SL_SubOr7_OplDen,  &LandRightsRecords::SL_SubOr8_OplNatur, &LandRightsRecords::SL_SubOr9_OplOtrab,
        &LandRightsRecords::SL_SubOr10_OplDR};
    return group;
}

const RightsGroup& mortgage()
{
    static const RightsGroup group = {&LandRightsRecords::MO_Zastava1_InkBank, &LandRightsRecords::MO_Zastava2_DataReg,
                                      &LandRightsRecords::MO_Zastava3_RegNom, &LandRightsRecords::MO_Zastava4_SummaZast};
    return group;
}

// Adds a group's members to a kind's table, always copied, and compared as the caller says. The
// static_cast turns a LandRightsRecords member pointer into one of T, which the language allows
// only when T has LandRightsRecords as a base.
template <class T>
void appendRights(Fields<T>& fields, const RightsGroup& group, bool compared)
{
    for (QString LandRightsRecords::*member : group) fields.push_back({static_cast<QString T::*>(member), Copy::Always, compared});
}

// Has no OnlyFull entry, so for documents fullCopy changes nothing; the only special field is
// PZ_PidstNad2_Data, which loses the date mask.
const Fields<mDocument>& documentFields()
{
    static const Fields<mDocument> fields = {
        {&mDocument::FL_RegNomTechDoc, Copy::Always, true},
        {&mDocument::GA_DocumNaPravo1_Vid, Copy::Always, true},
        {&mDocument::GA_DocumNaPravo2_SerNomBl, Copy::Always, true},
        {&mDocument::GA_DocumNaPravo3_NomBookReg, Copy::Always, true},
        {&mDocument::GA_DocumNaPravo4_RegNom, Copy::Always, true},
        {&mDocument::GA_DocumNaPravo5_DataReg, Copy::Always, true},
        {&mDocument::PZ_PidstNad1_Kod, Copy::Always, true},
        {&mDocument::PZ_PidstNad2_Data, Copy::WithoutDateMask, true},
        {&mDocument::PZ_PidstNad3_NomRih, Copy::Always, true},
        {&mDocument::PZ_PidstNad4_NomBl, Copy::Always, true},
        {&mDocument::TD_TipTechDok1_Tip, Copy::Always, true},
        {&mDocument::TD_TipTechDok2_Data, Copy::Always, true},
        {&mDocument::TD_TipTechDok3_PidprVikon, Copy::Always, true},
        {&mDocument::TD_TipTechDok4_PIBVikonav, Copy::Always, true},
    };
    return fields;
}

// Built by a function, not a braced list, because the rights groups are appended in loops. Here
// the rights are appended as not compared, so CommonPolygonAttr leaves target's rights as they
// are. The number and the three measured values are copied only with fullCopy.
Fields<mPolygon> makePolygonFields()
{
    Fields<mPolygon> fields = {
        {&mPolygon::SC_NomUch, Copy::OnlyFull, true},
        {&mPolygon::AD_AdressUch2_NasNaz, Copy::Always, true},
        {&mPolygon::AD_AdressUch4_PrNazva, Copy::Always, true},
        {&mPolygon::AD_AdressUch5_NomBud, Copy::Always, true},
        {&mPolygon::AD_AdressUch6_NomKv, Copy::Always, true},
        {&mPolygon::TX_OpisUch, Copy::Always, true},
        {&mPolygon::PF_KodUKFVZ, Copy::Always, true},
        {&mPolygon::CM_Comment, Copy::Always, true},
        {&mPolygon::TM_OcenkaDen1_Tip, Copy::Always, true},
        {&mPolygon::TM_OcenkaDen2_Data, Copy::Always, true},
        {&mPolygon::TM_OcenkaDen3_Stoim, Copy::Always, true},
        {&mPolygon::TM_OcenkaDen4_Pib, Copy::Always, true},
        {&mPolygon::PV_UmovaStrokNad1_Rejim, Copy::Always, true},
        {&mPolygon::PV_UmovaStrokNad2_Termin, Copy::Always, true},
        {&mPolygon::CV_CelevoeIsp, Copy::Always, true},
    };
    for (const RightsGroup* group : {&servitude(), &restriction(), &lease(), &sublease(), &mortgage()})
        appendRights(fields, *group, false);
    fields.push_back({&mPolygon::MP_SposViznKoordUzlov, Copy::Always, true});
    fields.push_back({&mPolygon::AS_PlosadUch, Copy::OnlyFull, true});
    fields.push_back({&mPolygon::PS_PerimetrUch, Copy::OnlyFull, true});
    fields.push_back({&mPolygon::MS_OhibkaPloshadiUch, Copy::OnlyFull, true});
    return fields;
}

// For land uses, the servitude, restriction and lease records take part in comparison, but
// sublease and mortgage do not. As with parcels, the area, perimeter and area error are copied
// only with fullCopy.
Fields<mUgodie> makeUgodieFields()
{
    Fields<mUgodie> fields = {
        {&mUgodie::CI_IdUg, Copy::Always, true},
        {&mUgodie::LC_NomBudKv, Copy::Always, true},
        {&mUgodie::CN_KodUgF6Zem, Copy::Always, true},
    };
    for (const RightsGroup* group : {&servitude(), &restriction(), &lease()}) appendRights(fields, *group, true);
    for (const RightsGroup* group : {&sublease(), &mortgage()}) appendRights(fields, *group, false);
    fields.push_back({&mUgodie::AL_PlosadUg, Copy::OnlyFull, true});
    fields.push_back({&mUgodie::PL_PerimetrUg, Copy::OnlyFull, true});
    fields.push_back({&mUgodie::ML_OhibkaPloshadiUg, Copy::OnlyFull, true});
    return fields;
}

// The EV_ benefit fields are copied but never compared, so keepCommon leaves them as target had
// them. The name, the two tax numbers and the passport series-number are copied only with
// fullCopy.
const Fields<mOwner>& ownerFields()
{
    static const Fields<mOwner> fields = {
        {&mOwner::NM_PibVlasn, Copy::OnlyFull, true},
        {&mOwner::VP_PravVlasnDola, Copy::Always, true},
        {&mOwner::AU_AdressVlasn1_KodStrani, Copy::Always, true},
        {&mOwner::AU_AdressVlasn2_Index, Copy::Always, true},
        {&mOwner::AU_AdressVlasn3_Oblast, Copy::Always, true},
        {&mOwner::AU_AdressVlasn4_Raion, Copy::Always, true},
        {&mOwner::AU_AdressVlasn51_SeloNazva, Copy::Always, true},
        {&mOwner::AU_AdressVlasn61_PrNazva, Copy::Always, true},
        {&mOwner::AU_AdressVlasn7_NomBud, Copy::Always, true},
        {&mOwner::AU_AdressVlasn8_NomKorp, Copy::Always, true},
        {&mOwner::AU_AdressVlasn9_NomKv, Copy::Always, true},
        {&mOwner::KZ_KodVlasnF6Zem, Copy::Always, true},
        {&mOwner::EV_PilgiOpl1_Tip, Copy::Always, false},
        {&mOwner::EV_PilgiOpl2_DataReg, Copy::Always, false},
        {&mOwner::EV_PilgiOpl3_NomReg, Copy::Always, false},
        {&mOwner::EV_PilgiOpl4_Realiz, Copy::Always, false},
        {&mOwner::EV_PilgiOpl5_Procent, Copy::Always, false},
        {&mOwner::EV_PilgiOpl6_DataBegin, Copy::Always, false},
        {&mOwner::EV_PilgiOpl7_DataEnd, Copy::Always, false},
        {&mOwner::KF_INKfizOsobi, Copy::OnlyFull, true},
        {&mOwner::KU_INKUredOsobi, Copy::OnlyFull, true},
        {&mOwner::PP_Pasport1_KodStrani, Copy::Always, true},
        {&mOwner::PP_Pasport2_TipDoc, Copy::Always, true},
        {&mOwner::PP_Pasport3_SeriaNom, Copy::OnlyFull, true},
    };
    return fields;
}

const Fields<mPolygon>& polygonFields()
{
    // Built once, on the first call of any Copy or Common function for parcels, and shared by both
    // after that.
    static const Fields<mPolygon> fields = makePolygonFields();
    return fields;
}

const Fields<mUgodie>& ugodieFields()
{
    static const Fields<mUgodie> fields = makeUgodieFields();
    return fields;
}

}  // namespace

void CopyDocAttr(const mDocument& source, mDocument& target, bool fullCopy)
{
    copyFields(documentFields(), source, target, fullCopy);
}

void CopyPolygonAttr(const mPolygon& source, mPolygon& target, bool fullCopy)
{
    copyFields(polygonFields(), source, target, fullCopy);
}

void CopyUgodieAttr(const mUgodie& source, mUgodie& target, bool fullCopy)
{
    copyFields(ugodieFields(), source, target, fullCopy);
}

void CopyOwnerAttr(const mOwner& source, mOwner& target, bool fullCopy)
{
    copyFields(ownerFields(), source, target, fullCopy);
}

// Only target changes; other is only read.
void CommonDocAttr(mDocument& target, const mDocument& other)
{
    keepCommon(documentFields(), target, other);
}

void CommonPolygonAttr(mPolygon& target, const mPolygon& other)
{
    keepCommon(polygonFields(), target, other);
}

void CommonUgodieAttr(mUgodie& target, const mUgodie& other)
{
    keepCommon(ugodieFields(), target, other);
}

void CommonOwnerAttr(mOwner& target, const mOwner& other)
{
    keepCommon(ownerFields(), target, other);
}

}  // namespace mdlDublObj
