/*
 * Builds a character trie of placeholders and scans a text once for them. Each trie node holds an
 * index into m_values, the kept marker, or -1 for none. add and keep both create their path
 * through insert. find walks the text taking the longest entry at each position and jumps past it,
 * and replaceIn copies the text between those matches together with their values.
 */
#include "platform/wordproc/PlaceholderMatcher.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

int PlaceholderMatcher::child(int node, char16_t c) const
{
    // A linear scan of the node's edges; -1 when no edge carries the letter.
    for (const auto& [letter, index] : m_nodes[std::size_t(node)].next)
        if (letter == c) return index;
    return -1;
}

// The trie node of the placeholder, made where missing.
int PlaceholderMatcher::insert(const QString& placeholder)
{
    int node = 0;
    for (QChar c : placeholder) {
        int next = child(node, c.unicode());
        if (next < 0) {
            // The new node's index is the size before growth, and the edge is stored before
            // m_nodes grows, because growing may move the nodes.
            next = int(m_nodes.size());
            m_nodes[std::size_t(node)].next.emplace_back(c.unicode(), next);
            m_nodes.emplace_back();
        }
        node = next;
    }
    return node;
}

void PlaceholderMatcher::add(const QString& placeholder, const QString& value)
{
    if (placeholder.isEmpty()) return;
    Node& node = m_nodes[std::size_t(insert(placeholder))];
    // A node already holding a value or the kept marker (-2) is left alone, so a later add never
    // undoes an earlier add or keep.
    if (node.entry != -1) return;
    node.entry = int(m_values.size());
    m_values.push_back(value);
}

void PlaceholderMatcher::keep(const QString& placeholder)
{
    if (placeholder.isEmpty()) return;
    Node& node = m_nodes[std::size_t(insert(placeholder))];
    // Marks only a node with no entry, so an added value is never turned into kept.
    if (node.entry == -1) node.entry = kKept;
}

std::pair<int, qsizetype> PlaceholderMatcher::longestAt(QStringView text, qsizetype at) const
{
    std::pair<int, qsizetype> found{-1, 0};
    int node = 0;
    for (qsizetype i = at; i < text.size(); ++i) {
        node = child(node, text[i].unicode());
        if (node < 0) break;
        const int entry = m_nodes[std::size_t(node)].entry;
        // With "v1" listed and the text "v10", at the '1' the next character is '0', so "v1" is
        // not recorded there; the walk still goes on to try longer placeholders.
        const bool digitFollows = i + 1 < text.size() && isDigit(text[i]) && isDigit(text[i + 1]);
        // Each later hit overwrites the earlier one, so the longest placeholder standing at `at`
        // wins.
        if (entry != -1 && !digitFollows) found = {entry, i + 1 - at};
    }
    return found;
}

std::vector<PlaceholderMatcher::Match> PlaceholderMatcher::find(QStringView text) const
{
    std::vector<Match> matches;
    // With no values there is nothing to replace, even if kept placeholders were given.
    if (m_values.empty()) return matches;
    for (qsizetype at = 0; at < text.size();) {
        const auto [entry, length] = longestAt(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        // A kept match yields nothing, but the scan still jumps over its whole length, so no
        // shorter placeholder inside it is found.
        if (entry != kKept) matches.push_back({at, length, &m_values[std::size_t(entry)]});
        at += length;
    }
    return matches;
}

QString PlaceholderMatcher::replaceIn(QStringView text) const
{
    QString result;
    qsizetype done = 0;
    for (const Match& match : find(text)) {
        // Matches come in order and never overlap, so `done` never passes `match.at`.
        result += text.sliced(done, match.at - done);
        result += *match.value;
        done = match.at + match.length;
    }
    result += text.sliced(done);
    return result;
}
