#include "formats/in4/CoOwnerJoin.h"

#include "model/mOwner.h"

namespace {

using namespace In4Record;

const QString kEmpty = QStringLiteral("-");

// A co-owner's value as the joined record carries it; the reader cuts it at "," and "|"
// and takes "-" for empty. The name is read as a name of the record of one owner is.
constexpr Separators kValue = kPart | Bar;
constexpr Separators kName = kValue | EscapedQuote;

// Values of one field of all owners, each carried; the first appended value starts the
// list, every later one follows a "|" (also when the list is still empty because the
// first owner was missing). An empty value stands as "-".
class JoinedList {
public:
    void append(const QString& value, bool first, Separators separators = kValue)
    {
        if (!first) m_text += u'|';
        Alteration made;
        m_text += value.isEmpty() ? kEmpty : carried(value, separators, &made);
        m_made.add(made);
    }
    const QString& text() const { return m_text; }
    // What the rule changed in the values, its part not given.
    const Alteration& made() const { return m_made; }

private:
    QString m_text;
    Alteration m_made;
};

template <size_t N>
QString joinParts(const std::array<JoinedList, N>& lists)
{
    QStringList parts;
    for (const JoinedList& list : lists) parts << list.text();
    return parts.join(u',');
}

// The changes of the lists of a record's parts, by part from 1.
template <size_t N>
std::vector<Alteration> changesOf(const std::array<const JoinedList*, N>& parts)
{
    std::vector<Alteration> changes;
    for (size_t i = 0; i < N; ++i) {
        if (!parts[i]->made().changes) continue;
        changes.push_back(parts[i]->made());
        changes.back().part = int(i) + 1;
    }
    return changes;
}

template <size_t N>
std::array<const JoinedList*, N> each(const std::array<JoinedList, N>& lists)
{
    std::array<const JoinedList*, N> parts{};
    for (size_t i = 0; i < N; ++i) parts[i] = &lists[i];
    return parts;
}

}  // namespace

CoOwnerJoin::Owner CoOwnerJoin::valuesOf(const mOwner& owner)
{
    return Owner{
        owner.NM_PibVlasn,
        owner.VP_PravVlasnDola,
        {owner.AU_AdressVlasn1_KodStrani, owner.AU_AdressVlasn2_Index, owner.oblastAsWritten(), owner.raionAsWritten(),
         owner.AU_AdressVlasn51_SeloNazva, owner.AU_AdressVlasn61_PrNazva, owner.AU_AdressVlasn7_NomBud,
         owner.AU_AdressVlasn8_NomKorp, owner.AU_AdressVlasn9_NomKv},
        owner.KZ_KodVlasnF6Zem,
        {owner.EV_PilgiOpl1_Tip, owner.EV_PilgiOpl2_DataReg, owner.EV_PilgiOpl3_NomReg, owner.EV_PilgiOpl4_Realiz,
         owner.EV_PilgiOpl5_Procent, owner.EV_PilgiOpl6_DataBegin, owner.EV_PilgiOpl7_DataEnd},
        {owner.PP_Pasport1_KodStrani, owner.PP_Pasport2_TipDoc, owner.PP_Pasport3_SeriaNom},
        owner.KF_INKfizOsobi,
        owner.KU_INKUredOsobi,
        QString(),
        {},
    };
}

CoOwnerJoin::Joined CoOwnerJoin::join(const std::vector<std::optional<Owner>>& owners)
{
    JoinedList names, shares, taxNumbers, entityCodes;
    std::array<JoinedList, 9> address;
    std::array<JoinedList, 7> privilege;
    std::array<JoinedList, 3> passport;
    QString category, basis;
    Alteration categoryMade{1};
    std::vector<Alteration> basisChanges;
    bool anyTaxNumber = false;
    bool anyEntityCode = false;

    bool first = true;
    for (const std::optional<Owner>& owner : owners) {
        if (owner) {
            names.append(owner->name, first, kName);
            shares.append(owner->share, first);
            for (size_t i = 0; i < address.size(); ++i) address[i].append(owner->address[i], first);
            for (size_t i = 0; i < privilege.size(); ++i) privilege[i].append(owner->privilege[i], first);
            for (size_t i = 0; i < passport.size(); ++i) passport[i].append(owner->passport[i], first);
            categoryMade = Alteration{1};
            category = owner->category.isEmpty() ? kEmpty : carried(owner->category, kPart, &categoryMade);
            taxNumbers.append(owner->taxNumber, first);
            entityCodes.append(owner->entityCode, first);
            anyTaxNumber = anyTaxNumber || !owner->taxNumber.isEmpty();
            anyEntityCode = anyEntityCode || !owner->entityCode.isEmpty();
            if (basis.isEmpty()) {
                basis = owner->basis;
                basisChanges = owner->basisChanges;
            }
        }
        first = false;
    }

    Joined joined;
    joined.NM = names.text();
    joined.VP = shares.text();
    joined.AU = joinParts(address);
    joined.KZ = category;
    joined.EV = joinParts(privilege);
    joined.PP = joinParts(passport);
    joined.PZ = basis;
    if (anyTaxNumber) joined.KF = taxNumbers.text();
    if (anyEntityCode) joined.KU = entityCodes.text();

    const auto changedIn = [&](const char* code, std::vector<Alteration> changes) {
        if (!changes.empty()) joined.changed.insert(QLatin1String(code), std::move(changes));
    };
    changedIn("NM", changesOf<1>({&names}));
    changedIn("VP", changesOf<1>({&shares}));
    changedIn("AU", changesOf(each(address)));
    changedIn("EV", changesOf(each(privilege)));
    changedIn("PP", changesOf(each(passport)));
    changedIn("KF", changesOf<1>({&taxNumbers}));
    changedIn("KU", changesOf<1>({&entityCodes}));
    if (categoryMade.changes) changedIn("KZ", {categoryMade});
    changedIn("PZ", basisChanges);
    return joined;
}
