/*
 * Keeps the points of boundary lines and marks their elements in the project's document with
 * attributes whose values are indexes into m_lines or m_readAs, or the text naming an unplaced
 * line. keep and readAs push an entry and write its index as the mark, and pointsOf, readAsBelow
 * and readAsAt read entries back by those indexes. markedBelow gathers the marked elements, and
 * Unmarked lifts their marks for a print and restores them when it ends.
 */
#include "model/xml/XmlKeptLines.h"

#include <algorithm>
#include <optional>

#include "platform/xml/XmlWalk.h"

namespace {

// The names of the marks; no exchange file has attributes, so none can hold them.
constexpr const char* kMark = "keptLine";
constexpr const char* kUnplaced = "unplacedLine";
constexpr const char* kReadAs = "readAsLine";
constexpr const char* kMarks[] = {kMark, kUnplaced, kReadAs};

void setMark(XmlElem element, const char* name, const char* value)
{
    // append_attribute adds a second attribute of the same name rather than replacing one, so the
    // old mark is removed first and each element holds at most one of each name.
    element.remove_attribute(name);
    element.append_attribute(name).set_value(value);
}

// The number a mark holds, when it is one of count.
std::optional<std::size_t> numberIn(XmlElem element, const char* name, std::size_t count)
{
    const pugi::xml_attribute mark = element.attribute(name);
    const qulonglong number = mark.as_ullong(count);
    // No mark, or a number outside the range, gives none: with count 3 only 0, 1 and 2 are
    // accepted.
    if (!mark || number >= count) return std::nullopt;
    return std::size_t(number);
}

}  // namespace

void XmlKeptLines::keep(XmlElem line, const QStringList& keys)
{
    if (!line) return;
    // The mark is the size before the push, so it is the index the keys get: the first line kept
    // is marked 0.
    setMark(line, kMark, std::to_string(m_lines.size()).c_str());
    m_lines.push_back(keys);
}

void XmlKeptLines::markUnplaced(XmlElem line, const QString& named)
{
    if (!line) return;
    setMark(line, kUnplaced, named.toUtf8().constData());
    m_unplaced = true;
}

void XmlKeptLines::markUnplacedOfContour(XmlElem line, const QString& named)
{
    if (!line) return;
    setMark(line, kUnplaced, named.toUtf8().constData());
    m_unplacedOfContour = true;
}

void XmlKeptLines::readAs(XmlElem line, const QString& read, const QStringList& ring)
{
    // Only a line already marked unplaced takes this mark, so markUnplacedOfContour must come
    // first; its named text is copied into the entry.
    if (!line || !line.attribute(kUnplaced)) return;
    setMark(line, kReadAs, std::to_string(m_readAs.size()).c_str());
    m_readAs.push_back({namedUnplaced(line), read, ring});
}

const QStringList* XmlKeptLines::pointsOf(XmlElem line) const
{
    const auto number = numberIn(line, kMark, m_lines.size());
    // The pointer is into m_lines and stays valid only until a later keep grows it.
    return number ? &m_lines[*number] : nullptr;
}

std::vector<std::size_t> XmlKeptLines::readAsBelow(XmlElem element) const
{
    std::vector<std::size_t> numbers;
    for (XmlElem node = element; node; node = XmlWalk::nextInSubtree(node, element)) {
        if (node.type() != pugi::node_element || !node.first_attribute()) continue;
        // The mark may hold several numbers separated by blanks, as markReadAs writes them; pieces
        // that are no number or are out of range are dropped, and duplicates are kept.
        for (const QByteArray& number : QByteArray(node.attribute(kReadAs).value()).split(' ')) {
            bool isNumber = false;
            const qulonglong at = number.toULongLong(&isNumber);
            if (isNumber && at < m_readAs.size()) numbers.push_back(std::size_t(at));
        }
    }
    return numbers;
}

bool XmlKeptLines::readAsNothing(XmlElem boundary) const
{
    const std::vector<std::size_t> readAs = readAsBelow(boundary);
    return std::any_of(readAs.begin(), readAs.end(), [this](std::size_t k) { return m_readAs[k].ring.isEmpty(); });
}

void XmlKeptLines::markReadAs(XmlElem element, const std::vector<std::size_t>& numbers)
{
    if (!element || numbers.empty()) return;
    QByteArrayList texts;
    for (const std::size_t number : numbers) texts << QByteArray::number(qulonglong(number));
    setMark(element, kReadAs, texts.join(' ').constData());
}

XmlKeptLines::Marked XmlKeptLines::markedBelow(XmlElem element)
{
    Marked marked;
    for (XmlElem node = element; node; node = XmlWalk::nextInSubtree(node, element)) {
        if (node.type() != pugi::node_element || !node.first_attribute()) continue;
        if (node.attribute(kMark)) marked.kept.push_back(node);
        // A line marked both unplaced and read-as (readAs marks such lines) is listed only under
        // unplaced; readAs holds the elements markReadAs marked.
        if (node.attribute(kUnplaced))
            marked.unplaced.push_back(node);
        else if (node.attribute(kReadAs))
            marked.readAs.push_back(node);
    }
    return marked;
}

QString XmlKeptLines::namedUnplaced(XmlElem line)
{
    return QString::fromUtf8(line.attribute(kUnplaced).value());
}

XmlKeptLines::Unmarked::Unmarked(const Marked& lines)
{
    for (const std::vector<XmlElem>* each : {&lines.kept, &lines.unplaced, &lines.readAs}) {
        for (XmlElem line : *each) {
            for (const char* name : kMarks) {
                const pugi::xml_attribute mark = line.attribute(name);
                // An element listed under two kinds has lost its marks the first time, so each
                // mark is saved once.
                if (!mark) continue;
                // The value is copied into a std::string because the attribute it points into is
                // removed next.
                m_marks.push_back({line, name, mark.value()});
                line.remove_attribute(mark);
            }
        }
    }
}

XmlKeptLines::Unmarked::~Unmarked()
{
    // Marks come back appended at the end of each element's attributes, in the order they were
    // lifted.
    for (Mark& mark : m_marks) mark.line.append_attribute(mark.name).set_value(mark.value.c_str());
}
