#include "platform/wordproc/DocxTable.h"

#include <QRegularExpression>
#include <cmath>
#include <string_view>

#include "platform/wordproc/DocxDocument.h"
#include "platform/wordproc/DocxText.h"
#include "platform/wordproc/OoxmlOrder.h"

namespace {

bool named(pugi::xml_node node, std::string_view name)
{
    return node.type() == pugi::node_element && name == node.name();
}

std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name)
{
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : parent.children())
        if (named(child, name)) found.push_back(child);
    return found;
}

int intAttribute(pugi::xml_node node, int fallback)
{
    const pugi::xml_attribute value = node.attribute("w:val");
    return value ? value.as_int(fallback) : (node ? fallback : 0);
}

// A cell that continues a vertical merge from the row above.
bool continuesMerge(pugi::xml_node cell)
{
    const pugi::xml_node merge = cell.child("w:tcPr").child("w:vMerge");
    if (!merge) return false;
    const std::string_view value = merge.attribute("w:val").value();
    return value.empty() || value == "continue";
}

void startMerge(pugi::xml_node cell)
{
    DocxText::setAttribute(cell.child("w:tcPr").child("w:vMerge"), "w:val", "restart");
}

// The grid column (from 0) of each cell of the row.
std::vector<std::pair<int, pugi::xml_node>> cellsOnGrid(pugi::xml_node row)
{
    std::vector<std::pair<int, pugi::xml_node>> cells;
    int column = intAttribute(row.child("w:trPr").child("w:gridBefore"), 0);
    for (pugi::xml_node cell : childrenNamed(row, "w:tc")) {
        cells.emplace_back(column, cell);
        column += std::max(1, intAttribute(cell.child("w:tcPr").child("w:gridSpan"), 1));
    }
    return cells;
}

// The properties of the paragraph's first run that has some, wherever the run stands.
pugi::xml_node firstRunProperties(pugi::xml_node paragraph)
{
    const pugi::xml_node run =
        paragraph.find_node([](pugi::xml_node node) { return named(node, "w:r") && node.child("w:rPr"); });
    return run.child("w:rPr");
}

// An empty paragraph keeps the run format in its mark, where Word takes it from for the
// text typed or written into it later.
void keepRunFormatInMark(pugi::xml_node paragraph, pugi::xml_node runProperties)
{
    if (!runProperties || paragraph.child("w:pPr").child("w:rPr")) return;
    OoxmlOrder::copyChild(OoxmlOrder::ensureChild(paragraph, "w:pPr"), runProperties);
}

void appendParagraph(pugi::xml_node cell, const QString& line, pugi::xml_node paragraphProperties,
                     pugi::xml_node runProperties)
{
    pugi::xml_node paragraph = cell.append_child("w:p");
    OoxmlOrder::copyChild(paragraph, paragraphProperties);
    if (line.isEmpty()) return keepRunFormatInMark(paragraph, runProperties);
    pugi::xml_node run = paragraph.append_child("w:r");
    OoxmlOrder::copyChild(run, runProperties);
    DocxText::setRunText(run.append_child("w:t"), line);
}

// The one child element of `parent` besides its properties `except`; null when it has none
// or several, or one of another name.
pugi::xml_node soleChild(pugi::xml_node parent, std::string_view name, std::string_view except)
{
    pugi::xml_node sole;
    for (pugi::xml_node child : parent.children()) {
        if (named(child, except)) continue;
        if (sole || !named(child, name)) return {};
        sole = child;
    }
    return sole;
}

// The text element of a cell of one paragraph of one run of text in its own format, as a
// cell stands once a line is written into it; null for a cell of any other shape.
pugi::xml_node soleText(pugi::xml_node cell)
{
    const pugi::xml_node paragraph = soleChild(cell, "w:p", "w:tcPr");
    const pugi::xml_node run = soleChild(paragraph, "w:r", "w:pPr");
    if (!run.child("w:rPr") && paragraph.child("w:pPr").child("w:rPr")) return {};
    return soleChild(run, "w:t", "w:rPr");
}

