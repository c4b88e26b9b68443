/*
 * Tests and cleans text against the XML 1.0 Char production. decodeAt reads one UTF-8 character,
 * applying strict ranges that depend on the lead byte, and isXmlChar judges its code.
 * withoutForbidden combines the two to copy only the allowed characters, but runs only after a
 * cheap byte scan has shown that something may need dropping. dropForbiddenAt applies this to a
 * pugixml node's text or attribute values, isPlainText checks a QString, and isLayout separates
 * markup whitespace from a value.
 */
#include "platform/xml/XmlChars.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace XmlChars {

namespace {

// Quick test for what the full decoding would drop: a control byte, or the UTF-8 of
// U+FFFE or U+FFFF. The texts stored come from QString or from a checked file, so they
// are well-formed UTF-8 otherwise.
bool mayHoldForbidden(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Tab, line feed and carriage return are the only control bytes XML allows.
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return true;
        if (byte == 0xEF && text.sliced(i).startsWith("\xEF\xBF\xBE")) return true;
        if (byte == 0xEF && text.sliced(i).startsWith("\xEF\xBF\xBF")) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> withoutForbidden(const char* value)
{
    const QByteArrayView text(value);
    // No copy is made when nothing can be forbidden; the empty optional tells the caller to leave
    // the value as it is.
    if (!mayHoldForbidden(text)) return std::nullopt;
    std::string kept;
    kept.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const Utf8Char character = decodeAt(text, i);
        // A malformed position counts as one byte and is dropped, so the walk always advances; a
        // lone 0x80 byte is skipped that way.
        const int length = character.length > 0 ? character.length : 1;
        if (character.length > 0 && isXmlChar(character.code)) kept.append(text.data() + i, std::size_t(length));
        i += length;
    }
    return kept;
}

bool isPlainText(const QString& text)
{
    const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF; };
    const auto blank = [](QChar c) { return c == u' '; };
    // An empty text counts as plain, while one of spaces only does not: "  " fails and " a"
    // passes.
    return std::all_of(text.cbegin(), text.cend(), plain)
           && (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), blank));
}

bool dropForbiddenAt(XmlElem node)
{
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_pcdata || type == pugi::node_cdata) {
        const auto text = withoutForbidden(node.value());
        // True only when a character was dropped and the new value was stored.
        return text && node.set_value(text->c_str());
    }
    bool changed = false;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        // set_value comes first in the expression, so every attribute is still cleaned after
        // `changed` is already true.
        if (const auto value = withoutForbidden(attribute.value())) changed = attribute.set_value(value->c_str()) || changed;
    }
    return changed;
}

bool isXmlChar(char32_t code)
{
    if (code < 0x20) return code == '\t' || code == '\n' || code == '\r';
    return code <= 0xD7FF || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

Utf8Char decodeAt(QByteArrayView utf8, qsizetype position)
{
    // Past the end this yields 0, which fails every continuation range, so a truncated sequence
    // gets length 0.
    const auto byteAt = [&](int k) -> unsigned {
        return position + k < utf8.size() ? static_cast<unsigned char>(utf8[position + k]) : 0u;
    };
    const unsigned lead = byteAt(0);
    if (lead < 0x80) return {lead, 1};
    // The second byte's range excludes the overlong forms, the surrogates and the values
    // past U+10FFFF.
    int length = 0;
    unsigned low = 0x80, high = 0xBF;
    char32_t code = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so they fall to the failing
    // branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
        // E0 80 80 would be overlong and fails the 0xA0 floor; ED A0 80 would be a surrogate and
        // fails the 0x9F ceiling.
        low = lead == 0xE0 ? 0xA0 : low, high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
        // F4 90 80 80 would pass U+10FFFF and fails the 0x8F ceiling.
        low = lead == 0xF0 ? 0x90 : low, high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {};
    }
    for (int k = 1; k < length; ++k) {
        const unsigned next = byteAt(k);
        if (next < (k == 1 ? low : 0x80u) || next > (k == 1 ? high : 0xBFu)) return {};
        // For C3 A9 this gives (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

bool isLayout(const char* text, bool alone)
{
    // The text must be whitespace only, and also empty, not alone, or holding a line end: " "
    // alone is false (a value), " \n " alone is true, and "x" is always false.
    return text[std::strspn(text, " \t\r\n")] == '\0' && (!*text || !alone || std::strpbrk(text, "\r\n"));
}

}  // namespace XmlChars
