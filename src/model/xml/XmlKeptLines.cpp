#include "model/xml/XmlKeptLines.h"

#include "platform/xml/XmlWalk.h"

namespace {

// The name of the mark; no exchange file has attributes, so none can hold it.
constexpr const char* kMark = "keptLine";

}  // namespace

void XmlKeptLines::keep(XmlElem line, const QStringList& keys)
{
    if (!line) return;
    line.remove_attribute(kMark);
    line.append_attribute(kMark).set_value(qulonglong(m_lines.size()));
    m_lines.push_back(keys);
}

const QStringList* XmlKeptLines::pointsOf(XmlElem line) const
{
    const pugi::xml_attribute mark = line.attribute(kMark);
    if (!mark) return nullptr;
    const qulonglong number = mark.as_ullong(m_lines.size());
    return number < m_lines.size() ? &m_lines[number] : nullptr;
}

std::vector<XmlElem> XmlKeptLines::markedBelow(XmlElem element)
{
    std::vector<XmlElem> marked;
    for (XmlElem node = element; node; node = XmlWalk::nextInSubtree(node, element))
        if (node.type() == pugi::node_element && node.attribute(kMark)) marked.push_back(node);
    return marked;
}

XmlKeptLines::Unmarked::Unmarked(std::vector<XmlElem> lines) : m_lines(std::move(lines))
{
    m_marks.reserve(m_lines.size());
    for (XmlElem line : m_lines) {
        m_marks.push_back(QString::fromUtf8(line.attribute(kMark).value()));
        line.remove_attribute(kMark);
    }
}

XmlKeptLines::Unmarked::~Unmarked()
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i].append_attribute(kMark).set_value(m_marks[i].toUtf8().constData());
}