bool isOneLine(const QString& text)
{
    return !text.isEmpty() && !text.contains(u'\n') && !text.contains(u'\r');
}

// Replaces the cell's content: one paragraph per line with the first paragraph's properties,
// its text in the first run's format (or the format kept in the paragraph's mark).
void fillCell(pugi::xml_node cell, const QString& text)
{
    // A line into a cell that holds one: only the text changes, which is all that a long
    // table's rows need.
    if (const pugi::xml_node sole = soleText(cell); sole && isOneLine(text)) return DocxText::setRunText(sole, text);
    const pugi::xml_node firstParagraph = cell.child("w:p");
    const pugi::xml_node paragraphProperties = firstParagraph.child("w:pPr");
    pugi::xml_node runProperties = firstRunProperties(firstParagraph);
    if (!runProperties) runProperties = paragraphProperties.child("w:rPr");
    const pugi::xml_node oldEnd = cell.last_child();
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(kLineEnd)) appendParagraph(cell, line, paragraphProperties, runProperties);
    for (pugi::xml_node child = cell.first_child(); oldEnd && child;) {
        const pugi::xml_node next = child.next_sibling();
        const bool wasLast = child == oldEnd;
        if (!named(child, "w:tcPr")) cell.remove_child(child);
        if (wasLast) break;
        child = next;
    }
}

// A copy of the table's last row after it, its cells emptied but for their format, no merge
// going on.
pugi::xml_node appendEmptiedCopy(pugi::xml_node table, pugi::xml_node last)
{
    const pugi::xml_node added = table.insert_copy_after(last, last);
    for (pugi::xml_node each : childrenNamed(added, "w:tc")) {
        each.child("w:tcPr").remove_child("w:vMerge");
        fillCell(each, QString());
    }
    return added;
}

// Writes the texts into the row's cells from column 1; with `emptyTheRest` the cells beyond
// them are emptied (a copy of a written row holds that row's texts).
void writeRow(pugi::xml_node row, const QStringList& texts, bool emptyTheRest)
{
    const std::vector<pugi::xml_node> cells = childrenNamed(row, "w:tc");
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (continuesMerge(cells[c])) continue;
        if (c < std::size_t(texts.size()))
            fillCell(cells[c], texts[qsizetype(c)]);
        else if (emptyTheRest)
            fillCell(cells[c], QString());
    }
}

void setHiddenMark(pugi::xml_node properties, bool hidden)
{
    if (hidden)
        OoxmlOrder::ensureChild(properties, "w:vanish");
    else
        properties.remove_child("w:vanish");
}

}  // namespace

void DocxTable::changed() const
{
    m_document->mainChanged();
}

std::vector<pugi::xml_node> DocxTable::rows() const
{
    return childrenNamed(m_table, "w:tr");
}

pugi::xml_node DocxTable::row(int row) const
{
    const std::vector<pugi::xml_node> all = rows();
    return row >= 1 && row <= int(all.size()) ? all[size_t(row - 1)] : pugi::xml_node();
}

pugi::xml_node DocxTable::cell(int row, int column) const
{
    const std::vector<pugi::xml_node> cells = childrenNamed(this->row(row), "w:tc");
    if (column < 1 || column > int(cells.size())) return {};
    const pugi::xml_node found = cells[size_t(column - 1)];
    return continuesMerge(found) ? pugi::xml_node() : found;
}

int DocxTable::rowCount() const
{
    return int(rows().size());
}

int DocxTable::columnCount() const
{
    const int grid = int(childrenNamed(m_table.child("w:tblGrid"), "w:gridCol").size());
    if (grid > 0) return grid;
    int widest = 0;
    for (pugi::xml_node each : rows()) widest = std::max(widest, int(childrenNamed(each, "w:tc").size()));
    return widest;
}

