#include "platform/xml/XmlWellFormedness.h"

#include <array>
#include <utility>

#include "platform/xml/XmlChars.h"

namespace XmlWellFormedness {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<Fault> fault(const QString& reason, qsizetype offset)
{
    return Fault{reason, offset};
}

std::optional<Fault> firstBadCharacter(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const XmlChars::Utf8Char character = XmlChars::decodeAt(text, i);
        if (character.length == 0) return fault(QStringLiteral("недопустимая последовательность байтов UTF-8"), i);
        if (!XmlChars::isXmlChar(character.code)) {
            const QString code = QString::number(uint(character.code), 16).toUpper().rightJustified(4, u'0');
            return fault(QStringLiteral("недопустимый в XML символ U+%1").arg(code), i);
        }
        i += character.length;
    }
    return std::nullopt;
}

// The value of a character reference's digits ("26", "x1A"); -1 when they are none.
qint64 referenceValue(QByteArrayView digits)
{
    const bool hex = digits.startsWith('x');
    const QByteArrayView number = hex ? digits.sliced(1) : digits;
    if (number.isEmpty() || number.size() > 8) return -1;
    bool ok = false;
    const qint64 value = QByteArray(number.data(), number.size()).toLongLong(&ok, hex ? 16 : 10);
    const bool digitsOnly = number.front() != '+' && number.front() != '-';
    return ok && digitsOnly ? value : -1;
}

bool isPredefinedEntity(QByteArrayView name)
{
    static constexpr std::array<const char*, 5> kNames{"lt", "gt", "amp", "apos", "quot"};
    for (const char* known : kNames)
        if (name == QByteArrayView(known)) return true;
    return false;
}

