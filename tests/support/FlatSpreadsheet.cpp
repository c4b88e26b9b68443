/*
 * Reads facts about a workbook out of LibreOffice's flat XML export. The constructor loads that
 * export once into a pugixml document, and every query afterwards searches that tree. Cell lookups
 * go from table to row to cell, and each step counts through runs of elements whose "-repeated"
 * attribute makes one element stand for several. Style lookups follow style:parent-style-name
 * until the property is found. Lengths are turned into inches by inches(). When the conversion
 * wrote no file, the document stays empty, so lookups find null nodes and give empty texts, spans
 * of 1 and false.
 */
#include "support/FlatSpreadsheet.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>

#include "platform/sheet/CellAddress.h"
#include "support/LibreOffice.h"

namespace {

// The n-th (1-based) of a run of children that may stand for several ("…-repeated").
pugi::xml_node nth(pugi::xml_node parent, const char* const* names, const char* repeat, int wanted)
{
    // at counts how many columns, rows or cells the matching elements seen so far stand for, and a
    // missing repeat attribute counts as 1. Example: with wanted 5, a first element repeated 3
    // times makes at 3, and a second repeated 4 times makes it 7, which is at least 5. So the
    // second element is returned, standing for positions 4 to 7.
    int at = 0;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        bool named = false;
        // An element counts when its name is in the null-terminated list. For cells, covered cells
        // count too, so positions behind a merged cell keep their column numbers.
        for (const char* const* n = names; *n; ++n) named = named || std::strcmp(c.name(), *n) == 0;
        if (!named) continue;
        at += c.attribute(repeat).as_int(1);
        if (at >= wanted) return c;
    }
    // A position past the last element, or a null parent, gives a null node, whose attributes all
    // read as empty.
    return {};
}

// Null-terminated name lists for nth(), which stops at the nullptr.
const char* const kColumns[] = {"table:table-column", nullptr};
const char* const kRows[] = {"table:table-row", nullptr};
const char* const kCells[] = {"table:table-cell", "table:covered-table-cell", nullptr};

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

}  // namespace

// The LibreOffice instance uses an output folder of its own that lives only in this constructor,
// so the fods file is read and parsed before office goes out of scope.
FlatSpreadsheet::FlatSpreadsheet(const QString& workbook)
{
    LibreOffice office;
    QFile file(office.convert(workbook, QStringLiteral("fods")));
    // An empty path means the conversion failed; the document then stays empty and valid() is
    // false.
    if (file.fileName().isEmpty()) return;
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    m_document.load_buffer(bytes.constData(), std::size_t(bytes.size()));
}

double FlatSpreadsheet::inches(const QString& length)
{
    // The unit starts at the first lowercase letter, so "1.27cm" splits into 1.27 and "cm", which
    // gives 0.5. Any other unit, "in" among them, returns the number as it stands.
    const qsizetype unit = length.indexOf(QRegularExpression(QStringLiteral("[a-z]")));
    const double value = length.left(unit).toDouble();
    const QString name = length.mid(unit);
    if (name == u"cm") return value / 2.54;
    if (name == u"mm") return value / 25.4;
    // There are 72 points to an inch, so "10pt" gives about 0.139.
    if (name == u"pt") return value / 72;
    return value;
}

