#include "formats/in4/CoOwnerSplit.h"

#include <algorithm>
#include <functional>

#include "formats/in4/In4LineError.h"
#include "model/PlaceWords.h"

namespace {

constexpr int kAddressParts = 9;
constexpr int kPrivilegeParts = 7;
constexpr int kPassportParts = 3;

// A co-owner's region or district keeps its word, for the owner to know how the file
// names it; an empty one may arrive as "- область" from a file that put the word after
// the whole joined part, and is empty all the same.
QString placeOf(const QString& subPart, const QString& word)
{
    return CoOwnerSplit::cleaned(PlaceWords::parted(subPart, word).name).isEmpty() ? QString() : subPart.trimmed();
}

// The parts as read joined by ",", "-" for an empty one; the empty text when all are.
template <std::size_t N>
QString partsAsRead(const std::array<QString, N>& parts)
{
    if (std::all_of(parts.begin(), parts.end(), [](const QString& part) { return part.isEmpty(); })) return {};
    QStringList shown;
    for (const QString& part : parts) shown << (part.isEmpty() ? QStringLiteral("-") : part);
    return shown.join(u',');
}

// A name after "| " loses the blank: it is no part of the name.
QString nameOf(QString text)
{
    return text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).trimmed();
}

}  // namespace

class CoOwnerSplit::Planner {
public:
    explicit Planner(const Texts& texts) : m_texts(texts) {}

    Plan run()
    {
        const QStringList names = subParts(m_texts.names);
        m_plan.coOwnerCount = static_cast<int>(names.size());
        assignEach(names, Member::Name, 0, nameOf);
        assignParts(m_texts.address, kAddressParts, Member::Address, [](const QString& sub, int part) {
            if (part == kRegionPart) return placeOf(sub, PlaceWords::Region);
            if (part == kDistrictPart) return placeOf(sub, PlaceWords::District);
            return valueOf(sub);
        });
        assignParts(m_texts.privilege, kPrivilegeParts, Member::Privilege, plainCleaned);
        assignParts(m_texts.passport, kPassportParts, Member::Passport, [](const QString& sub, int) { return valueOf(sub); });
        assignEach(subParts(m_texts.legalCodes), Member::LegalCode, 0, valueOf);
        const QString category = m_texts.category == u"-" ? QString() : m_texts.category;
        const QStringList taxNumbers = subParts(m_texts.taxNumbers);
        for (int k = 0; k < taxNumbers.size(); ++k) {
            assign(k, Member::TaxNumber, 0, valueOf(taxNumbers.at(k)));
            assign(k, Member::Category, 0, category);
        }
        // The co-owner handled last gets the record's one category, whatever it got above.
        add(m_lastHandled, Member::Category, 0, category);
        // The writer takes a co-owner record's category from the last co-owner, so the
        // last one keeps it too: a file saved again keeps its category.
        if (m_lastHandled != m_plan.coOwnerCount - 1) add(m_plan.coOwnerCount - 1, Member::Category, 0, category);
        assignEach(subParts(m_texts.shares), Member::Share, 0, valueOf);
        return m_plan;
    }

private:
    static QString plainCleaned(const QString& sub, int) { return cleaned(sub); }
    // A value after "| " is the value without the blank.
    static QString valueOf(const QString& sub) { return cleaned(sub).trimmed(); }

    void assignEach(const QStringList& subs, Member member, int part, const std::function<QString(const QString&)>& convert)
    {
        for (int k = 0; k < subs.size(); ++k) assign(k, member, part, convert(subs.at(k)));
    }

    // A field of several parts is shared out only when it has exactly its parts;
    // otherwise (empty, or a value holding a ",") the owner keeps the joined texts.
    void assignParts(const QString& text, int partCount, Member member,
                     const std::function<QString(const QString&, int)>& convert)
    {
        const QStringList parts = text.split(u',');
        if (text.isEmpty() || parts.size() != partCount) return;
        for (int part = 0; part < partCount; ++part)
            assignEach(subParts(parts.at(part)), member, part, [&](const QString& sub) { return convert(sub, part); });
    }

    void assign(int coOwner, Member member, int part, const QString& value)
    {
        if (coOwner >= m_plan.coOwnerCount)
            throw In4LineError("у совладельцев значений больше, чем имён в NM");
        add(coOwner, member, part, value);
        m_lastHandled = coOwner;
    }

    void add(int coOwner, Member member, int part, const QString& value)
    {
        m_plan.assignments.append({coOwner, member, part, value});
    }

    const Texts& m_texts;
    Plan m_plan;
    int m_lastHandled = 0;
};

CoOwnerSplit::Texts CoOwnerSplit::textsOf(const CoOwnerJoin::Owner& owner)
{
    Texts texts;
    texts.names = owner.name;
    texts.shares = owner.share;
    texts.address = partsAsRead(owner.address);
    texts.category = owner.category;
    texts.privilege = partsAsRead(owner.privilege);
    texts.passport = partsAsRead(owner.passport);
    texts.taxNumbers = owner.taxNumber;
    texts.legalCodes = owner.entityCode;
    return texts;
}

CoOwnerSplit::Plan CoOwnerSplit::plan(const Texts& texts)
{
    return Planner(texts).run();
}

QStringList CoOwnerSplit::subParts(const QString& text)
{
    if (text.isEmpty()) return {};
    return text.split(u'|');
}

QString CoOwnerSplit::cleaned(const QString& subPart)
{
    return subPart.trimmed() == u"-" ? QString() : subPart;
}
