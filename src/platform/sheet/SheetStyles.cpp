/*
 * Reads and edits the styles part as a pugixml tree. For fonts, borders and cell formats it keeps
 * a table of their item nodes in order, so an index picks its node directly, and it maps the
 * workbook's own number codes by id. The getters follow a format's ids into those tables. The with
 * methods never edit an item in place, because other cells may share it: they copy the item into a
 * scratch document, edit the copy, and intern it, which returns the index of an item with the same
 * content or appends the copy. The tables point into the tree, so collect runs again after each
 * load.
 */
#include "platform/sheet/SheetStyles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>

#include "platform/sheet/NumberFormats.h"
#include "platform/sheet/SheetXml.h"

namespace {

using SheetXml::child;
using SheetXml::ensureChild;

// The order of the children in each element, given to ensureChild when it adds a missing one.
const char* const kStyleSheetOrder[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
                                        "cellStyles", "dxfs", "tableStyles", "colors", "extLst", nullptr};
const char* const kFontOrder[] = {"b", "i", "strike", "condense", "extend", "outline", "shadow", "u",
                                  "vertAlign", "sz", "color", "name", "family", "charset", "scheme", nullptr};
const char* const kBorderOrder[] = {"start", "end", "left", "right", "top", "bottom",
                                    "diagonal", "vertical", "horizontal", nullptr};
const char* const kFormatOrder[] = {"alignment", "protection", "extLst", nullptr};

// A name's position is its enum value: alignment casts the position it finds to the enum, and
// editAlignment indexes by the enum, so each list must follow its enum's order.
const std::array<const char*, 8> kHorizontalNames{"general", "left", "center", "right",
                                                  "fill", "justify", "centerContinuous", "distributed"};
const std::array<const char*, 5> kVerticalNames{"top", "center", "bottom", "justify", "distributed"};

// The formats of a new workbook.
const char kNewStyles[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="10"/><name val="Arial"/><family val="2"/><charset val="204"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

void setAttribute(pugi::xml_node node, const char* name, const char* value)
{
    pugi::xml_attribute existing = node.attribute(name);
    (existing ? existing : node.append_attribute(name)).set_value(value);
}

// Off removes the attribute instead of writing "0", so the item's content key matches that of an
// item that never had it.
void setFlag(pugi::xml_node node, const char* name, bool on)
{
    if (on)
        setAttribute(node, name, "1");
    else
        node.remove_attribute(name);
}

// The item printed without indentation is its identity in intern: the same attributes and children
// in the same order give equal keys, while the same attributes in another order give different
// ones.
QByteArray contentKey(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

template <std::size_t N>
int nameIndex(const std::array<const char*, N>& names, const char* value, int fallback)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], value) == 0) return int(i);
    return fallback;
}

const char* sideName(BorderSide side)
{
    switch (side) {
    case BorderSide::Left: return "left";
    case BorderSide::Right: return "right";
    case BorderSide::Top: return "top";
    case BorderSide::Bottom: return "bottom";
    // Both diagonals share one "diagonal" element; the border's diagonalDown and diagonalUp flags
    // record which of them show.
    case BorderSide::DiagonalDown:
    case BorderSide::DiagonalUp: break;
    }
    return "diagonal";
}

const char* lineName(BorderLine line)
{
    return line == BorderLine::Thin ? "thin" : line == BorderLine::Hairline ? "hair" : "";
}

// One side drawn with the line in the automatic colour, or cleared.
void drawSide(pugi::xml_node side, BorderLine line)
{
    // The old line and its colour are removed first, so a cleared side is left empty and a redrawn
    // side holds only the new colour.
    side.remove_attribute("style");
    while (side.first_child()) side.remove_child(side.first_child());
    if (line == BorderLine::None) return;
    setAttribute(side, "style", lineName(line));
    side.append_child("color").append_attribute("indexed") = 64;
}

void editBorder(pugi::xml_node border, BorderSide side, BorderLine line)
{
    pugi::xml_node element = ensureChild(border, sideName(side), kBorderOrder);
    // With both diagonals thin, clearing the down one removes only its flag; the up flag is still
    // set, so the shared element keeps its line.
    if (side != BorderSide::DiagonalDown && side != BorderSide::DiagonalUp) return drawSide(element, line);
    setFlag(border, side == BorderSide::DiagonalDown ? "diagonalDown" : "diagonalUp", line != BorderLine::None);
    const bool anyDiagonal = border.attribute("diagonalDown").as_bool() || border.attribute("diagonalUp").as_bool();
    if (line != BorderLine::None || !anyDiagonal) drawSide(element, line);
}

