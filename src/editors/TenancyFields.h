#pragma once

#include <QString>
#include <optional>

#include "editors/PersonBlock.h"

class mUgodie;

// The two kinds of tenancy: a lease (LeaseInfo) and a sublease (SubleaseInfo).
enum class Tenancy { Lease, Sublease };

// What the lease and sublease pages show of the land use's tenancy block: the
// person/entity choice (none made: nothing), the tenant's name and code as typed on the
// IN4 page (written, never read back), the address and passport, the term, and for a
// lease the executive body's decision. Dates as the date boxes take them.
struct TenancyValues {
    std::optional<bool> legalEntity;
    PersonValues tenant;
    QString startDate;
    QString expirationDate;
    QString duration;
    QString executivePower;
    QString approvalDocument;
    QString approvalDocumentName;
    // A lease's rent in money: the IN4 page's part 10, which the block holds as well.
    QString moneyRent;

    bool operator==(const TenancyValues&) const = default;
};

// A lease's LeaseInfo or a sublease's SubleaseInfo moved to and from the pages. Every
// path is looked up inside the land use's own block. Reading changes only the values
// whose element exists, and makes no block; writing sets only elements that exist and
// makes only the chosen person or entity (under the Leasee or Subleasee; none without
// one) and a missing term, placed right after Area. Of edited values only those that
// changed are written.
namespace TenancyFields {

void read(const mUgodie& landUse, Tenancy kind, TenancyValues& values);
void write(mUgodie& landUse, Tenancy kind, const Edited<TenancyValues>& values);

}  // namespace TenancyFields
