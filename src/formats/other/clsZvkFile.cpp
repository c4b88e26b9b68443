/*
 * Writes and reads the coordinate-catalogue text. SaveFile checks the held values with refusal,
 * builds the text with fileText, and writes it as Windows-1251 only when the text survives that
 * encoding. OpenFile decodes the whole file as Windows-1251 and hands it to CatalogueParser. The
 * parser takes lines from a LineReader in a fixed order: signature, title, comment, count, points,
 * then nothing. Coordinates are written with std::to_chars and read with std::from_chars in fixed
 * notation, so a written value reads back to the same double. A failed read clears every value, so
 * the lists never hold part of a file.
 */
#include "formats/other/clsZvkFile.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"

namespace {

const QString kSignature = QStringLiteral("SARTOL-ZVK");
constexpr int kVersion = 1;
// Every written line ends in CR LF, the last point's line included; CR LF, LF or CR alone is
// accepted on reading.
const QString kCrLf = QStringLiteral("\r\n");

// The shortest fixed-point text that reads back to the same double ("-0" keeps its sign).
void appendNumber(QString& out, double value)
{
    // 400 characters hold any finite double in fixed notation: the largest has 309 integer digits,
    // and the smallest subnormal needs under 330 characters.
    std::array<char, 400> buffer;
    // Example: 0.1 becomes "0.1" and 1e20 becomes "100000000000000000000"; no exponent is ever
    // written, which readNumber relies on.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    out += QLatin1StringView(buffer.data(), written.ptr - buffer.data());
}

// A number as the format writes it: digits, "." and a leading "-"; nothing else.
bool readNumber(QStringView text, double& value)
{
    std::array<char, 400> buffer;
    // Text longer than the buffer could not come from appendNumber and would not fit, so it is
    // refused.
    if (text.isEmpty() || text.size() > qsizetype(buffer.size())) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Blanks, "+", "," and exponents are refused, so "1e3" and " 12.5" fail while "-12.5"
        // passes.
        if (!(c == u'-' || c == u'.' || (c >= u'0' && c <= u'9'))) return false;
        buffer[std::size_t(i)] = char(c);
    }
    const char* end = buffer.data() + text.size();
    const auto parsed = std::from_chars(buffer.data(), end, value, std::chars_format::fixed);
    // The whole text must be consumed: for "1.2.3", parsing stops after "1.2", so it fails, and
    // "-" alone fails with an error.
    return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(value);
}

// A piece of a file as a refusal quotes it: a line that is not what it should be may be
// the whole of a file that is not a catalogue.
QString quoted(QStringView text)
{
    constexpr qsizetype Longest = 20;
    // Example: a 25-character line gives its first 20 characters followed by "…".
    return text.size() <= Longest ? text.toString() : text.first(Longest).toString() + u'…';
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool hasCp1251Form(const QString& text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // Text that changes on a round trip through Windows-1251 has characters that encoding lacks
    // and would read back differently; ASCII text skips the conversion.
    return ascii || Cp1251::decode(Cp1251::encode(text)) == text;
}

QString writeRefused(const QString& path, const QString& reason)
{
    return QStringLiteral("Файл %1 не записан: %2").arg(path, reason);
}

// The lines of a catalogue text; CR LF, LF and CR alone each end a line (a file saved by an
// old Macintosh editor has CR alone). Empty lines at the end are not counted.
class LineReader {
public:
    explicit LineReader(QStringView text) : m_lines(splitLines(text))
    {
        while (!m_lines.isEmpty() && m_lines.last().isEmpty()) m_lines.removeLast();
    }

    bool atEnd() const { return m_next >= m_lines.size(); }
    // The next line without its line end; the empty text past the end.
    QStringView next() { return atEnd() ? QStringView() : m_lines[m_next++]; }
    // 1-based number of the line next() gave last.
    qsizetype number() const { return m_next; }

private:
    static QList<QStringView> splitLines(QStringView text)
    {
        QList<QStringView> lines;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\r' && text[i] != u'\n') continue;
            lines.append(text.sliced(start, i - start));
            // CR followed by LF is consumed as one line end: "a\r\nb\rc\n" gives "a", "b", "c" and
            // a last empty piece.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
        // The text after the last line end is always appended, empty when the text ends in one;
        // the constructor then drops it.
        lines.append(text.sliced(start));
        return lines;
    }

    QList<QStringView> m_lines;
    // After next() this equals the 1-based number of the line just given; past the end it stays at
    // the line count.
    qsizetype m_next = 0;
};

// Reads the whole text into the lists; the error names the file and the line.
class CatalogueParser {
public:
    // Holds path by reference, so the parser must not outlive that string; in OpenFile it lives
    // for one expression only.
    CatalogueParser(const QString& path, QStringView text) : m_path(path), m_lines(text) {}

    QString parse(QString& title, QString& comment, QStringList& names, QList<double>& x, QList<double>& y)
    {
        QString error = readSignature();
        if (!error.isEmpty()) return error;
        // Title and comment take any text. A missing line reads as empty, and the count check
        // below then fails.
        title = m_lines.next().toString();
        comment = m_lines.next().toString();
        qsizetype count = 0;
        if (!readCount(count)) return lineError(QStringLiteral("число точек должно быть целым неотрицательным"));
        names.reserve(count);
        x.reserve(count);
        y.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            // Running out of lines reports how many points were found: a count of 5 with 3 point
            // lines gives 5 and 3.
            if (m_lines.atEnd()) return countError(count, i);
            error = readPoint(names, x, y);
            if (!error.isEmpty()) return error;
        }
        return readEnd(count);
    }

private:
    QString readSignature()
    {
        const QStringView line = m_lines.next();
        if (!line.startsWith(kSignature + u' '))
            return QStringLiteral("Файл %1 не является каталогом координат: первая строка должна быть «%2 %3».")
                .arg(m_path, kSignature)
                .arg(kVersion);
        const QStringView version = line.mid(kSignature.size() + 1);
        if (version != QString::number(kVersion))
            return QStringLiteral("Файл %1: версия формата каталога «%2» не поддерживается.").arg(m_path, quoted(version));
        return {};
    }

    bool readCount(qsizetype& count)
    {
        const QStringView line = m_lines.next();
        bool ok = false;
        count = line.toLongLong(&ok);
        // The explicit checks refuse a leading "+" or blank, so only the form SaveFile writes
        // passes; a negative count fails as well.
        return ok && count >= 0 && !line.startsWith(u'+') && !line.startsWith(u' ');
    }

    QString readPoint(QStringList& names, QList<double>& x, QList<double>& y)
    {
        const QList<QStringView> fields = m_lines.next().split(u'\t');
        // An empty name passes, but a name holding a TAB makes more than three fields, which is
        // why refusal rejects such names.
        if (fields.size() != 3) return lineError(QStringLiteral("ожидается «имя<TAB>X<TAB>Y»"));
        double east = 0;
        double north = 0;
        if (!readNumber(fields[1], east) || !readNumber(fields[2], north))
            return lineError(QStringLiteral("координата должна быть числом с точкой как разделителем"));
        names.append(fields[0].toString());
        x.append(east);
        y.append(north);
        return {};
    }

    // Nothing but the empty lines at the end may follow the last point.
    QString readEnd(qsizetype count)
    {
        qsizetype extra = 0;
        for (; !m_lines.atEnd(); m_lines.next()) ++extra;
        // Extra lines are counted as though they were points: a count of 2 followed by one more
        // line reports 3.
        return extra == 0 ? QString() : countError(count, count + extra);
    }

    QString countError(qsizetype count, qsizetype found) const
    {
        return QStringLiteral("Файл %1: указано точек %2, а в файле их %3.").arg(m_path).arg(count).arg(found);
    }

    QString lineError(const QString& reason) const
    {
        return QStringLiteral("Файл %1, строка %2: %3.").arg(m_path).arg(m_lines.number()).arg(reason);
    }

    const QString& m_path;
    LineReader m_lines;
};

}  // namespace

