#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// Placeholder words and their values, found in a text in one pass. At each place the
// longest placeholder that stands there wins, and a placeholder ending in a digit does not
// stand where a digit follows it, so "smi_2" leaves "smi_21" whole and "v1" leaves "v10"
// whole, listed or not. Letter case counts. A value is put in as given and not searched
// again. The work is linear in the length of the text, however many placeholders it holds.
class PlaceholderMatcher {
public:
    struct Match {
        qsizetype at = 0;
        qsizetype length = 0;
        const QString* value = nullptr;
    };

    // A placeholder given again keeps what it was given first; an empty one is ignored.
    void add(const QString& placeholder, const QString& value);
    // A placeholder found and left as typed: no shorter placeholder is found inside it.
    void keep(const QString& placeholder);
    bool isEmpty() const { return m_values.empty(); }

    // The placeholders to replace, in the order they stand, none overlapping.
    std::vector<Match> find(QStringView text) const;
    // The text with every placeholder found replaced.
    QString replaceIn(QStringView text) const;

private:
    struct Node {
        std::vector<std::pair<char16_t, int>> next;
        int entry = -1;  // into m_values; kKept for a kept placeholder
    };
    static constexpr int kKept = -2;

    int insert(const QString& placeholder);
    int child(int node, char16_t c) const;
    // The placeholder standing at `at` and its length; length 0 for none.
    std::pair<int, qsizetype> longestAt(QStringView text, qsizetype at) const;

    std::vector<Node> m_nodes{Node()};
    std::vector<QString> m_values;
};
