#pragma once

#include <QString>

#include "editors/EditedValues.h"

class mUgodie;

// The payment for the use of a land use, as the restriction page shows it: paid or free,
// and the amounts in money and in another form. The amount boxes are open to typing
// exactly when the payment was read as paid.
struct PaymentValues {
    bool paid = false;
    bool amountsEnabled = false;
    QString money;
    QString other;

    bool operator==(const PaymentValues&) const = default;
};

// The Payment of a land use's RestrictionInfo, read and written for a land use of every
// kind. Paths are looked up inside that block only.
namespace PaymentFields {

// A Payment without Free (or no Payment at all) is paid, its amounts read where they
// exist; a Free of any text is free, with empty amounts closed to typing. Reading makes
// no block.
void read(const mUgodie& landUse, PaymentValues& values);

// Free: Free "true" (made when missing), the amounts removed, a Paid left empty. Paid:
// Free removed, Paid with MoneyPayment and OtherPayment made when missing and given the
// trimmed amounts. A missing Payment is made as the block's last child. Edited values
// that did not change write nothing.
void write(mUgodie& landUse, const Edited<PaymentValues>& values);

}  // namespace PaymentFields
