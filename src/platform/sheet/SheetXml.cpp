/*
 * Loads, saves and queries the XML parts of a workbook package with pugixml, and converts the
 * "_xHHHH_" escapes that the format uses for characters XML cannot hold. parse refuses a part that
 * fails to parse or nests too deep, and serialize writes it back as one unindented text. The
 * lookups (child, attribute, is) compare local names, and ensureChild places a missing element
 * where a fixed element order puts it. decodeText and encodeText are inverses: a literal "_" that
 * would read as an escape is itself escaped, so text survives a round trip unchanged.
 */
#include "platform/sheet/SheetXml.h"

#include <cstring>
#include <sstream>

#include "platform/XmlNesting.h"

namespace SheetXml {

namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "_x000D_" at s: 7 characters, four hexadecimal digits between "_x" and "_".
bool escapeAt(const char* s)
{
    // Reads up to s[6]. The && chain stops at the first mismatch, so a terminating null ends the
    // test before reading past it.
    return s[0] == '_' && s[1] == 'x' && isHex(s[2]) && isHex(s[3]) && isHex(s[4]) && isHex(s[5]) && s[6] == '_';
}

bool escapeAt(const QString& text, qsizetype at)
{
    if (at + 7 > text.size()) return false;
    // Only seven characters are taken. A character outside Latin-1 cannot convert to a hex digit,
    // so it fails the test.
    const QByteArray probe = text.mid(at, 7).toLatin1();
    return escapeAt(probe.constData());
}

bool needsEscape(char16_t c)
{
    // These are the control characters other than tab, LF and CR, plus U+FFFE and U+FFFF, which
    // XML 1.0 text cannot contain.
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

// Position of `local` in order (a null-terminated list); -1 when it is not listed.
int rank(const char* local, const char* const* order)
{
    // The list must end with nullptr. An unlisted name ranks -1, which sorts it before every
    // listed one.
    for (int i = 0; order[i]; ++i)
        if (std::strcmp(order[i], local) == 0) return i;
    return -1;
}

QByteArray prefixOf(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strchr(name, ':');
    // The prefix keeps its colon: "x:sheets" gives "x:" and "sheets" gives an empty array, so the
    // result can be prepended to a local name directly.
    return colon ? QByteArray(name, colon - name + 1) : QByteArray();
}

}  // namespace

bool parse(pugi::xml_document& document, const QByteArray& bytes, const QString& partName, QString* error)
{
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParseOptions, pugi::encoding_auto);
    // A document that parsed but nests too deep is emptied, so the caller never keeps a partial
    // tree.
    if (result && XmlNesting::tooDeep(document)) {
        if (error) *error = XmlNesting::tooDeepMessage(partName);
        document.reset();
        return false;
    }
    if (result) return true;
    // The message names the part, pugixml's reason and the byte offset where parsing failed.
    if (error)
        *error = QStringLiteral("%1: %2 (позиция %3)")
                     .arg(partName, QString::fromUtf8(result.description()))
                     .arg(result.offset);
    return false;
}

QByteArray serialize(const pugi::xml_document& document)
{
    std::ostringstream out;
    // kParseOptions keeps the declaration as a node, so a loaded part writes its own declaration.
    // Only a document without one gets the standard line, and format_no_declaration stops pugixml
    // from adding a second.
    const bool declared = document.first_child().type() == pugi::node_declaration;
    if (!declared) out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string text = out.str();
    return QByteArray(text.data(), qsizetype(text.size()));
}

const char* localName(const char* qualifiedName)
{
    const char* colon = std::strchr(qualifiedName, ':');
    return colon ? colon + 1 : qualifiedName;
}

bool is(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(localName(node.name()), local) == 0;
}

pugi::xml_node child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (is(c, local)) return c;
    return {};
}

pugi::xml_attribute attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (std::strcmp(localName(a.name()), local) == 0) return a;
    return {};
}

pugi::xml_node ensureChild(pugi::xml_node parent, const char* local, const char* const* order)
{
    // If the element already exists it is returned whatever its position.
    if (pugi::xml_node existing = child(parent, local)) return existing;
    const QByteArray name = prefixOf(parent) + local;
    const int wanted = rank(local, order);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const int at = rank(localName(c.name()), order);
        // Example: adding "sheets" (rank 5) under a root holding workbookPr (2) and definedNames
        // (8) inserts it before definedNames. With no later-ranked sibling it is appended.
        if (at > wanted) return parent.insert_child_before(name.constData(), c);
    }
    return parent.append_child(name.constData());
}

QString decodeText(const char* utf8)
{
    // Without "_x" there can be no escape, so the common case is a plain conversion.
    if (!std::strstr(utf8, "_x")) return QString::fromUtf8(utf8);
    QString out;
    const char* run = utf8;
    for (const char* s = utf8; *s; ++s) {
        if (!escapeAt(s)) continue;
        out += QString::fromUtf8(run, s - run);
        // The four hex digits become one UTF-16 unit. Example: "a_x000D_b" becomes "a", CR, "b".
        out += QChar(char16_t(QByteArray(s + 2, 4).toUShort(nullptr, 16)));
        // The loop's ++s then moves past the closing "_", and run resumes after it.
        s += 6;
        run = s + 1;
    }
    return out + QString::fromUtf8(run);
}

QByteArray encodeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (needsEscape(c))
            out += QStringLiteral("_x%1_").arg(int(c), 4, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
        else if (c == u'_' && escapeAt(text, i))
            out += QStringLiteral("_x005F_");  // a literal that would read as an escape
        else
            out += QChar(c);
    }
    return out.toUtf8();
}

}  // namespace SheetXml
