/*
 * Builds one string from a paragraph's text nodes and marks, recording each piece's node and
 * offset, then replaces placeholder matches that run across pieces. replace() finds matches on the
 * whole string and rewrites each text segment's share of them through rewrite(). It writes changed
 * text back to the node and reports it. renumber() then rebuilds the offsets and the string, so a
 * later call sees the new text.
 */
#include "platform/wordproc/ParagraphText.h"

namespace {
// A character no placeholder holds: an object replacement mark.
constexpr char16_t kMark = u'\uFFFC';
}  // namespace

QString nodeText(pugi::xml_node textNode)
{
    return QString::fromUtf8(textNode.value());
}

void setNodeText(pugi::xml_node textNode, const QString& text)
{
    textNode.set_value(text.toUtf8().constData());
}

void ParagraphText::addText(pugi::xml_node textNode)
{
    Segment segment{textNode, m_text.size(), nodeText(textNode)};
    m_text += segment.text;
    m_segments.push_back(std::move(segment));
}

void ParagraphText::addMark(int count)
{
    for (int i = 0; i < count; ++i) {
        // Each mark is its own one-character segment with a null node, so replace never writes
        // into it.
        m_segments.push_back({pugi::xml_node(), m_text.size(), QString(kMark)});
        m_text += kMark;
    }
}

bool ParagraphText::rewrite(Segment& segment, const Matches& matches, std::size_t first) const
{
    const qsizetype end = segment.start + segment.text.size();
    QString rewritten;
    qsizetype done = segment.start;
    // The sweep takes the matches in order of position, stopping at the first that starts past
    // this segment.
    for (std::size_t m = first; m < matches.size() && matches[m].at < end; ++m) {
        const PlaceholderMatcher::Match& match = matches[m];
        const qsizetype from = std::max(match.at, segment.start);
        rewritten += QStringView(segment.text).sliced(done - segment.start, from - done);
        // Only the segment holding a match's first character gets the value; the others just lose
        // their share. Example: "Hi {na" at 0 and "me}!" at 6, with "{name}" at 3, length 6, value
        // "Ann": the first becomes "Hi Ann", the second skips to offset 9 and keeps "!".
        if (match.at >= segment.start) rewritten += *match.value;
        done = std::min(match.at + match.length, end);
    }
    // No match reached into the segment, so its node is left untouched.
    if (done == segment.start) return false;
    rewritten += QStringView(segment.text).sliced(done - segment.start);
    segment.text = rewritten;
    return true;
}

void ParagraphText::renumber()
{
    m_text.clear();
    for (Segment& segment : m_segments) {
        segment.start = m_text.size();
        m_text += segment.text;
    }
}

int ParagraphText::replace(const PlaceholderMatcher& placeholders, const Edited& edited)
{
    const Matches matches = placeholders.find(m_text);
    if (matches.empty()) return 0;
    std::size_t first = 0;
    for (Segment& segment : m_segments) {
        while (first < matches.size() && matches[first].at + matches[first].length <= segment.start) ++first;
        if (!segment.node || segment.text.isEmpty() || !rewrite(segment, matches, first)) continue;
        setNodeText(segment.node, segment.text);
        edited(segment.node, segment.text);
    }
    // Offsets are rebuilt from the rewritten segments, since a value's length differs from its
    // placeholder's.
    renumber();
    return int(matches.size());
}
