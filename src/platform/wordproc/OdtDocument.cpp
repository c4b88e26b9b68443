/*
 * Edits an OpenDocument text through the package's content.xml part. open checks the mimetype, the
 * presence of office:body/office:text and the bindings of the office and text prefixes; create
 * loads the blank parts instead. Edits reach the text through body(), the office:text element, and
 * each edit that changes it ends in contentChanged so the content part is marked as changed.
 * Table, cell and paragraph styles come from an OdtStyles built over the content root, which adds
 * or reuses automatic styles there. replace looks for placeholders paragraph by paragraph, then
 * re-encodes the text nodes it edited.
 */
#include "platform/wordproc/OdtDocument.h"

#include <string_view>

#include "platform/wordproc/OdfText.h"
#include "platform/wordproc/OdtBlank.h"

const QString OdtDocument::kContent = QStringLiteral("content.xml");

namespace {
struct Namespace {
    const char* attribute;
    const char* uri;
};
// The prefixes the engine writes; a document must bind them as every office program does.
const Namespace kRequired[] = {
    {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
    {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
};
// Bound by addTable when the root lacks them, since a new table and its styles use these prefixes.
const Namespace kAdded[] = {
    {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
    {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
    {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
};

bool binds(pugi::xml_node root, const Namespace& ns)
{
    // A prefix counts as bound only to exactly this URI; a missing attribute gives an empty value
    // and fails.
    return std::string_view(root.attribute(ns.attribute).value()) == ns.uri;
}

bool isEmptyParagraph(pugi::xml_node node)
{
    // Empty means no child at all, so a paragraph holding only a blank text node or an empty span
    // does not count as empty.
    return std::string_view(node.name()) == "text:p" && !node.first_child();
}

pugi::xml_node lastElement(pugi::xml_node parent)
{
    pugi::xml_node last = parent.last_child();
    while (last && last.type() != pugi::node_element) last = last.previous_sibling();
    return last;
}

void fillTable(pugi::xml_node table, int rows, int columns, OdtStyles& styles)
{
    // Each style call creates its style on first use; the names are fetched once and kept as UTF-8
    // so every column and cell reuses them.
    const QByteArray columnStyle = styles.column().toUtf8();
    const QByteArray cellStyle = styles.cell(OdtStyles::AllSides).toUtf8();
    // One table:table-column per column, all sharing the equal relative width, is written ahead of
    // the rows.
    for (int c = 0; c < columns; ++c)
        table.append_child("table:table-column").append_attribute("table:style-name").set_value(columnStyle.constData());
    for (int r = 0; r < rows; ++r) {
        pugi::xml_node row = table.append_child("table:table-row");
        for (int c = 0; c < columns; ++c) {
            pugi::xml_node cell = row.append_child("table:table-cell");
            cell.append_attribute("table:style-name").set_value(cellStyle.constData());
            cell.append_attribute("office:value-type").set_value("string");
            // Each cell gets an empty paragraph, so text can later be written into it.
            cell.append_child("text:p");
        }
    }
}
}  // namespace

bool OdtDocument::open(const QString& path)
{
    if (!loadPackage(path)) return false;
    const QByteArray* mimeType = package().data(QStringLiteral("mimetype"));
    // A missing mimetype entry is accepted; only one naming a different type is refused.
    if (mimeType && mimeType->trimmed() != OdtBlank::kMimeType)
        return fail(QStringLiteral("это не текстовый документ OpenDocument"));
    pugi::xml_document* part = this->part(kContent);
    // When no part comes back and an error is already recorded, that error stands; otherwise the
    // missing text gets its own message.
    if (!part && !lastError().isEmpty()) return false;
    if (!part || !part->document_element().child("office:body").child("office:text"))
        return fail(QStringLiteral("в файле нет текста документа OpenDocument"));
    for (const Namespace& ns : kRequired)
        if (!binds(part->document_element(), ns)) return fail(QStringLiteral("этот вариант формата не поддерживается"));
    return true;
}

void OdtDocument::create(const QString& path)
{
    // Parts of any package loaded earlier are dropped before the blank ones are added.
    clearPackage();
    package().setData(QStringLiteral("mimetype"), OdtBlank::kMimeType);
    newPart(QStringLiteral("content.xml")).load_string(OdtBlank::kContent);
    newPart(QStringLiteral("styles.xml")).load_string(OdtBlank::kStyles);
    newPart(QStringLiteral("META-INF/manifest.xml")).load_string(OdtBlank::kManifest);
    setFullName(path);
}

pugi::xml_node OdtDocument::content()
{
    pugi::xml_document* part = this->part(kContent);
    // Without a content part the accessors get null nodes, on which pugixml lookups return null
    // nodes as well.
    return part ? part->document_element() : pugi::xml_node();
}

pugi::xml_node OdtDocument::body()
{
    return content().child("office:body").child("office:text");
}

int OdtDocument::replace(const PlaceholderMatcher& placeholders)
{
    int count = 0;
    OdfText::forEachParagraph(body(), [&](pugi::xml_node paragraph) {
        ParagraphText text;
        OdfText::collect(paragraph, text);
        std::vector<pugi::xml_node> edited;
        // Only nodes left with text are collected; a node emptied by a replacement is not
        // re-encoded.
        count += text.replace(placeholders, [&](pugi::xml_node node, const QString& nodeText) {
            if (!nodeText.isEmpty()) edited.push_back(node);
        });
        // Blanks and line ends of the values become elements once no position is needed.
        for (pugi::xml_node node : edited) OdfText::encode(node);
    });
    if (count > 0) contentChanged();
    return count;
}

int OdtDocument::tableCount()
{
    // The ".//" path also counts tables nested inside table cells.
    return int(body().select_nodes(".//table:table").size());
}

std::optional<OdtTable> OdtDocument::table(const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    for (pugi::xpath_node found : body().select_nodes(".//table:table"))
        if (wanted == found.node().attribute("table:name").value()) return OdtTable(*this, found.node());
    return std::nullopt;
}

QString OdtDocument::uniqueTableName(const QString& name)
{
    QString unique = name;
    // Tries the name, then name_1, name_2 and so on. Example: with "T" and "T_1" taken, "T_2" is
    // returned.
    for (int suffix = 1; table(unique); ++suffix) unique = name + u'_' + QString::number(suffix);
    return unique;
}

OdtTable OdtDocument::addTable(int rows, int columns, const QString& name)
{
    pugi::xml_node root = content();
    // Existing bindings are left as they are, even when bound to another URI.
    for (const Namespace& ns : kAdded)
        if (!root.attribute(ns.attribute)) root.append_attribute(ns.attribute).set_value(ns.uri);
    pugi::xml_node text = body();
    const pugi::xml_node last = lastElement(text);
    // The table goes before an empty last paragraph; otherwise a new empty paragraph is appended
    // and the table goes before it, so the body still ends with a paragraph.
    const pugi::xml_node after = isEmptyParagraph(last) ? last : text.append_child("text:p");
    pugi::xml_node table = text.insert_child_before("table:table", after);
    table.append_attribute("table:name").set_value(uniqueTableName(name).toUtf8().constData());
    OdtStyles styles = this->styles();
    OdtStyles::apply(table, "table:style-name", styles.table());
    // Zero or negative sizes are raised to one row and one column.
    fillTable(table, std::max(1, rows), std::max(1, columns), styles);
    contentChanged();
    return OdtTable(*this, table);
}

pugi::xml_node OdtDocument::lastParagraph()
{
    const pugi::xml_node last = lastElement(body());
    // When the body does not end in a text:p (a table, heading or list, say), a new empty
    // paragraph is appended and used.
    return std::string_view(last.name()) == "text:p" ? last : body().append_child("text:p");
}

void OdtDocument::insertParagraphBreak()
{
    const pugi::xml_node current = lastParagraph();
    pugi::xml_node added = body().insert_child_after("text:p", current);
    // The new paragraph goes on in the format of the one it was split from.
    if (pugi::xml_attribute style = current.attribute("text:style-name"))
        added.append_attribute("text:style-name").set_value(style.value());
    contentChanged();
}

void OdtDocument::writeText(pugi::xml_node paragraph, const QString& text, int alignment, double size)
{
    OdtStyles styles = this->styles();
    OdtStyles::apply(paragraph, "text:style-name", styles.paragraph(alignment));
    // The paragraph style is set even for empty text, so an empty insertion still changes the
    // paragraph's alignment.
    if (text.isEmpty()) return;
    pugi::xml_node span = paragraph.append_child("text:span");
    OdtStyles::apply(span, "text:style-name", styles.text(size));
    // The text goes into a new span after any earlier content, its blanks, tabs and line ends
    // turned into elements.
    OdfText::appendText(span, text);
}

void OdtDocument::insertText(const QString& text, int alignment, double size)
{
    writeText(lastParagraph(), text, alignment, size);
    contentChanged();
}
