#include "formats/xml/XmlQuoteUnescape.h"

#include <QByteArrayView>
#include <utility>

namespace XmlQuoteUnescape {

namespace {

// Where the markup that starts at position (a "<") ends, one past its last byte.
qsizetype markupEnd(const QByteArray& xml, qsizetype position)
{
    const auto closedBy = [&](const char* opening, const char* closing) -> qsizetype {
        if (!QByteArrayView(xml).sliced(position).startsWith(opening))
            return -1;
        const qsizetype end = xml.indexOf(closing, position + qsizetype(qstrlen(opening)));
        return end < 0 ? xml.size() : end + qsizetype(qstrlen(closing));
    };
    for (const auto& [opening, closing] : {std::pair{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}}) {
        if (const qsizetype end = closedBy(opening, closing); end >= 0)
            return end;
    }
    char quote = 0;
    for (qsizetype i = position + 1; i < xml.size(); ++i) {
        const char c = xml.at(i);
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return xml.size();
}

void appendUnescaped(QByteArray& out, QByteArrayView text)
{
    if (!text.contains('&')) {
        out += text;
        return;
    }
    out += text.toByteArray().replace("&quot;", "\"").replace("&apos;", "'");
}

// One carriage return and line feed ends the file, whatever line break the serializer
// left after the root.
QByteArray withOneLineEnd(QByteArray out)
{
    while (out.endsWith('\n') || out.endsWith('\r'))
        out.chop(1);
    out += "\r\n";
    return out;
}

// The entities found by looking at each "&" only: a file of coordinates has few or none.
bool holdsEscapedQuote(QByteArrayView xml)
{
    for (qsizetype at = xml.indexOf('&'); at >= 0; at = xml.indexOf('&', at + 1)) {
        const QByteArrayView rest = xml.sliced(at);
        if (rest.startsWith("&quot;") || rest.startsWith("&apos;")) return true;
    }
    return false;
}

}  // namespace

QByteArray unescapeTextQuotes(QByteArray xml)
{
    // Most files hold no escaped quote at all, and need no walk through their markup
    // nor a second buffer.
    if (!holdsEscapedQuote(xml))
        return withOneLineEnd(std::move(xml));
    QByteArray out;
    out.reserve(xml.size() + 2);
    qsizetype position = 0;
    while (position < xml.size()) {
        const qsizetype tag = xml.indexOf('<', position);
        const qsizetype textEnd = tag < 0 ? xml.size() : tag;
        appendUnescaped(out, QByteArrayView(xml).sliced(position, textEnd - position));
        if (tag < 0)
            break;
        const qsizetype end = markupEnd(xml, tag);
        out += QByteArrayView(xml).sliced(tag, end - tag);
        position = end;
    }
    return withOneLineEnd(std::move(out));
}

}  // namespace XmlQuoteUnescape
