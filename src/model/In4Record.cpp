#include "model/In4Record.h"

#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "model/ModelError.h"
#include "platform/text/Cp1251.h"
#include "platform/text/VbNumber.h"
#include "platform/xml/XmlOps.h"

namespace In4Record {

namespace {
const QString kEmptyPart = QStringLiteral("-");

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// "1.3.2004" -> "01.03.2004": a dotted date whose day or month lacks its leading zero.
QString completeDottedDate(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})?\s*$)"));
    const auto match = dotted.match(text);
    if (!match.hasMatch()) return text;
    return match.captured(1).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.')
           + match.captured(2).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + match.captured(3);
}

QString withoutDots(const QString& text)
{
    return QString(text).remove(QLatin1Char('.'));
}

QString placeDots(const QString& digits)
{
    return digits.left(2) + QLatin1Char('.') + digits.mid(2, 2) + QLatin1Char('.') + digits.mid(4);
}

// The part in place: the setters of every record of every line read come through here.
const QString* partAt(const PartList& parts, int index)
{
    return index >= 0 && index < parts.size() ? &parts.at(index) : nullptr;
}

// The log the rule tells of what it changes on this thread: the IN4 writer builds each
// record inside a log of its own, so the thread's innermost one stands for the record.
thread_local AlterationLog* t_innermostLog = nullptr;

constexpr QChar kLowComma = u'\u201A';
constexpr QChar kBrokenBar = u'\u00A6';
constexpr QChar kEnDash = u'\u2013';

// A control character: those below the blank, DEL and those after it up to U+009F (one of
// which, U+0098, the code page even has a byte for).
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Whether the record carries the character as it is: one the code page holds, and no
// control character but a line break (the separators' step makes it a blank).
bool codePageHolds(char32_t c)
{
    if (isControl(c)) return c == u'\r' || c == u'\n';
    return Cp1251::holds(c);
}

// Most texts hold only what the code page holds, and skip its step.
bool needsCodePageStep(const QString& text)
{
    return !std::all_of(text.begin(), text.end(), [](QChar c) { return codePageHolds(c.unicode()); });
}

void addCharacter(QString& characters, char32_t c)
{
    const QString character = QString::fromUcs4(&c, 1);
    if (!characters.contains(character)) characters += character;
}

// Each character the record cannot carry as it is becomes its codePageForm. A letter
// and a separate mark of it (as some systems type "й" and "ї") are first made the one
// letter the code page holds.
QString withCodePageCarried(const QString& text, Alteration& made)
{
    QString written;
    written.reserve(text.size());
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (codePageHolds(c)) {
            written += QChar(char16_t(c));
            continue;
        }
        written += codePageForm(c);
        made.changes |= CodePageReplaced;
        addCharacter(made.characters, c);
    }
    return written;
}

// Whether the text holds anything the rule changes but a lone dash: most texts do not,
// and are carried as they are.
bool needsCarrying(const QString& text, Separators separators)
{
    return std::any_of(text.begin(), text.end(), [separators](QChar c) {
        return c == u'"' || c == u'\r' || c == u'\n' || (c == u',' && (separators & Comma))
               || (c == u'|' && (separators & Bar));
    });
}

QString withSeparatorsReplaced(const QString& text, Separators separators, Changes& made)
{
    QString written;
    written.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            written += u' ';
            made |= LineBreakReplaced;
        } else if (c == u'"') {
            while ((separators & EscapedQuote) && written.endsWith(u'\\')) {
                written.chop(1);
                made |= BackslashLeftOut;
            }
            written += QStringLiteral("\\\"");
        } else if (c == u',' && (separators & Comma)) {
            written += kLowComma;
            made |= CommaReplaced;
        } else if (c == u'|' && (separators & Bar)) {
            written += kBrokenBar;
            made |= BarReplaced;
        } else {
            written += c;
        }
    }
    return written;
}

// Where the piece is "-" between blanks, which the reader takes for an empty part, the
// place of its dash; -1 otherwise.
qsizetype loneDashIn(QStringView piece)
{
    qsizetype at = 0;
    while (at < piece.size() && piece[at] == u' ') ++at;
    const qsizetype dash = at;
    if (at == piece.size() || piece[at] != u'-') return -1;
    while (++at < piece.size())
        if (piece[at] != u' ') return -1;
    return dash;
}

// A piece between the commas (the whole text when its commas were replaced) that the
// reader would take for an empty part gets the dash "–" in place of its "-".
void replaceLoneDashes(QString& text, Changes& made)
{
    if (!text.contains(u'-')) return;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u',', start);
        if (end < 0) end = text.size();
        if (const qsizetype dash = loneDashIn(QStringView(text).sliced(start, end - start)); dash >= 0) {
            text[start + dash] = kEnDash;
            made |= DashReplaced;
        }
        start = end + 1;
    }
}

// Most texts are printable ASCII without a character the rule looks at: they are carried as
// they are, without a look at each character's place in the code page.
bool carriedAsItIs(const QString& text, Separators separators)
{
    return std::all_of(text.begin(), text.end(), [separators](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && u < 0x7F && u != u'"' && !(u == u',' && (separators & Comma))
               && !(u == u'|' && (separators & Bar)) && !(u == u'-' && (separators & Dash));
    });
}

// The part carried, its changes noted for the record being built.
QString carriedPart(const QString& part, Separators separators, int number)
{
    Alteration made{number};
    QString written = carried(part, separators, &made);
    if (made.changes) AlterationLog::note(made);
    return written;
}

