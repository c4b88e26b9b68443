#include "formats/in4/In4TextSink.h"

#include <QDir>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"
#include "platform/text/VbNumber.h"

namespace {

// What a streaming sink writes at a time: large enough for few calls, small enough to
// stay in the processor's cache. It starts small, the whole of a small file (a writer of
// thousands of one-parcel files would otherwise clear a large block for each), and doubles
// at each block written.
constexpr std::size_t kBlockSize = std::size_t(1) << 18;
constexpr std::size_t kFirstBlockSize = std::size_t(1) << 14;

// A power of two of remembered numbers: room for the distinct coordinates of a quarter
// while staying in the processor's cache. It starts small, as the block does, and grows
// (starting afresh) once half of it is taken.
constexpr int kFormattedNumbersLog2 = 13;
constexpr int kFirstFormattedNumbersLog2 = 7;
// Spreads the bits of a value (whose low bits are mostly zero) over the top bits.
constexpr quint64 kBitsMixer = 0x9E3779B97F4A7C15ull;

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

In4TextSink::In4TextSink(AtomicFile& file)
    : m_file(&file)
    , m_buffer(kFirstBlockSize)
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
        if (m_buffer.size() < kBlockSize) m_buffer.resize(std::min(2 * m_buffer.size(), kBlockSize));
    }
    if (m_used + size > m_buffer.size()) m_buffer.resize(std::max({kBlockSize, 2 * m_buffer.size(), m_used + size}));
    return m_buffer.data() + m_used;
}

void In4TextSink::put(QStringView text)
{
    char* const start = room(std::size_t(text.size()));
    m_used += std::size_t(Cp1251::encodeTo(text, start) - start);
}

void In4TextSink::put(int number)
{
    constexpr std::size_t kLongest = 11;
    char* const start = room(kLongest);
    m_used += std::size_t(std::to_chars(start, start + kLongest, number).ptr - start);
}

void In4TextSink::rememberFormatsOf(const QString& mask)
{
    if (!m_formatted.empty() && mask == m_formattedMask) return;
    rememberAfresh(kFirstFormattedNumbersLog2);
    m_formattedMask = mask;
}

void In4TextSink::rememberAfresh(int log2)
{
    m_formattedLog2 = log2;
    m_formatted.assign(std::size_t(1) << log2, FormattedNumber{});
    m_formattedTaken = 0;
}

void In4TextSink::putFormatted(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (2 * m_formattedTaken > m_formatted.size() && m_formattedLog2 < kFormattedNumbersLog2)
        rememberAfresh(std::min(m_formattedLog2 + 3, kFormattedNumbersLog2));
    FormattedNumber& slot = m_formatted[(bits * kBitsMixer) >> (64 - m_formattedLog2)];
    if (slot.length == 0 || slot.bits != bits) {
        const QString text = VbNumber::Format(value, m_formattedMask);
        if (text.size() > qsizetype(sizeof slot.text)) {
            put(QStringView(text));
            return;
        }
        if (slot.length == 0) ++m_formattedTaken;
        slot.bits = bits;
        slot.length = quint8(text.size());
        std::transform(text.cbegin(), text.cend(), slot.text, [](QChar c) { return char(c.unicode()); });
    }
    put(std::string_view(slot.text, slot.length));
}

void In4TextSink::point(int position, const In4Line::Point& point, const QString& mask, bool last)
{
    const auto item = [&](std::string_view label, double value) {
        put(label);
        putFormatted(value);
    };
    rememberFormatsOf(mask);
    put(std::string_view("N="));
    put(position);
    put(std::string_view(",NP=\""));
    put(QStringView(point.key));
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

QString In4TextSink::text() const
{
    return Cp1251::decode(QByteArrayView(m_buffer.data(), qsizetype(m_used)));
}

QString In4TextSink::finish()
{
    if (m_file->write(m_buffer.data(), qint64(m_used)) && m_file->commit()) return {};
    return failureOf(*m_file);
}
