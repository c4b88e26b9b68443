#include "formats/in4/CoOwnerJoin.h"

namespace {

const QString kEmpty = QStringLiteral("-");

QString orDash(const QString& value)
{
    return value.isEmpty() ? kEmpty : value;
}

// Values of one field of all owners; the first appended value starts the list, every
// later one follows a "|" (also when the list is still empty because the first owner
// was missing).
class JoinedList {
public:
    void append(const QString& value, bool first)
    {
        if (!first) m_text += u'|';
        m_text += value;
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

template <size_t N>
QString joinParts(const std::array<JoinedList, N>& lists)
{
    QStringList parts;
    for (const JoinedList& list : lists) parts << list.text();
    return parts.join(u',');
}

}  // namespace

CoOwnerJoin::Joined CoOwnerJoin::join(const std::vector<std::optional<Owner>>& owners)
{
    JoinedList names, shares, taxNumbers, entityCodes;
    std::array<JoinedList, 9> address;
    std::array<JoinedList, 7> privilege;
    std::array<JoinedList, 3> passport;
    QString category, basis;
    bool anyTaxNumber = false;
    bool anyEntityCode = false;

    bool first = true;
    for (const std::optional<Owner>& owner : owners) {
        if (owner) {
            names.append(orDash(owner->name), first);
            shares.append(orDash(owner->share), first);
            for (size_t i = 0; i < address.size(); ++i) address[i].append(orDash(owner->address[i]), first);
            for (size_t i = 0; i < privilege.size(); ++i) privilege[i].append(orDash(owner->privilege[i]), first);
            for (size_t i = 0; i < passport.size(); ++i) passport[i].append(orDash(owner->passport[i]), first);
            category = orDash(owner->category);
            taxNumbers.append(orDash(owner->taxNumber), first);
            entityCodes.append(orDash(owner->entityCode), first);
            anyTaxNumber = anyTaxNumber || !owner->taxNumber.isEmpty();
            anyEntityCode = anyEntityCode || !owner->entityCode.isEmpty();
            if (basis.isEmpty()) basis = owner->basis;
        }
        first = false;
    }

    Joined joined;
    joined.NM = QString(names.text()).replace(u'"', QStringLiteral("\\\""));
    joined.VP = shares.text();
    joined.AU = joinParts(address);
    joined.KZ = category;
    joined.EV = joinParts(privilege);
    joined.PP = joinParts(passport);
    joined.PZ = basis;
    if (anyTaxNumber) joined.KF = taxNumbers.text();
    if (anyEntityCode) joined.KU = entityCodes.text();
    return joined;
}