QString FlatSpreadsheet::text(const QString& sheet, const QString& address) const
{
    QString result;
    // Each text:p paragraph is one line, and the lines are joined with "\n", so a cell with two
    // paragraphs reads "a\nb".
    for (pugi::xml_node p = cell(sheet, address).child("text:p"); p; p = p.next_sibling("text:p"))
        result += (result.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromUtf8(p.text().get());
    return result;
}

QString FlatSpreadsheet::cellProperty(const QString& sheet, const QString& address, const char* property) const
{
    return styleProperty(cellStyle(sheet, address), property);
}

bool FlatSpreadsheet::textFormatted(const QString& sheet, const QString& address) const
{
    // The style the cell shows with names a data style. The cell counts as text-formatted only
    // when some number:text-style element has that name, and an empty name is ruled out first.
    const QByteArray dataStyle = style(cellStyle(sheet, address)).attribute("style:data-style-name").value();
    return !dataStyle.isEmpty() &&
           m_document.find_node([&](pugi::xml_node n) {
               return std::strcmp(n.name(), "number:text-style") == 0 && dataStyle == n.attribute("style:name").value();
           });
}

std::pair<int, int> FlatSpreadsheet::span(const QString& sheet, const QString& address) const
{
    const pugi::xml_node c = cell(sheet, address);
    // Without the spanned attributes (a plain cell, a covered cell or no cell at all), both
    // numbers default to 1.
    return {c.attribute("table:number-columns-spanned").as_int(1), c.attribute("table:number-rows-spanned").as_int(1)};
}

double FlatSpreadsheet::columnWidth(const QString& sheet, int index) const
{
    // The width is a property of the column element's style. index is 1-based, as nth() counts.
    const QString name = QString::fromUtf8(column(sheet, index).attribute("table:style-name").value());
    return inches(styleProperty(name, "style:column-width"));
}

double FlatSpreadsheet::rowHeight(const QString& sheet, int index) const
{
    const QString name = QString::fromUtf8(row(sheet, index).attribute("table:style-name").value());
    return inches(styleProperty(name, "style:row-height"));
}

double FlatSpreadsheet::pageMargin(const QString& sheet, const char* side) const
{
    // The table's style names a master page, the master page names a page layout, and that
    // layout's properties hold the margins. Each step searches the whole document by name.
    const QByteArray master = style(QString::fromUtf8(table(sheet).attribute("table:style-name").value()))
                                  .attribute("style:master-page-name")
                                  .value();
    const pugi::xml_node page = m_document.find_node([&](pugi::xml_node n) {
        return std::strcmp(n.name(), "style:master-page") == 0 && master == n.attribute("style:name").value();
    });
    const QByteArray layout = page.attribute("style:page-layout-name").value();
    const pugi::xml_node properties = m_document.find_node([&](pugi::xml_node n) {
        return std::strcmp(n.name(), "style:page-layout") == 0 && layout == n.attribute("style:name").value();
    }).child("style:page-layout-properties");
    // A side of "left" reads the attribute "fo:margin-left".
    return inches(QString::fromUtf8(properties.attribute((QByteArray("fo:margin-") + side).constData()).value()));
}

pugi::xml_node FlatSpreadsheet::table(const QString& sheet) const
{
    const QByteArray name = utf8(sheet);
    // find_node walks the tree depth-first and returns the first match, so when two sheets share a
    // name, the first in document order wins.
    return m_document.find_node([&](pugi::xml_node n) {
        return std::strcmp(n.name(), "table:table") == 0 && name == n.attribute("table:name").value();
    });
}

pugi::xml_node FlatSpreadsheet::column(const QString& sheet, int index) const
{
    return nth(table(sheet), kColumns, "table:number-columns-repeated", index);
}

pugi::xml_node FlatSpreadsheet::row(const QString& sheet, int index) const
{
    return nth(table(sheet), kRows, "table:number-rows-repeated", index);
}

pugi::xml_node FlatSpreadsheet::cell(const QString& sheet, const QString& address) const
{
    const std::optional<CellRef> ref = CellRef::parse(address);
    // The parsed address finds the row first; its column then counts cells within that row,
    // repeats and covered cells included.
    return nth(row(sheet, ref->row), kCells, "table:number-columns-repeated", ref->column);
}

QString FlatSpreadsheet::cellStyle(const QString& sheet, const QString& address) const
{
    const QString own = QString::fromUtf8(cell(sheet, address).attribute("table:style-name").value());
    // A cell with no style of its own shows with its column's default cell style.
    if (!own.isEmpty()) return own;
    const int index = CellRef::parse(address)->column;
    return QString::fromUtf8(column(sheet, index).attribute("table:default-cell-style-name").value());
}

pugi::xml_node FlatSpreadsheet::style(const QString& name) const
{
    const QByteArray wanted = utf8(name);
    return m_document.find_node([&](pugi::xml_node n) {
        return std::strcmp(n.name(), "style:style") == 0 && wanted == n.attribute("style:name").value();
    });
}

// The property in any of the style's property sets; an automatic style inherits the rest
// from its parent.
QString FlatSpreadsheet::styleProperty(const QString& styleName, const char* property) const
{
    // Each child property set is searched, and the first one holding the attribute wins. When none
    // holds it, the search moves on to the parent style by name. A style without a parent ends the
    // loop, and the result is an empty text.
    for (pugi::xml_node s = style(styleName); s;) {
        for (pugi::xml_node set = s.first_child(); set; set = set.next_sibling())
            if (pugi::xml_attribute a = set.attribute(property)) return QString::fromUtf8(a.value());
        const char* parent = s.attribute("style:parent-style-name").value();
        s = *parent ? style(QString::fromUtf8(parent)) : pugi::xml_node();
    }
    return {};
}