// The parts joined by ",", "-" for an empty one, each carried with its separators; the
// empty text when all are empty.
template <class SeparatorsOf>
QString joinCarried(const QStringList& parts, const SeparatorsOf& separatorsOf)
{
    if (std::all_of(parts.begin(), parts.end(), [](const QString& p) { return p.isEmpty(); })) return {};
    QString joined;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += u',';
        joined += parts.at(i).isEmpty() ? kEmptyPart : carriedPart(parts.at(i), separatorsOf(i), int(i) + 1);
    }
    return joined;
}

// Places the dots when the date has one of the digit counts; any other text stays.
QString dotsForDigitCounts(QString& member, std::initializer_list<qsizetype> counts)
{
    if (member.isEmpty()) return member;
    const QString digits = withoutDots(completeDottedDate(member));
    if (allDigits(digits) && std::find(counts.begin(), counts.end(), digits.size()) != counts.end())
        member = placeDots(digits);
    return member;
}
}  // namespace

std::optional<QString> part(const PartList& parts, int index)
{
    const QString* value = partAt(parts, index);
    return value ? std::optional<QString>(*value) : std::nullopt;
}

void setText(const PartList& parts, int index, QString& member)
{
    if (const QString* value = partAt(parts, index)) member = *value;
}

void setTrimmed(const PartList& parts, int index, QString& member)
{
    if (const QString* value = partAt(parts, index)) member = value->trimmed();
}

void setNumber(const PartList& parts, int index, double& member)
{
    if (const QString* value = partAt(parts, index)) member = VbNumber::Val(*value);
}

void setInt16(const PartList& parts, int index, qint16& member)
{
    const QString* value = partAt(parts, index);
    if (!value) return;
    const qint64 number = VbNumber::CInt(VbNumber::Val(*value));
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw ModelError::invalidValue(*value, QStringLiteral("число вне пределов от -32768 до 32767"));
    member = static_cast<qint16>(number);
}

void Alteration::add(const Alteration& other)
{
    changes |= other.changes;
    for (const char32_t c : other.characters.toUcs4()) addCharacter(characters, c);
}

QString codePageForm(char32_t c)
{
    if (c == u'\t') return QStringLiteral(" ");
    if (isControl(c)) return QStringLiteral("?");
    return Cp1251::lookAlike(c);
}

// The code page first: a look-alike may be a separator ("," of a wide comma), which the
// separators' step then replaces in turn.
QString carried(const QString& text, Separators separators, Alteration* made)
{
    if (carriedAsItIs(text, separators)) {
        if (made) *made = Alteration{made->part};
        return text;
    }
    Alteration noted;
    QString written = needsCodePageStep(text) ? withCodePageCarried(text, noted) : text;
    if (needsCarrying(written, separators)) written = withSeparatorsReplaced(written, separators, noted.changes);
    if (separators & Dash) replaceLoneDashes(written, noted.changes);
    if (made) {
        made->changes = noted.changes;
        made->characters = noted.characters;
    }
    return written;
}

QString carriedBeforeQuote(const QString& text, Separators separators, Alteration* made)
{
    QString written = carried(text, separators, made);
    if (!(separators & EscapedQuote) || !written.endsWith(u'\\')) return written;
    while (written.endsWith(u'\\')) written.chop(1);
    if (made) made->changes |= BackslashLeftOut;
    return written;
}

QString joinParts(const QStringList& parts, Separators separators)
{
    return joinCarried(parts, [separators](qsizetype) { return separators; });
}

QString joinParts(const QStringList& parts, std::initializer_list<Separators> separatorsOfEach)
{
    return joinCarried(parts, [separatorsOfEach](qsizetype i) {
        return i < qsizetype(separatorsOfEach.size()) ? separatorsOfEach.begin()[i] : kPart;
    });
}

QString textRecord(const QString& text, Separators separators)
{
    return carriedPart(text, separators, 1);
}

AlterationLog::AlterationLog()
    : m_outer(t_innermostLog)
{
    t_innermostLog = this;
}

AlterationLog::~AlterationLog()
{
    t_innermostLog = m_outer;
}

void AlterationLog::note(const Alteration& alteration)
{
    if (t_innermostLog) t_innermostLog->m_alterations.push_back(alteration);
}

QString unescapeQuotes(const QString& text)
{
    return QString(text).replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

QString formatNumber(double value, const QString& mask)
{
    return VbNumber::Format(value, mask);
}

QString area(double value)
{
    return formatNumber(value, QStringLiteral("0.0000"));
}

QString length(double value)
{
    return formatNumber(value, QStringLiteral("0.00"));
}

QString areaError(double value)
{
    return formatNumber(value, QStringLiteral("0.00########"));
}

QString normalizeDate(QString& member)
{
    return dotsForDigitCounts(member, {4, 6, 8});
}

QString normalizeShortOrFullDate(QString& member)
{
    return dotsForDigitCounts(member, {6, 8});
}

QString normalizeDateOfLength(QString& member, int digits)
{
    if (member.isEmpty()) return member;
    const QString bare = withoutDots(completeDottedDate(member));
    member = allDigits(bare) && bare.size() == digits ? placeDots(bare) : bare;
    return member;
}

void writeXml(XmlElem info, const QString& path, const QString& value)
{
    if (!info) return;
    try {
        if (const XmlElem target = XmlOps::selectSingle(info, path)) XmlOps::setText(target, value);
    } catch (...) {
        // The record's text is what matters; its XML copy is best effort.
    }
}

void writeXmlKeepingBlanks(XmlElem info, const QString& path, const QString& value)
{
    const XmlElem target = info ? XmlOps::selectSingle(info, path) : XmlElem();
    if (target && XmlOps::text(target).trimmed() != value.trimmed()) XmlOps::setText(target, value);
}

}  // namespace In4Record