clsZvkFile::Result clsZvkFile::SaveFile(const QString& path, bool syncToDisk) const
{
    // Refusals come first, so nothing is written for values that would not read back the same.
    QString reason = refusal();
    if (reason.isEmpty()) {
        const QString text = fileText();
        // The text writeWhole returns becomes the reason, empty meaning the file was written.
        reason = hasCp1251Form(text) ? AtomicFile::writeWhole(path, Cp1251::encode(text), syncToDisk)
                                     : QStringLiteral("в именах, заголовке или комментарии есть знаки вне кодировки Windows-1251");
    }
    return {reason.isEmpty() ? QString() : writeRefused(path, reason)};
}

QString clsZvkFile::refusal() const
{
    // Sizes are checked before the loop below indexes all three lists up to m_count.
    if (m_count != m_x.size() || m_count != m_y.size() || m_count != m_names.size())
        return QStringLiteral("число точек %1 не совпадает с длиной списков (X %2, Y %3, имена %4)")
            .arg(m_count)
            .arg(m_x.size())
            .arg(m_y.size())
            .arg(m_names.size());
    if (hasLineBreak(m_title) || hasLineBreak(m_comment))
        return QStringLiteral("заголовок и комментарий должны быть в одну строку");
    for (qsizetype i = 0; i < m_count; ++i) {
        if (m_names[i].contains(u'\t') || hasLineBreak(m_names[i]))
            return QStringLiteral("имя точки «%1» содержит табуляцию или перевод строки").arg(m_names[i]);
        // NaN and infinities have no fixed-point text that readNumber would accept.
        if (!std::isfinite(m_x[i]) || !std::isfinite(m_y[i]))
            return QStringLiteral("координаты точки «%1» не являются числами").arg(m_names[i]);
    }
    return {};
}

QString clsZvkFile::fileText() const
{
    // Header lines come in the order CatalogueParser reads them: signature with version, title,
    // comment, count.
    QString text = kSignature + u' ' + QString::number(kVersion) + kCrLf + m_title + kCrLf + m_comment + kCrLf +
                   QString::number(m_count) + kCrLf;
    // About 40 characters per point is an estimate that spares regrowth; a longer text still grows
    // as needed.
    text.reserve(text.size() + m_count * 40);
    for (qsizetype i = 0; i < m_count; ++i) {
        text += m_names[i] + u'\t';
        appendNumber(text, m_x[i]);
        text += u'\t';
        appendNumber(text, m_y[i]);
        text += kCrLf;
    }
    return text;
}

clsZvkFile::Result clsZvkFile::OpenFile(const QString& path)
{
    // Cleared first, so a file that cannot be opened also leaves every value empty.
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("Не удалось открыть файл %1: %2").arg(path, file.errorString())};
    // The parser works on views into this text, which stays alive for the whole parse.
    const QString text = Cp1251::decode(file.readAll());
    Result result{CatalogueParser(path, text).parse(m_title, m_comment, m_names, m_x, m_y)};
    // On failure the lists may hold the points read so far, so they are cleared; on success the
    // count comes from the lists.
    if (result.ok())
        m_count = m_x.size();
    else
        clear();
    return result;
}

void clsZvkFile::clear()
{
    m_count = 0;
    m_names.clear();
    m_x.clear();
    m_y.clear();
    m_comment.clear();
    m_title.clear();
}
