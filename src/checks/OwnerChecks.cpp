/*
 * Runs the IN4 field checks of an owner: address fields, settlement, personal fields and
 * identification numbers, in that order, under the owner's key and the kind word "Владелец".
 */
#include "checks/CheckStore.h"
#include "checks/In4CheckFrame.h"
#include "model/mOwner.h"

namespace {

using Row = In4CheckFrame::Row<mOwner>;

const Row kAddressRows[] = {
    {1, &mOwner::NM_PibVlasn, "Отсутствует название землевладельца", 1},
    {3, &mOwner::AU_AdressVlasn1_KodStrani, "Отсутствует название страны", 1},
    {5, &mOwner::AU_AdressVlasn3_Oblast, "Отсутствует название области", 1},
    {6, &mOwner::AU_AdressVlasn4_Raion, "Отсутствует название района", 1},
};

const Row kPersonRows[] = {
    {12, &mOwner::KZ_KodVlasnF6Zem, "Отсутствует код категории землепользователя", 1},
    {22, &mOwner::PP_Pasport1_KodStrani, "Отсутствует название страны гражданства", 1},
    {23, &mOwner::PP_Pasport2_TipDoc, "Отсутствует тип паспорта", 1},
    {24, &mOwner::PP_Pasport3_SeriaNom, "Отсутствует номер паспорта", 1},
};

const char* const kWrongNumber = "Неверный идентификационный номер";

// A city ("м. ...") in place of the district needs no settlement.
bool settlementMissing(const mOwner& owner)
{
    // The district is tested untrimmed, so " м. X" with a leading space is not a city, while "м.
    // X" with a blank settlement gives no finding.
    const bool city = !In4CheckFrame::isBlank(owner.AU_AdressVlasn4_Raion) && owner.AU_AdressVlasn4_Raion.startsWith(QStringLiteral("м."));
    return In4CheckFrame::isBlank(owner.AU_AdressVlasn51_SeloNazva) && !city;
}

// Both numbers missing is one finding; otherwise each given number must have its length.
void checkIdentification(In4CheckFrame& frame, const mOwner& owner)
{
    const QString kf = owner.KF_INKfizOsobi.trimmed();
    const QString ku = owner.KU_INKUredOsobi.trimmed();
    // When both are blank there is only error 20, with the missing wording, and flag 21 stays as
    // the frame cleared it.
    if (kf.isEmpty() && ku.isEmpty()) {
        frame.check(true, 20, owner.KF_INKfizOsobi, "Отсутствует идентификационный номер", 1);
        return;
    }
    // Lengths are taken from the trimmed text: " 123 " has size 3 and fails error 20, while a
    // blank number, with the other one given, passes and clears its flag.
    frame.check(!kf.isEmpty() && kf.size() != 10, 20, owner.KF_INKfizOsobi, kWrongNumber, 1);
    frame.check(!ku.isEmpty() && ku.size() != 8, 21, owner.KU_INKUredOsobi, kWrongNumber, 1);
}

}  // namespace

void mOwner::SemantikTest()
{
    if (!CheckStore::windowLoaded()) return;
    In4CheckFrame frame(ErrFlags, ErrObj, Vl_ID, QStringLiteral("Владелец"));
    frame.blankRows<mOwner>(*this, kAddressRows);
    // Error 7 sits between the address rows and the personal rows, so its finding is listed there.
    frame.check(settlementMissing(*this), 7, AU_AdressVlasn51_SeloNazva, "Отсутствует название населенного пункта", 1);
    frame.blankRows<mOwner>(*this, kPersonRows);
    checkIdentification(frame, *this);
}
