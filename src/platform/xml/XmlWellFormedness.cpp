#include "platform/xml/XmlWellFormedness.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamReader>
#include <array>

#include "platform/xml/XmlChars.h"
#include "platform/xml/XmlMarkupPlace.h"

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

// The faults whose reason is worded here, by the message Qt's reader gives for them (its
// source text; the reader gives it in the language of the translation installed), with
// where the fault stands: the reader stops after it. The others are told from the markup
// open where the reader stopped (XmlMarkupPlace).
enum class Spot { Ampersand, ThreeBefore, EndTagName, Declaration, StartTag, End };

// What a reason names: nothing, the first argument of Qt's message, or the reference's text.
enum class Named { Nothing, Argument, Reference };

struct KnownFault {
    const char* message;  // QXmlStreamReader's source text
    const char* reason;   // %1: what it names
    Spot spot;
    Named named;
};

constexpr std::array<KnownFault, 14> kKnownFaults{{
    {"Entity '%1' not declared.", "неизвестная сущность &%1;", Spot::Ampersand, Named::Argument},
    {"Reference to external entity '%1' in attribute value.", "неизвестная сущность &%1;", Spot::Ampersand,
     Named::Argument},
    {"Reference to unparsed entity '%1'.", "неизвестная сущность &%1;", Spot::Ampersand, Named::Argument},
    {"Invalid character reference.", "ссылка на недопустимый в XML символ %1", Spot::Ampersand, Named::Reference},
    {"Sequence ']]>' not allowed in content.", "последовательность \"]]>\" в тексте", Spot::ThreeBefore, Named::Nothing},
    {"Opening and ending tag mismatch.", "закрывающий тег не совпадает с открывающим", Spot::EndTagName, Named::Nothing},
    {"XML declaration not at start of document.", "объявление XML не в начале документа", Spot::Declaration,
     Named::Nothing},
    {"Unsupported XML version.", "неподдерживаемая версия XML", Spot::Declaration, Named::Nothing},
    {"Invalid XML version string.", "ошибка в версии XML", Spot::Declaration, Named::Nothing},
    {"%1 is an invalid encoding name.", "недопустимое имя кодировки «%1»", Spot::Declaration, Named::Argument},
    {"Standalone accepts only yes or no.", "в объявлении XML standalone может быть только yes или no",
     Spot::Declaration, Named::Nothing},
    {"The standalone pseudo attribute must appear after the encoding.",
     "в объявлении XML standalone должен стоять после encoding", Spot::Declaration, Named::Nothing},
    {"Invalid attribute in XML declaration.", "недопустимый атрибут в объявлении XML", Spot::Declaration,
     Named::Nothing},
    {"Attribute '%1' redefined.", "повторяющийся атрибут %1", Spot::StartTag, Named::Argument},
}};

// Whether the reader's message is the one of this source text, in whatever language it
// was given; the arguments it holds then.
std::optional<QStringList> saidByReader(const char* source, const QString& message)
{
    QString pattern = QRegularExpression::escape(QCoreApplication::translate("QXmlStream", source));
    for (const char* place : {"\\%1", "\\%2"}) pattern.replace(QLatin1String(place), QStringLiteral("(.*)"));
    const QRegularExpressionMatch match = QRegularExpression(u'^' + pattern + u'$').match(message);
    if (!match.hasMatch()) return std::nullopt;
    return match.capturedTexts().mid(1);
}

// One pass of the conforming reader over the document, and the fault where it stopped.
// Positions are in characters of the text until a fault is reported. The reader is given
// the text a part at a time and the text is made a string only to word a fault: a large
// file is then checked in about the memory of its bytes, not four times more.
class MarkupCheck {
public:
    // XML 1.0, as the parser after it reads it: names are not split at their colons.
    explicit MarkupCheck(QByteArrayView utf8) : m_utf8(utf8)
    {
        m_reader.setNamespaceProcessing(false);
        // An empty string first fixes the reader's decoding at UTF-8, which the text is
        // whatever its declaration names.
        m_reader.addData(QString());
    }

