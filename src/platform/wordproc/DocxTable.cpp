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

// Empties the cell: its paragraphs give way to one paragraph with the first one's
// properties, and a run with the first run's properties when there is text.
void fillCell(pugi::xml_node cell, const QString& text)
{
    const pugi::xml_node firstParagraph = cell.child("w:p");
    pugi::xml_document keep;
    const pugi::xml_node paragraphProperties = keep.append_copy(firstParagraph.child("w:pPr"));
    pugi::xml_node runProperties = firstParagraph.select_node(".//w:r/w:rPr").node();
    if (!runProperties) runProperties = paragraphProperties.child("w:rPr");
    const pugi::xml_node runPropertiesCopy = keep.append_copy(runProperties);
    for (pugi::xml_node child = cell.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (!named(child, "w:tcPr")) cell.remove_child(child);
        child = next;
    }
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(kLineEnd)) {
        pugi::xml_node paragraph = cell.append_child("w:p");
        OoxmlOrder::copyChild(paragraph, paragraphProperties);
        if (line.isEmpty()) continue;
        pugi::xml_node run = paragraph.append_child("w:r");
        OoxmlOrder::copyChild(run, runPropertiesCopy);
        DocxText::setRunText(run.append_child("w:t"), line);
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
    const pugi::xml_node added = m_table.insert_copy_after(all.back(), all.back());
    for (pugi::xml_node each : childrenNamed(added, "w:tc")) {
        each.child("w:tcPr").remove_child("w:vMerge");
        fillCell(each, QString());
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