void editAlignment(pugi::xml_node xf, const AlignmentChange& change)
{
    pugi::xml_node a = ensureChild(xf, "alignment", kFormatOrder);
    // A value equal to the default removes the attribute, so the element holds only what differs
    // from the defaults.
    const auto put = [&a](const char* name, bool isDefault, const char* value) {
        if (isDefault)
            a.remove_attribute(name);
        else
            setAttribute(a, name, value);
    };
    if (change.horizontal)
        put("horizontal", *change.horizontal == HorizontalAlignment::General, kHorizontalNames[std::size_t(*change.horizontal)]);
    if (change.vertical)
        put("vertical", *change.vertical == VerticalAlignment::Bottom, kVerticalNames[std::size_t(*change.vertical)]);
    if (change.wrapText) put("wrapText", !*change.wrapText, "1");
    if (change.shrinkToFit) put("shrinkToFit", !*change.shrinkToFit, "1");
    if (change.indent) put("indent", *change.indent == 0, QByteArray::number(*change.indent).constData());
    if (change.rotation) put("textRotation", *change.rotation == 0, QByteArray::number(*change.rotation).constData());
    setAttribute(xf, "applyAlignment", "1");
}

}  // namespace

SheetStyles::SheetStyles()
{
    m_document.load_string(kNewStyles, SheetXml::kParseOptions);
    collect();
}

bool SheetStyles::load(const QByteArray& xml, QString* error)
{
    if (!SheetXml::parse(m_document, xml, QStringLiteral("styles.xml"), error)) return false;
    collect();
    return true;
}

QByteArray SheetStyles::xml() const
{
    return SheetXml::serialize(m_document);
}

void SheetStyles::collect()
{
    pugi::xml_node root = m_document.document_element();
    m_codes.clear();
    for (pugi::xml_node f = child(child(root, "numFmts"), "numFmt"); f; f = f.next_sibling())
        if (SheetXml::is(f, "numFmt"))
            m_codes.insert(f.attribute("numFmtId").as_int(), SheetXml::decodeText(f.attribute("formatCode").value()));
    collect(m_fonts, "fonts", "font");
    collect(m_borders, "borders", "border");
    collect(m_formats, "cellXfs", "xf");
    // An empty cellXfs gets a blank xf, so xfNode's fallback to the first format always finds one.
    if (m_formats.items.empty()) intern(m_formats, pugi::xml_document().append_child("xf"));
}

void SheetStyles::collect(Table& table, const char* listName, const char* itemName)
{
    // The reset also drops intern's content map, which indexed nodes of the previous tree.
    table = Table{};
    table.itemName = itemName;
    // A missing list is added, so items interned later have a parent.
    table.list = ensureChild(m_document.document_element(), listName, kStyleSheetOrder);
    for (pugi::xml_node item = table.list.first_child(); item; item = item.next_sibling())
        if (SheetXml::is(item, itemName)) table.items.push_back(item);
}

pugi::xml_node SheetStyles::item(const Table& table, int index) const
{
    return index >= 0 && std::size_t(index) < table.items.size() ? table.items[std::size_t(index)] : pugi::xml_node();
}

pugi::xml_node SheetStyles::xfNode(int xf) const
{
    const pugi::xml_node node = item(m_formats, xf);
    return node ? node : m_formats.items.front();
}

int SheetStyles::attributeOf(pugi::xml_node node, const char* name) const
{
    return node.attribute(name).as_int();
}

QString SheetStyles::numberFormat(int xf) const
{
    const int id = attributeOf(xfNode(xf), "numFmtId");
    // The workbook's own code wins over a built-in code with the same id; an id that is neither
    // reads as General.
    if (auto own = m_codes.constFind(id); own != m_codes.cend()) return *own;
    const QString builtin = NumberFormats::builtinCode(id);
    return builtin.isEmpty() ? QStringLiteral("General") : builtin;
}

bool SheetStyles::isDate(int xf) const
{
    const int id = attributeOf(xfNode(xf), "numFmtId");
    // A built-in date id counts only when the workbook gives no code of its own for that id.
    if (!m_codes.contains(id) && NumberFormats::isBuiltinDate(id)) return true;
    return NumberFormats::isDateCode(numberFormat(xf));
}

double SheetStyles::fontSize(int xf) const
{
    const pugi::xml_node font = item(m_fonts, attributeOf(xfNode(xf), "fontId"));
    // A missing font or size reads as 11 points.
    return child(font, "sz").attribute("val").as_double(11);
}

Alignment SheetStyles::alignment(int xf) const
{
    const pugi::xml_node a = child(xfNode(xf), "alignment");
    Alignment result;
    result.horizontal = HorizontalAlignment(nameIndex(kHorizontalNames, a.attribute("horizontal").value(), 0));
    // Missing attributes give the defaults: general, bottom (position 2), no wrapping, no indent
    // and no rotation.
    result.vertical = VerticalAlignment(nameIndex(kVerticalNames, a.attribute("vertical").value(), 2));
    result.wrapText = a.attribute("wrapText").as_bool();
    result.shrinkToFit = a.attribute("shrinkToFit").as_bool();
    result.indent = a.attribute("indent").as_int();
    result.rotation = a.attribute("textRotation").as_int();
    return result;
}

