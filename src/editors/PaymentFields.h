#pragma once

#include <QString>

class mUgodie;

// The payment for the use of a land use, as the restriction page shows it: paid or free,
// and the amounts in money and in another form. The amount boxes are open to typing
// exactly when the payment was read as paid.
struct PaymentValues {
    bool paid = false;
    bool amountsEnabled = false;
    QString money;
    QString other;
};

// The Payment of a land use's RestrictionInfo, read and written for a land use of every
// kind. Paths are looked up inside that block only.
namespace PaymentFields {

// A Payment without Free (or no Payment at all) is paid, its amounts read where they
// exist; a Free of any text is free, with empty amounts closed to typing.
void read(mUgodie& landUse, PaymentValues& values);

// Free: Free "true" (made when missing), the amounts removed, a Paid left empty. Paid:
// Free removed, Paid with MoneyPayment and OtherPayment made when missing and given the
// trimmed amounts. A missing Payment is made as the block's last child.
void write(mUgodie& landUse, const PaymentValues& values);

}  // namespace PaymentFields
