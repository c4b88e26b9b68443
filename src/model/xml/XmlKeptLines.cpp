#include "model/xml/XmlKeptLines.h"

#include <utility>

#include "platform/xml/XmlWalk.h"

namespace {

// The names of the marks; no exchange file has attributes, so none can hold them.
constexpr const char* kMark = "keptLine";
constexpr const char* kUnplaced = "unplacedLine";

}  // namespace

void XmlKeptLines::keep(XmlElem line, const QStringList& keys)
{
    if (!line) return;
    line.remove_attribute(kMark);
    line.append_attribute(kMark).set_value(qulonglong(m_lines.size()));
    m_lines.push_back(keys);
}

void XmlKeptLines::markUnplaced(XmlElem line, const QString& why)
{
    if (!line) return;
    line.remove_attribute(kUnplaced);
    line.append_attribute(kUnplaced).set_value(why.toUtf8().constData());
    m_unplaced = true;
}

const QStringList* XmlKeptLines::pointsOf(XmlElem line) const
{
    const pugi::xml_attribute mark = line.attribute(kMark);
    if (!mark) return nullptr;
    const qulonglong number = mark.as_ullong(m_lines.size());
    return number < m_lines.size() ? &m_lines[number] : nullptr;
}

XmlKeptLines::Marked XmlKeptLines::markedBelow(XmlElem element)
{
    Marked marked;
    for (XmlElem node = element; node; node = XmlWalk::nextInSubtree(node, element)) {
        if (node.type() != pugi::node_element || !node.first_attribute()) continue;
        if (node.attribute(kMark)) marked.kept.push_back(node);
        if (node.attribute(kUnplaced)) marked.unplaced.push_back(node);
    }
    return marked;
}

QString XmlKeptLines::whyUnplaced(XmlElem line)
{
    return QString::fromUtf8(line.attribute(kUnplaced).value());
}

XmlKeptLines::Unmarked::Unmarked(const Marked& lines)
{
    m_marks.reserve(lines.kept.size() + lines.unplaced.size());
    for (const auto& [each, name] : {std::pair{&lines.kept, kMark}, std::pair{&lines.unplaced, kUnplaced}}) {
        for (XmlElem line : *each) {
            m_marks.push_back({line, name, line.attribute(name).value()});
            line.remove_attribute(name);
        }
    }
}

XmlKeptLines::Unmarked::~Unmarked()
{
    for (Mark& mark : m_marks) mark.line.append_attribute(mark.name).set_value(mark.value.c_str());
}
