#include "platform/xml/XmlWellFormedness.h"

#include <QStringList>
#include <QStringView>
#include <QXmlStreamReader>
#include <array>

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

// Qt's words for the faults whose reason is worded here, with where the fault stands:
// the reader stops after it.
enum class Spot { Ampersand, Before, ThreeBefore, EndTagName, Declaration, StartTag, End };

// What a reason names: nothing, the name Qt's message quotes, or the reference's text.
enum class Named { Nothing, Quoted, Reference };

struct KnownFault {
    const char* message;  // part of QXmlStreamReader's message
    const char* reason;   // %1: what it names
    Spot spot;
    Named named;
};

constexpr std::array<KnownFault, 11> kKnownFaults{{
    {"not declared", "неизвестная сущность &%1;", Spot::Ampersand, Named::Quoted},
    {"Invalid character reference", "ссылка на недопустимый в XML символ %1", Spot::Ampersand, Named::Reference},
    {"Expected '#' or '[a-zA-Z]'", "знак \"&\" не начинает ссылку", Spot::Ampersand, Named::Nothing},
    {"Expected ';', '[a-zA-Z]', or '[0-9]'", "ошибка в ссылке %1", Spot::Ampersand, Named::Reference},
    {"Unexpected '<'", "знак \"<\" в значении атрибута", Spot::Before, Named::Nothing},
    {"']]>' not allowed", "последовательность \"]]>\" в тексте", Spot::ThreeBefore, Named::Nothing},
    {"tag mismatch", "закрывающий тег не совпадает с открывающим", Spot::EndTagName, Named::Nothing},
    {"declaration not at start", "объявление XML не в начале документа", Spot::Declaration, Named::Nothing},
    {"Unsupported XML version", "неподдерживаемая версия XML", Spot::Declaration, Named::Nothing},
    {"redefined", "повторяющийся атрибут %1", Spot::StartTag, Named::Quoted},
    {"Premature end", "документ не завершён: не закрыт элемент", Spot::End, Named::Nothing},
}};

// The text between the first pair of single quotes of a message ("Entity 'nbsp' ...").
QString quotedIn(const QString& message)
{
    const qsizetype open = message.indexOf(u'\'');
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'\'', open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// One pass of the conforming reader over the document, and the fault where it stopped.
// Positions are in characters of the text until a fault is reported.
class MarkupCheck {
public:
    // XML 1.0, as the parser after it reads it: names are not split at their colons.
    explicit MarkupCheck(QByteArrayView utf8) : m_text(QString::fromUtf8(utf8)), m_reader(m_text)
    {
        m_reader.setNamespaceProcessing(false);
    }

    std::optional<Fault> run()
    {
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::Invalid) break;
            if (auto found = ownFault(token)) return found;
            // The start of the document is no markup: the reader may have looked past it.
            if (token != QXmlStreamReader::StartDocument) m_afterLastToken = m_reader.characterOffset();
        }
        if (!m_reader.hasError()) return std::nullopt;
        return readerFault();
    }

