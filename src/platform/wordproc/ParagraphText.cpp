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
        m_segments.push_back({pugi::xml_node(), m_text.size(), QString(kMark)});
        m_text += kMark;
    }
}

std::vector<qsizetype> ParagraphText::findAll(const QString& placeholder, const QStringList& longer) const
{
    std::vector<qsizetype> found;
    for (qsizetype at = m_text.indexOf(placeholder); at >= 0;) {
        const QStringView rest = QStringView(m_text).sliced(at);
        bool inLonger = false;
        for (const QString& other : longer) inLonger = inLonger || (other.size() > placeholder.size() && rest.startsWith(other));
        if (inLonger) {
            at = m_text.indexOf(placeholder, at + 1);
            continue;
        }
        found.push_back(at);
        at = m_text.indexOf(placeholder, at + placeholder.size());
    }
    return found;
}

int ParagraphText::replaceAll(const QString& placeholder, const QString& value, const QStringList& longer,
                              const Edited& edited)
{
    if (placeholder.isEmpty() || placeholder.contains(kMark) || !m_text.contains(placeholder)) return 0;
    const std::vector<qsizetype> found = findAll(placeholder, longer);
    // From the last to the first, so the positions of the earlier ones stay true.
    for (auto at = found.rbegin(); at != found.rend(); ++at) replaceAt(*at, placeholder.size(), value, edited);
    return int(found.size());
}

void ParagraphText::replaceAt(qsizetype at, qsizetype length, const QString& value, const Edited& edited)
{
    const qsizetype end = at + length;
    bool first = true;
    for (Segment& segment : m_segments) {
        const qsizetype segmentEnd = segment.start + segment.text.size();
        if (segmentEnd <= at || segment.start >= end || segment.text.isEmpty()) continue;
        const qsizetype from = std::max(at, segment.start) - segment.start;
        const qsizetype to = std::min(end, segmentEnd) - segment.start;
        segment.text.replace(from, to - from, first ? value : QString());
        first = false;
        setNodeText(segment.node, segment.text);
        edited(segment.node, segment.text);
    }
    m_text.replace(at, length, value);
}