    std::optional<Fault> run()
    {
        while (!m_reader.atEnd() || (waitsForMore() && giveNextPart())) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (waitsForMore()) continue;
                break;
            }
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
                         text().lastIndexOf(u'&', m_reader.characterOffset() - 1));
        default: break;
        }
        return std::nullopt;
    }

    // The reader expands entities the document type declares, or drops them, without a
    // word: a reference to one in the markup just read (a tag's attributes, a text).
    std::optional<Fault> useOfDeclaredEntity() const
    {
        if (m_declaredEntities.isEmpty()) return std::nullopt;
        const QStringView read = QStringView(text()).sliced(m_afterLastToken, m_reader.characterOffset() - m_afterLastToken);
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
            if (const auto arguments = saidByReader(known.message, message)) return knownFault(known, *arguments, at);
        }
        // At the end of the text the reader stopped on no character of its own.
        const bool premature = saidByReader("Premature end of document.", message).has_value();
        if (const auto open = XmlMarkupPlace::openAt(text(), premature ? text().size() + 1 : at))
            return fault(open->text, open->position);
        if (premature)
            return fault(m_rootSeen ? QStringLiteral("документ не завершён: не закрыт элемент")
                                    : QStringLiteral("нет корневого элемента"),
                         at);
        if (!m_rootSeen) return outsideRoot(nextMarkup());
        return fault(QStringLiteral("ошибка разметки XML"), at);
    }

    Fault knownFault(const KnownFault& known, const QStringList& arguments, qsizetype at) const
    {
        if (known.spot == Spot::Declaration) return declarationFault(known, arguments);
        const qsizetype position = spotOf(known.spot, at);
        QString reason = QString::fromUtf8(known.reason);
        if (known.named == Named::Argument) reason = reason.arg(arguments.value(0));
        if (known.named == Named::Reference) reason = reason.arg(referenceAt(position));
        return fault(reason, position);
    }

    // A fault of the declaration, which stands at the start; one written in capitals is
    // no declaration but a reserved name.
    Fault declarationFault(const KnownFault& known, const QStringList& arguments) const
    {
        const qsizetype at = m_reader.characterOffset();
        const qsizetype declaration = text().lastIndexOf(QStringLiteral("<?xml"), at - 1, Qt::CaseInsensitive);
        const QString target = text().mid(declaration + 2, 3);
        QString reason = QString::fromUtf8(known.reason);
        if (known.named == Named::Argument) reason = reason.arg(arguments.value(0));
        if (declaration >= 0 && target != u"xml")
            reason = QStringLiteral("имя «%1» зарезервировано: объявление XML пишется строчными буквами").arg(target);
        return fault(reason, qMax<qsizetype>(0, declaration));
    }

    // The reference written at position: up to its ";", or its first character.
    QString referenceAt(qsizetype position) const
    {
        const qsizetype semicolon = text().indexOf(u';', position);
        return semicolon < 0 ? text().mid(position, 1) : text().mid(position, semicolon - position + 1);
    }

    qsizetype spotOf(Spot spot, qsizetype at) const
    {
        switch (spot) {
        case Spot::Ampersand: return text().lastIndexOf(u'&', at - 1);
        case Spot::ThreeBefore: return at - 3;
        case Spot::EndTagName: return text().lastIndexOf(QStringLiteral("</"), at - 1) + 2;
        case Spot::StartTag: return text().lastIndexOf(u'<', at - 1);
        case Spot::Declaration:
        case Spot::End: return at;
        }
        return at;
    }

    // The first character after the last token read (or after the declaration) that is
    // not a blank.
    qsizetype nextMarkup() const
    {
        qsizetype position = qMax(m_afterLastToken, afterDeclaration());
        while (position < text().size() && isBlank(text().at(position).toLatin1())) ++position;
        return position;
    }

    // Where the declaration at the start of the text ends; 0 without one.
    qsizetype afterDeclaration() const
    {
        if (!text().startsWith(QStringLiteral("<?xml")) || text().size() < 6 || !text().at(5).isSpace()) return 0;
        const qsizetype end = text().indexOf(QStringLiteral("?>"));
        return end < 0 ? 0 : end + 2;
    }

    // Before or after the root element: another element, a misplaced declaration or text.
    Fault outsideRoot(qsizetype position) const
    {
        const QStringView rest = QStringView(text()).sliced(position);
        if (rest.startsWith(u"<?xml")) return fault(QStringLiteral("объявление XML не в начале документа"), position);
        if (rest.startsWith(u"<!DOCTYPE")) return fault(QStringLiteral("объявление типа документа не на месте"), position);
        const bool element = rest.size() > 1 && rest.front() == u'<' && (rest.at(1).isLetter() || rest.at(1) == u'_');
        if (element && m_rootSeen) return fault(QStringLiteral("второй корневой элемент"), position);
        return fault(QStringLiteral("текст вне корневого элемента"), position);
    }

    // The fault at a character position, with the position in UTF-8 bytes.
    Fault fault(const QString& reason, qsizetype position) const
    {
        const qsizetype characters = qBound<qsizetype>(0, position, text().size());
        return {reason, QStringView(text()).left(characters).toUtf8().size()};
    }

    // The reader stopped at the end of the parts given so far.
    bool waitsForMore() const { return m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError; }

    // False when the whole text was given. Each part ends after a ">": the reader misses
    // a "]]>" that parts split.
    bool giveNextPart()
    {
        if (m_given >= m_utf8.size()) return false;
        const qsizetype close = m_utf8.indexOf('>', qMin(m_given + kPart, m_utf8.size()) - 1);
        const qsizetype end = close < 0 ? m_utf8.size() : close + 1;
        m_reader.addData(QByteArray(m_utf8.data() + m_given, end - m_given));
        m_given = end;
        return true;
    }

    const QString& text() const
    {
        if (!m_text) m_text = QString::fromUtf8(m_utf8);
        return *m_text;
    }

    static constexpr qsizetype kPart = 64 * 1024;
    QByteArrayView m_utf8;
    qsizetype m_given = 0;
    mutable std::optional<QString> m_text;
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
