#pragma once

#include <QString>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "platform/wordproc/PlaceholderMatcher.h"

// The text of one paragraph as one string, over the text nodes of its runs or spans, so a
// placeholder split over several of them is found and replaced as a whole. Tabs, breaks and
// other marks that are not text stand as a character that matches nothing.
class ParagraphText {
public:
    // Called for each text node whose text changed; the node's value is already set. An
    // empty text means every character of the node was removed.
    using Edited = std::function<void(pugi::xml_node textNode, const QString& text)>;

    void addText(pugi::xml_node textNode);
    void addMark(int count = 1);
    const QString& text() const { return m_text; }

    // Replaces the placeholders found in the text in one sweep over its nodes; a value goes
    // into the node that holds its placeholder's first character. Returns the number replaced.
    int replace(const PlaceholderMatcher& placeholders, const Edited& edited);

private:
    struct Segment {
        pugi::xml_node node;  // null for a mark
        qsizetype start = 0;
        QString text;
    };
    using Matches = std::vector<PlaceholderMatcher::Match>;
    // Rewrites the segment's text; `first` is the first match that does not end before it.
    bool rewrite(Segment& segment, const Matches& matches, std::size_t first) const;
    void renumber();
    std::vector<Segment> m_segments;
    QString m_text;
};

// Sets the value of a text node from a QString.
void setNodeText(pugi::xml_node textNode, const QString& text);
// The value of a text node as a QString.
QString nodeText(pugi::xml_node textNode);
