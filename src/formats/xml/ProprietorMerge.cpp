/*
 * Joins proprietor entries that describe one person or organisation. Each element becomes an Entry
 * holding its scored values, its identity text and its marker flag. Buckets index the entries by
 * tax number, EDRPOU and identity, so that each unmarked entry is scored only against later
 * entries sharing one of these. A later entry that repeats it gives its first justification to the
 * kept entry and is marked. Removal waits until every pair has been judged, so the elements stay
 * valid while the scan runs.
 */
#include "formats/xml/ProprietorMerge.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace ProprietorMerge {

namespace {

struct ScoreRow {
    const char* element;
    int points;
};
// Every pair reaching the threshold shares a tax number or an EDRPOU code: the rest of
// the table adds up to 8 only.
constexpr std::array<ScoreRow, 6> kScoreTable{{{"TaxNumber", 5},
                                               {"LastName", 3},
                                               {"FirstName", 1},
                                               {"MiddleName", 1},
                                               {"EDRPOU", 5},
                                               {"Name", 3}}};
// Indexes into kScoreTable; they must stay in step with the rows for TaxNumber and EDRPOU.
constexpr int kTaxNumberRow = 0;
constexpr int kEdrpouRow = 4;
constexpr int kThreshold = 10;

const QString kJustification = QStringLiteral("PropertyAcquisitionJustification");
const QString kMarker = QStringLiteral("myMarker");

struct Entry {
    XmlElem element;
    // The filled text of each row's element; none when it is missing or blank.
    std::array<std::optional<QString>, kScoreTable.size()> values;
    // The entry without its justifications; empty when it names nobody.
    QString identity;
    // Not kept for later repeats: it repeats an earlier entry or came marked.
    bool marked = false;
    // Set only on an entry joined to an earlier one, and only those are removed; an entry that
    // arrived with a marker stays in the document.
    bool repeat = false;
};

// The element names and texts of the subtree, justifications and markers left out.
void describe(XmlElem element, QString& out, bool topLevel)
{
    // Non-element children add their trimmed text, so for example <A><B>x</B></A> gives "<B>x</>",
    // and blanks around the text do not matter.
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            out += QString::fromUtf8(child.value()).trimmed();
            continue;
        }
        const QString name = XmlOps::name(child);
        if (name == kMarker || (topLevel && name == kJustification)) continue;
        out += QLatin1Char('<') + name + QLatin1Char('>');
        describe(child, out, false);
        out += QStringLiteral("</>");
    }
}

Entry entryOf(XmlElem element)
{
    Entry entry;
    entry.element = element;
    for (std::size_t row = 0; row < kScoreTable.size(); ++row) {
        // selectSingle takes the first match at any depth, so a name nested deeper (for instance a
        // "Name" inside an address) can be the one scored.
        const XmlElem found = XmlOps::selectSingle(element, QStringLiteral(".//") + QLatin1String(kScoreTable[row].element));
        const QString text = XmlOps::text(found);
        if (found && !text.trimmed().isEmpty()) entry.values[row] = text;
    }
    // Identity stays empty unless "Authentication" holds something, so blank entries never match
    // one another by their empty description.
    if (!XmlElementHelpers::XmlNodeEmpty(XmlOps::selectSingle(element, QStringLiteral("Authentication"))))
        describe(element, entry.identity, true);
    entry.marked = static_cast<bool>(XmlOps::selectSingle(element, QStringLiteral(".//") + kMarker));
    return entry;
}

int score(const Entry& a, const Entry& b)
{
    int total = 0;
    for (std::size_t row = 0; row < kScoreTable.size(); ++row)
        if (a.values[row] && b.values[row] && *a.values[row] == *b.values[row]) total += kScoreTable[row].points;
    return total;
}

bool repeats(const Entry& kept, const Entry& later)
{
    return score(kept, later) >= kThreshold || (!kept.identity.isEmpty() && kept.identity == later.identity);
}

// Positions of entries sharing a value, so that only pairs that can repeat are scored.
class Buckets {
public:
    void add(const std::optional<QString>& value, int position)
    {
        if (value) m_positions[*value].push_back(position);
    }
    void collectAfter(const std::optional<QString>& value, int position, std::set<int>& out) const
    {
        if (!value) return;
        const auto found = m_positions.constFind(*value);
        if (found == m_positions.constEnd()) return;
        // Positions were added in ascending order, so each vector is sorted and upper_bound
        // returns only entries after this one.
        for (auto it = std::upper_bound(found->begin(), found->end(), position); it != found->end(); ++it) out.insert(*it);
    }

private:
    QHash<QString, std::vector<int>> m_positions;
};

}  // namespace

void ProprietorTestCompare(const std::vector<XmlElem>& elements)
{
    std::vector<Entry> entries;
    entries.reserve(elements.size());
    Buckets byTaxNumber;
    Buckets byEdrpou;
    Buckets byIdentity;
    for (const XmlElem& element : elements) {
        const int position = static_cast<int>(entries.size());
        entries.push_back(entryOf(element));
        const Entry& entry = entries.back();
        byTaxNumber.add(entry.values[kTaxNumberRow], position);
        byEdrpou.add(entry.values[kEdrpouRow], position);
        if (!entry.identity.isEmpty()) byIdentity.add(entry.identity, position);
    }

    for (int a = 0; a < static_cast<int>(entries.size()); ++a) {
        Entry& kept = entries[a];
        if (kept.marked) continue;
        // A std::set removes duplicates across the three buckets and visits the later entries in
        // document order. Any pair that can score 10 shares a tax number or an EDRPOU code, so no
        // repeat is missed.
        std::set<int> candidates;
        byTaxNumber.collectAfter(kept.values[kTaxNumberRow], a, candidates);
        byEdrpou.collectAfter(kept.values[kEdrpouRow], a, candidates);
        if (!kept.identity.isEmpty()) byIdentity.collectAfter(kept.identity, a, candidates);
        for (const int b : candidates) {
            Entry& later = entries[b];
            if (!repeats(kept, later)) continue;
            const XmlElem justification = XmlOps::selectSingle(later.element, QStringLiteral(".//") + kJustification);
            // The clone is taken before any element is removed; only the later entry's first
            // justification is copied.
            if (justification) XmlOps::appendChild(kept.element, XmlOps::cloneDetached(justification));
            later.marked = true;
            later.repeat = true;
        }
    }
    // Removal happens only after all pairs are judged, so no kept entry loses an element still
    // being scanned.
    for (const Entry& entry : entries)
        if (entry.repeat) XmlOps::remove(entry.element);
}

}  // namespace ProprietorMerge