bool looksLikeName(QByteArrayView name)
{
    if (name.isEmpty()) return false;
    for (const char c : name)
        if (isBlank(c) || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') return false;
    return true;
}

// Where needle first stands in text between from and end; -1 when it does not. The
// search never runs past end, so that a scan of the whole document stays linear.
qsizetype indexIn(QByteArrayView text, QByteArrayView needle, qsizetype from, qsizetype end)
{
    const qsizetype found = text.sliced(from, end - from).indexOf(needle);
    return found < 0 ? -1 : from + found;
}

// The reference that starts with the "&" at position and ends before end.
std::optional<Fault> checkReference(QByteArrayView text, qsizetype position, qsizetype end)
{
    const qsizetype semicolon = indexIn(text, ";", position, end);
    const QByteArrayView body =
        semicolon > position ? text.sliced(position + 1, semicolon - position - 1) : QByteArrayView();
    if (body.startsWith('#')) {
        const qint64 value = referenceValue(body.sliced(1));
        if (value >= 0 && XmlChars::isXmlChar(char32_t(value))) return std::nullopt;
        return fault(QStringLiteral("ссылка на недопустимый в XML символ &%1;").arg(QString::fromUtf8(body)), position);
    }
    if (isPredefinedEntity(body)) return std::nullopt;
    if (looksLikeName(body))
        return fault(QStringLiteral("неизвестная сущность &%1;").arg(QString::fromUtf8(body)), position);
    return fault(QStringLiteral("знак \"&\" не начинает ссылку"), position);
}

std::optional<Fault> checkReferences(QByteArrayView text, qsizetype from, qsizetype end)
{
    for (qsizetype at = indexIn(text, "&", from, end); at >= 0; at = indexIn(text, "&", at + 1, end))
        if (auto found = checkReference(text, at, end)) return found;
    return std::nullopt;
}

// Walks the document's markup and text once, keeping the depth of open elements.
class Scanner {
public:
    explicit Scanner(QByteArrayView text) : m_text(text) {}

    std::optional<Fault> run()
    {
        while (m_position < m_text.size() && !m_stopped) {
            std::optional<Fault> found = m_text[m_position] == '<' ? markup() : characterData();
            if (found) return found;
        }
        return std::nullopt;
    }

private:
    std::optional<Fault> characterData()
    {
        qsizetype end = m_text.indexOf('<', m_position);
        if (end < 0) end = m_text.size();
        const qsizetype from = std::exchange(m_position, end);
        if (m_depth == 0) return textOutsideRoot(from, end);
        if (const qsizetype close = indexIn(m_text, "]]>", from, end); close >= 0)
            return fault(QStringLiteral("последовательность \"]]>\" в тексте"), close);
        return checkReferences(m_text, from, end);
    }

    std::optional<Fault> textOutsideRoot(qsizetype from, qsizetype end) const
    {
        for (qsizetype i = from; i < end; ++i)
            if (!isBlank(m_text[i])) return fault(QStringLiteral("текст вне корневого элемента"), i);
        return std::nullopt;
    }

    std::optional<Fault> markup()
    {
        const QByteArrayView rest = m_text.sliced(m_position);
        if (rest.startsWith("<!--")) return skipPast("-->");
        if (rest.startsWith("<![CDATA[")) {
            if (m_depth == 0) return fault(QStringLiteral("текст вне корневого элемента"), m_position);
            return skipPast("]]>");
        }
        if (rest.startsWith("<?")) return skipPast("?>");
        if (rest.startsWith("<!")) return skipDeclaration();
        if (rest.startsWith("</")) {
            if (m_depth > 0) --m_depth;
            return skipPast(">");
        }
        return startTag();
    }

    std::optional<Fault> skipPast(const char* closing)
    {
        const qsizetype end = m_text.indexOf(closing, m_position);
        if (end < 0)
            m_stopped = true;
        else
            m_position = end + qsizetype(qstrlen(closing));
        return std::nullopt;
    }

    // A document type: its internal subset in brackets may hold ">" of its own.
    std::optional<Fault> skipDeclaration()
    {
        int brackets = 0;
        char quote = 0;
        for (qsizetype i = m_position + 2; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[' || c == ']') {
                brackets += c == '[' ? 1 : -1;
            } else if (c == '>' && brackets <= 0) {
                m_position = i + 1;
                return std::nullopt;
            }
        }
        m_stopped = true;
        return std::nullopt;
    }

    std::optional<Fault> startTag()
    {
        if (m_depth == 0 && m_roots > 0) return fault(QStringLiteral("второй корневой элемент"), m_position);
        for (qsizetype i = m_position + 1; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '"' || c == '\'') {
                const qsizetype close = m_text.indexOf(c, i + 1);
                if (close < 0) break;
                if (auto found = attributeValue(i + 1, close)) return found;
                i = close;
            } else if (c == '>') {
                openElement(m_text[i - 1] == '/');
                m_position = i + 1;
                return std::nullopt;
            }
        }
        m_stopped = true;
        return std::nullopt;
    }

    std::optional<Fault> attributeValue(qsizetype from, qsizetype end) const
    {
        if (const qsizetype less = indexIn(m_text, "<", from, end); less >= 0)
            return fault(QStringLiteral("знак \"<\" в значении атрибута"), less);
        return checkReferences(m_text, from, end);
    }

    void openElement(bool empty)
    {
        if (m_depth == 0) ++m_roots;
        if (!empty) ++m_depth;
    }

    QByteArrayView m_text;
    qsizetype m_position = 0;
    int m_depth = 0;
    int m_roots = 0;
    bool m_stopped = false;
};

struct StatusReason {
    pugi::xml_parse_status status;
    const char* reason;
};

constexpr std::array<StatusReason, 12> kStatusReasons{{
    {pugi::status_out_of_memory, "недостаточно памяти"},
    {pugi::status_unrecognized_tag, "нераспознанная разметка"},
    {pugi::status_bad_pi, "ошибка в объявлении XML или в инструкции обработки"},
    {pugi::status_bad_comment, "ошибка в комментарии"},
    {pugi::status_bad_cdata, "ошибка в разделе CDATA"},
    {pugi::status_bad_doctype, "ошибка в объявлении типа документа"},
    {pugi::status_bad_pcdata, "ошибка в тексте"},
    {pugi::status_bad_start_element, "ошибка в открывающем теге"},
    {pugi::status_bad_attribute, "ошибка в атрибуте"},
    {pugi::status_bad_end_element, "ошибка в закрывающем теге"},
    {pugi::status_end_element_mismatch, "закрывающий тег не совпадает с открывающим"},
    {pugi::status_no_document_element, "нет корневого элемента"},
}};

}  // namespace

std::optional<Fault> check(QByteArrayView utf8)
{
    if (auto found = firstBadCharacter(utf8)) return found;
    return Scanner(utf8).run();
}

QString parseFailure(const pugi::xml_parse_result& result)
{
    for (const StatusReason& row : kStatusReasons)
        if (row.status == result.status) return QString::fromUtf8(row.reason);
    return QString::fromUtf8(result.description());
}

}  // namespace XmlWellFormedness
