#include "formats/in4/In4TextSink.h"

#include <QDir>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "formats/in4/In4PointNumberRule.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"

namespace {

// What a streaming sink writes at a time: large enough for few calls, small enough to
// stay in the processor's cache. It starts small, the whole of a small file (a writer of
// thousands of one-parcel files would otherwise clear a large block for each), and doubles
// at each block written.
constexpr std::size_t kBlockSize = std::size_t(1) << 18;
constexpr std::size_t kFirstBlockSize = std::size_t(1) << 14;

// "dd.MM.yyyy": written digit by digit, as the locale's formatting costs a writer of
// thousands of files more than the rest of the header.
QString headerDate(const QDate& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999) return date.toString(QStringLiteral("dd.MM.yyyy"));
    char text[] = "dd.MM.yyyy";
    const auto digits = [&text](int at, int width, int value) {
        for (int i = at + width - 1; i >= at; --i, value /= 10) text[i] = char('0' + value % 10);
    };
    digits(0, 2, day);
    digits(3, 2, month);
    digits(6, 4, year);
    return QString::fromLatin1(text, sizeof text - 1);
}

QString failureOf(const AtomicFile& file)
{
    return QStringLiteral("Ошибка записи файла %1: %2").arg(QDir::toNativeSeparators(file.target()), file.errorString());
}

}  // namespace

In4TextSink::In4TextSink(In4NumberTexts* numbers) : m_numbers(numbers ? numbers : &m_ownNumbers) {}

In4TextSink::In4TextSink(AtomicFile& file, In4NumberTexts* numbers)
    : m_file(&file)
    , m_buffer(qsizetype(kFirstBlockSize), Qt::Uninitialized)
    , m_numbers(numbers ? numbers : &m_ownNumbers)
{
    m_file->open();
}

void In4TextSink::line(const QString& text)
{
    put(QStringView(text));
    lineEnd();
}

void In4TextSink::executorLine(const QString& organisation, const QDate& date)
{
    const QString carried = In4Record::carried(organisation, 0);
    line(QStringLiteral("## ") + carried + QStringLiteral(" # ") + headerDate(date) + QStringLiteral(" #"));
}

void In4TextSink::creatorLine(const QDate& date, const QString& versionText)
{
    put(std::string_view("#### "));
    put(QStringView(headerDate(date)));
    put(QStringView(u" ##Файл создан программой <Сартол "));
    put(QStringView(versionText));
    put(std::string_view(">#"));
    lineEnd();
}

void In4TextSink::record(const In4EmptyForms::Record& record, const QString& value)
{
    if (value.isEmpty()) {
        put(record.emptyLine);
        lineEnd();
        return;
    }
    const QLatin1StringView code(record.code.data(), qsizetype(record.code.size()));
    if (record.form == In4EmptyForms::Form::Quoted)
        quoted(code, value);
    else
        number(code, value);
}

void In4TextSink::quoted(QLatin1StringView code, const QString& value)
{
    recordLine(code, value, "\"");
}

void In4TextSink::number(QLatin1StringView code, const QString& value)
{
    recordLine(code, value, {});
}

void In4TextSink::recordLine(QLatin1StringView code, const QString& value, std::string_view quote)
{
    put(std::string_view(code.data(), size_t(code.size())));
    put('=');
    put(quote);
    put(QStringView(value));
    put(quote);
    put(',');
    lineEnd();
}

void In4TextSink::noteChanged(In4EmptyForms::Holder holder, std::string_view code, int partCount,
                              const In4Record::AlterationLog& log)
{
    if (!log.alterations().empty()) m_changed.add(m_objects[std::size_t(holder)], code, partCount, log.alterations());
}

// A failed write is remembered by the file, which drops the rest and fails its commit.
char* In4TextSink::makeRoom(std::size_t size)
{
    if (m_file) {
        m_file->write(m_buffer.data(), qint64(m_used));
        m_used = 0;
        if (capacity() < kBlockSize) m_buffer.resize(qsizetype(std::min(2 * capacity(), kBlockSize)));
    }
    if (m_used + size > capacity()) m_buffer.resize(qsizetype(std::max({kBlockSize, 2 * capacity(), m_used + size})));
    return m_buffer.data() + m_used;
}

void In4TextSink::put(QStringView text)
{
    char* const start = room(std::size_t(text.size() * Cp1251::kMostBytesPerCharacter));
    m_used += std::size_t(Cp1251::encodeTo(text, start) - start);
}

void In4TextSink::put(int number)
{
    constexpr std::size_t kLongest = 11;
    char* const start = room(kLongest);
    m_used += std::size_t(std::to_chars(start, start + kLongest, number).ptr - start);
}

void In4TextSink::point(In4EmptyForms::Holder holder, int position, const In4Line::Point& point, const QString& mask,
                        bool last)
{
    const auto item = [&](std::string_view label, double value) {
        put(label);
        put(m_numbers->of(value));
    };
    m_numbers->useMask(mask);
    put(std::string_view("N="));
    put(position);
    put(std::string_view(",NP=\""));
    pointKey(holder, point.key);
    put('"');
    item(",X=", point.north);
    item(",Y=", point.east);
    if (point.hasHeight()) item(",H=", point.height);
    item(",MX=", point.northAccuracy);
    item(",MY=", point.eastAccuracy);
    if (point.hasHeight()) item(",MH=", point.heightAccuracy);
    if (!last) put(',');
    lineEnd();
}

// The reader cuts a point line at every "," and takes a backslash and a quote for the
// quote, the closing quote after the key too: a backslash at its end is left out (and
// named) like one before a quote inside it, and the quote is then the line's own. The
// numbers were decided on this same form (In4PointNumbers).
void In4TextSink::pointKey(In4EmptyForms::Holder holder, const QString& key)
{
    constexpr std::string_view kCode("NP");
    In4Record::Alteration made{1};
    put(In4PointNumberRule::carried(key, &made));
    if (made.changes) m_changed.add(m_objects[std::size_t(holder)], kCode, 1, {made});
}

QString In4TextSink::text() const
{
    return Cp1251::decode(QByteArrayView(m_buffer.data(), qsizetype(m_used)));
}

QString In4TextSink::finish()
{
    if (m_file->write(m_buffer.data(), qint64(m_used)) && m_file->commit()) return {};
    return failureOf(*m_file);
}
