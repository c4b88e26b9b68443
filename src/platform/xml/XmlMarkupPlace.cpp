/*
 * Names the construct a parser stopped in by looking back over the text before the stop. openAt
 * first asks whether a comment, CDATA section, DOCTYPE or processing instruction is still open,
 * then whether a reference begun by '&' is unfinished, then whether a start or end tag is
 * unclosed. The first check that finds something gives the reason text with its character
 * position. A stop in plain text yields no reason.
 */
#include "platform/xml/XmlMarkupPlace.h"

#include <QRegularExpression>
#include <array>

namespace XmlMarkupPlace {

namespace {

// Markup that ends only where its own closing stands, whatever it holds.
struct Block {
    QStringView opens;
    QStringView closes;
    const char* reason;
};

constexpr std::array<Block, 4> kBlocks{{
    {u"<!--", u"-->", "ошибка в комментарии"},
    {u"<![CDATA[", u"]]>", "ошибка в разделе CDATA"},
    {u"<!DOCTYPE", u">", "ошибка в объявлении типа документа"},
    {u"<?", u"?>", "ошибка в инструкции обработки"},
}};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u':';
}

Reason reason(const char* text, qsizetype position)
{
    return {QString::fromUtf8(text), position};
}

// The block open before at (not closed before it) that starts last.
std::optional<Reason> inBlock(QStringView before)
{
    std::optional<Reason> found;
    for (const Block& block : kBlocks) {
        const qsizetype start = before.lastIndexOf(block.opens);
        // The closing is searched from just past the opening, so the opening's own dashes cannot
        // close it: "<!-->" still counts as an open comment.
        if (start < 0 || before.indexOf(block.closes, start + block.opens.size()) >= 0) continue;
        if (found && found->position >= start) continue;
        // Only "<?xml" at offset 0, followed by a blank or the end, is the declaration;
        // "<?xml-stylesheet" has '-' at index 5 and stays a processing instruction.
        const bool declaration = start == 0 && block.opens == u"<?" && before.startsWith(u"<?xml")
                                 && (before.size() == 5 || before.at(5).isSpace());
        found = reason(declaration ? "ошибка в объявлении XML" : block.reason, start);
    }
    return found;
}

// A reference begun and not ended before at, in a text or an attribute value.
std::optional<Reason> inReference(QStringView document, qsizetype at)
{
    const QStringView before = document.first(at);
    const qsizetype ampersand = before.lastIndexOf(u'&');
    if (ampersand < 0) return std::nullopt;
    const QStringView begun = before.sliced(ampersand);
    // A ';', '<' or '>' after the last '&' means that reference ended or markup followed it, so no
    // reference is open.
    if (begun.contains(u';') || begun.contains(u'<') || begun.contains(u'>')) return std::nullopt;
    const QChar next = ampersand + 1 < document.size() ? document.at(ampersand + 1) : QChar();
    if (next != u'#' && !isNameStart(next)) return reason("знак \"&\" не начинает ссылку", ampersand);
    static const QRegularExpression reference(QStringLiteral("&[^;<>\"']*;?"));
    // A reference is short: the text after it is not looked at.
    constexpr qsizetype kLongest = 64;
    // At most 64 characters from the '&' are matched, so the quoted reference stays short even
    // when no ';' follows.
    const QStringView rest = document.sliced(ampersand, qMin(kLongest, document.size() - ampersand));
    const QString written = reference.match(rest.toString()).captured();
    return Reason{QStringLiteral("ошибка в ссылке %1").arg(written), ampersand};
}

// An attribute whose name stands last in the start tag read so far, without "=".
std::optional<Reason> attributeWithoutValue(QStringView tag, qsizetype start)
{
    static const QRegularExpression pattern(
        QStringLiteral("^<[^\\s/>]+(?:\\s+[^\\s=/>]+\\s*=\\s*(?:\"[^\"]*\"|'[^']*'))*\\s+([^\\s=/>\"']+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(tag.toString());
    if (!match.hasMatch()) return std::nullopt;
    return Reason{QStringLiteral("атрибут %1 без значения").arg(match.captured(1)), start + match.capturedStart(1)};
}

// A start or end tag open before at; a '>' outside the attribute values closes one.
std::optional<Reason> inTag(QStringView document, qsizetype at)
{
    const qsizetype start = document.first(at).lastIndexOf(u'<');
    if (start < 0) return std::nullopt;
    QChar quote;
    qsizetype value = -1;
    // A '>' inside a quoted value does not close the tag; value keeps where the latest quote
    // opened.
    for (qsizetype i = start + 1; i < at; ++i) {
        const QChar c = document.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            value = i;
        } else if (c == u'>') {
            return std::nullopt;
        }
    }
    const QChar offending = at < document.size() ? document.at(at) : QChar();
    if (!quote.isNull())
        return offending == u'<' ? reason("знак \"<\" в значении атрибута", at) : reason("ошибка в значении атрибута", value);
    const QChar first = start + 1 < document.size() ? document.at(start + 1) : QChar();
    if (first == u'/') return reason("ошибка в закрывающем теге", start);
    if (start + 1 >= at || !isNameStart(first)) return reason("знак \"<\" не начинает тег", start);
    // When the stop character is '=', the last attribute got its '=', so the general start-tag
    // reason is given.
    if (offending != u'=') {
        if (auto attribute = attributeWithoutValue(document.sliced(start, at - start), start)) return attribute;
    }
    return reason("ошибка в открывающем теге", start);
}

}  // namespace

std::optional<Reason> openAt(const QString& document, qsizetype stop)
{
    // The faulty character is the one before stop, clamped into the document: stop 0 gives at 0,
    // so every check then sees empty text before it.
    const qsizetype at = qBound<qsizetype>(0, stop - 1, document.size());
    const QStringView text(document);
    // Blocks are checked first because '&', '<' or quotes inside a comment or CDATA are not
    // markup.
    if (auto block = inBlock(text.first(at))) return block;
    if (auto reference = inReference(text, at)) return reference;
    return inTag(text, at);
}

}  // namespace XmlMarkupPlace