std::optional<QString> DocxTable::cellText(int row, int column) const
{
    const pugi::xml_node found = cell(row, column);
    if (!found) return std::nullopt;
    QStringList paragraphs;
    DocxText::forEachParagraph(found, [&](pugi::xml_node paragraph) { paragraphs << DocxText::plainText(paragraph); });
    return paragraphs.join(u'\r');
}

bool DocxTable::setCellText(int row, int column, const QString& text)
{
    const pugi::xml_node found = cell(row, column);
    if (!found) return false;
    fillCell(found, text);
    changed();
    return true;
}

bool DocxTable::clearCell(int row, int column)
{
    return setCellText(row, column, QString());
}

bool DocxTable::appendRow()
{
    const std::vector<pugi::xml_node> all = rows();
    if (all.empty()) return false;
    appendEmptiedCopy(m_table, all.back());
    changed();
    return true;
}

bool DocxTable::fillRows(int first, int count, const std::function<QStringList(int)>& textsOf)
{
    std::vector<pugi::xml_node> all = rows();
    if (all.empty() || first < 1 || first > int(all.size()) + 1) return false;
    const std::size_t existing = all.size();
    for (int i = 0; i < count; ++i) {
        const std::size_t index = std::size_t(first - 1 + i);
        // The first row added is the last row emptied; each later one a copy of the row added
        // before it, whose cells take their new text in place.
        if (index == existing) all.push_back(appendEmptiedCopy(m_table, all.back()));
        if (index > existing) all.push_back(m_table.insert_copy_after(all.back(), all.back()));
        writeRow(all[index], textsOf(i), index > existing);
    }
    changed();
    return true;
}

bool DocxTable::deleteRow(int row)
{
    const pugi::xml_node doomed = this->row(row);
    if (!doomed) return false;
    // A merge that starts in the doomed row now starts in the row below.
    const pugi::xml_node below = doomed.next_sibling("w:tr");
    for (const auto& [column, each] : cellsOnGrid(doomed)) {
        if (!each.child("w:tcPr").child("w:vMerge") || continuesMerge(each)) continue;
        for (const auto& [belowColumn, belowCell] : cellsOnGrid(below))
            if (belowColumn == column && continuesMerge(belowCell)) startMerge(belowCell);
    }
    m_table.remove_child(doomed);
    if (rows().empty()) m_table.parent().remove_child(m_table);
    changed();
    return true;
}

bool DocxTable::setRowHeight(int row, double points)
{
    const pugi::xml_node found = this->row(row);
    if (!found) return false;
    pugi::xml_node height = OoxmlOrder::ensureChild(OoxmlOrder::ensureChild(found, "w:trPr"), "w:trHeight");
    DocxText::setAttribute(height, "w:val", std::to_string(std::lround(points * 20)).c_str());
    DocxText::setAttribute(height, "w:hRule", "atLeast");
    changed();
    return true;
}

bool DocxTable::setRowBottomBorder(int row)
{
    const pugi::xml_node found = this->row(row);
    if (!found) return false;
    for (pugi::xml_node each : childrenNamed(found, "w:tc")) {
        pugi::xml_node borders = OoxmlOrder::ensureChild(OoxmlOrder::ensureChild(each, "w:tcPr"), "w:tcBorders");
        pugi::xml_node bottom = OoxmlOrder::ensureChild(borders, "w:bottom");
        for (const auto& [name, value] : {std::pair{"w:val", "single"}, {"w:sz", "4"}, {"w:space", "0"}, {"w:color", "auto"}})
            DocxText::setAttribute(bottom, name, value);
    }
    changed();
    return true;
}

void DocxTable::setHidden(bool hidden)
{
    for (pugi::xpath_node run : m_table.select_nodes(".//w:r"))
        setHiddenMark(OoxmlOrder::ensureChild(run.node(), "w:rPr"), hidden);
    for (pugi::xpath_node paragraph : m_table.select_nodes(".//w:p")) {
        pugi::xml_node properties = OoxmlOrder::ensureChild(paragraph.node(), "w:pPr");
        setHiddenMark(OoxmlOrder::ensureChild(properties, "w:rPr"), hidden);
    }
    changed();
}