QString SheetStyles::border(int xf, BorderSide side) const
{
    const pugi::xml_node border = item(m_borders, attributeOf(xfNode(xf), "borderId"));
    // A diagonal shows only while its flag is set, because both directions share one element's
    // style.
    if (side == BorderSide::DiagonalDown && !border.attribute("diagonalDown").as_bool()) return {};
    if (side == BorderSide::DiagonalUp && !border.attribute("diagonalUp").as_bool()) return {};
    return QString::fromUtf8(child(border, sideName(side)).attribute("style").value());
}

int SheetStyles::withNumberFormat(int xf, const QString& code)
{
    const QByteArray id = QByteArray::number(numberFormatId(code));
    return deriveXf(xf, [&id](pugi::xml_node x) {
        setAttribute(x, "numFmtId", id.constData());
        setAttribute(x, "applyNumberFormat", "1");
    });
}

int SheetStyles::withFontSize(int xf, double points)
{
    const QByteArray size = QByteArray::number(points);
    // The font is derived first because the new format must name its index: format 3 using font 1,
    // asked for 12 points, gets a font like 1 but sized 12, then a format like 3 that names that
    // font.
    const int font = derive(m_fonts, attributeOf(xfNode(xf), "fontId"),
                            [&size](pugi::xml_node f) { setAttribute(ensureChild(f, "sz", kFontOrder), "val", size.constData()); });
    const QByteArray id = QByteArray::number(font);
    return deriveXf(xf, [&id](pugi::xml_node x) {
        setAttribute(x, "fontId", id.constData());
        setAttribute(x, "applyFont", "1");
    });
}

int SheetStyles::withAlignment(int xf, const AlignmentChange& change)
{
    return deriveXf(xf, [&change](pugi::xml_node x) { editAlignment(x, change); });
}

int SheetStyles::withBorder(int xf, BorderSide side, BorderLine line)
{
    const int border = derive(m_borders, attributeOf(xfNode(xf), "borderId"),
                              [side, line](pugi::xml_node b) { editBorder(b, side, line); });
    const QByteArray id = QByteArray::number(border);
    return deriveXf(xf, [&id](pugi::xml_node x) {
        setAttribute(x, "borderId", id.constData());
        setAttribute(x, "applyBorder", "1");
    });
}

int SheetStyles::deriveXf(int xf, const std::function<void(pugi::xml_node)>& edit)
{
    // An index outside the table is derived from format 0, the same format xfNode reads for it.
    return derive(m_formats, item(m_formats, xf) ? xf : 0, edit);
}

int SheetStyles::derive(Table& table, int index, const std::function<void(pugi::xml_node)>& edit)
{
    pugi::xml_document scratch;
    const pugi::xml_node original = item(table, index);
    // The edit works on a copy in a scratch document, so it never touches an item that other
    // formats or cells name; a missing item starts as an empty element of the table's kind.
    pugi::xml_node copy = original ? scratch.append_copy(original) : scratch.append_child(table.itemName.constData());
    edit(copy);
    return intern(table, copy);
}

int SheetStyles::intern(Table& table, pugi::xml_node changed)
{
    // The map is filled on first use, walking from the end, so that among equal items the lowest
    // index wins.
    if (table.byContent.isEmpty())
        for (int i = int(table.items.size()) - 1; i >= 0; --i) table.byContent.insert(contentKey(table.items[std::size_t(i)]), i);
    const QByteArray key = contentKey(changed);
    // When an item with the same content exists, its index is reused and nothing is appended.
    if (auto found = table.byContent.constFind(key); found != table.byContent.cend()) return *found;
    table.items.push_back(table.list.append_copy(changed));
    const int index = int(table.items.size()) - 1;
    table.byContent.insert(key, index);
    setAttribute(table.list, "count", QByteArray::number(int(table.items.size())).constData());
    m_changed = true;
    return index;
}

int SheetStyles::numberFormatId(const QString& code)
{
    for (auto it = m_codes.cbegin(); it != m_codes.cend(); ++it)
        if (it.value() == code) return it.key();
    if (const int builtin = NumberFormats::builtinId(code); builtin >= 0) return builtin;
    // A new id is one above the highest own id and is at least 164: with own ids 164 and 170, the
    // next one is 171.
    int id = 163;  // the workbook's own formats start at 164
    for (auto it = m_codes.cbegin(); it != m_codes.cend(); ++it) id = std::max(id, it.key());
    ++id;
    pugi::xml_node list = ensureChild(m_document.document_element(), "numFmts", kStyleSheetOrder);
    // "numFmts" is 7 characters, so chopping it keeps the list's namespace prefix for the new
    // element.
    pugi::xml_node format = list.append_child(QByteArray(list.name()).chopped(7).append("numFmt").constData());
    format.append_attribute("numFmtId") = id;
    format.append_attribute("formatCode") = SheetXml::encodeText(code).constData();
    // The count is taken before the insert, so the +1 counts the code being added.
    setAttribute(list, "count", QByteArray::number(m_codes.size() + 1).constData());
    m_codes.insert(id, code);
    m_changed = true;
    return id;
}