private:
    // What the reader lets through: a second document type, entities declared in one,
    // and references it could not resolve.
    std::optional<Fault> ownFault(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (m_depth++ == 0) m_rootSeen = true;
            return useOfDeclaredEntity();
        case QXmlStreamReader::EndElement:
            --m_depth;
            return useOfDeclaredEntity();
        case QXmlStreamReader::DTD:
            if (++m_documentTypes > 1)
                return fault(QStringLiteral("второе объявление типа документа"), nextMarkup());
            for (const QXmlStreamEntityDeclaration& entity : m_reader.entityDeclarations())
                m_declaredEntities << QStringLiteral("&%1;").arg(entity.name());
            break;
        case QXmlStreamReader::Characters:
            if (!m_reader.isCDATA()) return useOfDeclaredEntity();
            break;
        case QXmlStreamReader::EntityReference:
            return fault(QStringLiteral("неизвестная сущность &%1;").arg(m_reader.name()),
                         m_text.lastIndexOf(u'&', m_reader.characterOffset() - 1));
        default: break;
        }
        return std::nullopt;
    }

    // The reader expands entities the document type declares, or drops them, without a
    // word: a reference to one in the markup just read (a tag's attributes, a text).
    std::optional<Fault> useOfDeclaredEntity() const
    {
        const QStringView read = QStringView(m_text).sliced(m_afterLastToken, m_reader.characterOffset() - m_afterLastToken);
        for (const QString& reference : m_declaredEntities) {
            if (const qsizetype at = read.indexOf(reference); at >= 0)
                return fault(QStringLiteral("неизвестная сущность %1").arg(reference), m_afterLastToken + at);
        }
        return std::nullopt;
    }

    Fault readerFault() const
    {
        const qsizetype at = m_reader.characterOffset();
        if (m_rootSeen && m_depth == 0) return outsideRoot(nextMarkup());
        const QString message = m_reader.errorString();
        for (const KnownFault& known : kKnownFaults) {
            if (!message.contains(QLatin1String(known.message))) continue;
            if (known.spot == Spot::End && !m_rootSeen) return fault(QStringLiteral("нет корневого элемента"), at);
            const qsizetype position = spotOf(known.spot, at);
            QString reason = QString::fromUtf8(known.reason);
            if (known.named != Named::Nothing) reason = reason.arg(argumentOf(known, message, position));
            return fault(reason, position);
        }
        if (const qsizetype comment = openedBefore("<!--", "-->", at); comment >= 0)
            return fault(QStringLiteral("ошибка в комментарии"), comment);
        if (const qsizetype declaration = openedBefore("<?", "?>", at); declaration >= 0)
            return fault(QStringLiteral("ошибка в объявлении XML или в инструкции обработки"), declaration);
        if (!m_rootSeen) return outsideRoot(nextMarkup());
        return fault(QStringLiteral("ошибка разметки XML (%1)").arg(message), at);
    }

    qsizetype spotOf(Spot spot, qsizetype at) const
    {
        switch (spot) {
        case Spot::Ampersand: return m_text.lastIndexOf(u'&', at - 1);
        case Spot::Before: return at - 1;
        case Spot::ThreeBefore: return at - 3;
        case Spot::EndTagName: return m_text.lastIndexOf(QStringLiteral("</"), at - 1) + 2;
        case Spot::Declaration: return m_text.lastIndexOf(QStringLiteral("<?xml"), at - 1);
        case Spot::StartTag: return m_text.lastIndexOf(u'<', at - 1);
        case Spot::End: return at;
        }
        return at;
    }

    QString argumentOf(const KnownFault& known, const QString& message, qsizetype position) const
    {
        switch (known.named) {
        case Named::Nothing: return {};
        case Named::Quoted: return quotedIn(message);
        case Named::Reference: break;
        }
        const qsizetype semicolon = m_text.indexOf(u';', position);
        return semicolon < 0 ? m_text.mid(position, 1) : m_text.mid(position, semicolon - position + 1);
    }

    // Where a construct opened by opening before at, and not closed by closing since,
    // starts; -1 when none is open there.
    qsizetype openedBefore(const QString& opening, const QString& closing, qsizetype at) const
    {
        const qsizetype start = m_text.lastIndexOf(opening, at - 1);
        if (start < m_afterLastToken) return -1;
        const qsizetype end = m_text.indexOf(closing, start + opening.size());
        return end < 0 || end + closing.size() > at ? start : -1;
    }

    // The first character after the last token read that is not a blank.
    qsizetype nextMarkup() const
    {
        qsizetype position = m_afterLastToken;
        while (position < m_text.size() && isBlank(m_text.at(position).toLatin1())) ++position;
        return position;
    }

    // Before or after the root element: another element, a misplaced declaration or text.
    Fault outsideRoot(qsizetype position) const
    {
        const QStringView rest = QStringView(m_text).sliced(position);
        if (rest.startsWith(u"<?xml")) return fault(QStringLiteral("объявление XML не в начале документа"), position);
        if (rest.startsWith(u"<!DOCTYPE")) return fault(QStringLiteral("объявление типа документа не на месте"), position);
        const bool element = rest.size() > 1 && rest.front() == u'<' && (rest.at(1).isLetter() || rest.at(1) == u'_');
        if (element && m_rootSeen) return fault(QStringLiteral("второй корневой элемент"), position);
        return fault(QStringLiteral("текст вне корневого элемента"), position);
    }

    // The fault at a character position, with the position in UTF-8 bytes.
    Fault fault(const QString& reason, qsizetype position) const
    {
        const qsizetype characters = qBound<qsizetype>(0, position, m_text.size());
        return {reason, QStringView(m_text).left(characters).toUtf8().size()};
    }

    QString m_text;
    QXmlStreamReader m_reader;
    qsizetype m_afterLastToken = 0;
    int m_depth = 0;
    int m_documentTypes = 0;
    QStringList m_declaredEntities;  // "&name;" of each
    bool m_rootSeen = false;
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
    return MarkupCheck(utf8).run();
}

QString parseFailure(const pugi::xml_parse_result& result)
{
    for (const StatusReason& row : kStatusReasons)
        if (row.status == result.status) return QString::fromUtf8(row.reason);
    return QString::fromUtf8(result.description());
}

}  // namespace XmlWellFormedness
