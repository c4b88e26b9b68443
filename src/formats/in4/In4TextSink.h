#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <concepts>
#include <cstring>
#include <string_view>
#include <utility>

#include "formats/in4/In4ChangedValues.h"
#include "formats/in4/In4EmptyForms.h"
#include "formats/in4/In4Line.h"
#include "formats/in4/In4NumberTexts.h"
#include "model/In4Record.h"

class AtomicFile;

// Collects the lines of an IN4 file in the form the format fixes (every line ended by
// CR LF, the last one too) as the file's Windows-1251 bytes, without a byte-order mark:
// each piece is encoded as it comes, a character the code page lacks as its look-alike
// (Cp1251::lookAlike; the records' texts have had theirs replaced, and named, already).
// Record lines take care of the quoting form and of the empty forms; the values
// themselves arrive escaped by the records that give them.
//
// The bytes are kept in memory, or streamed into a file a block at a time, so that a
// large project's text is never held whole.
class In4TextSink {
public:
    // Keeps the bytes for text() and bytes(). numbers: the texts of numbers a writer keeps
    // for all it writes (none: the sink's own).
    explicit In4TextSink(In4NumberTexts* numbers = nullptr);
    // Opens the file and writes the bytes into it as they come; finish() puts it in place.
    // Should the file not open, the lines go nowhere and finish() tells why.
    explicit In4TextSink(AtomicFile& file, In4NumberTexts* numbers = nullptr);
    In4TextSink(const In4TextSink&) = delete;
    In4TextSink& operator=(const In4TextSink&) = delete;

    void line(const QString& text);

    // "## organisation # dd.mm.yyyy #": the organisation's double quotes escaped and its
    // line breaks made blanks, so that the header stays one line (no reader reads it back:
    // the organisation travels in TD).
    void executorLine(const QString& organisation, const QDate& date);
    // "#### dd.mm.yyyy ##Файл создан программой <Сартол x.y.z>#".
    void creatorLine(const QDate& date, const QString& versionText);

    // Names the object whose records follow, as the save's warning names it
    // ("участок 0001"); a parcel record names its parcel, owner and document.
    void name(In4EmptyForms::Holder holder, const QString& object) { m_objects[std::size_t(holder)] = object; }

    // The record's line for the value, or its empty form when the value is empty.
    void record(const In4EmptyForms::Record& record, const QString& value);
    // The same for the value a getter gives, noting what the rule changed in it as the
    // holder's (the record's own unless given: a file of one document carries the
    // document's basis in the owner's record).
    template <std::invocable Getter>
    void record(const In4EmptyForms::Record& record, Getter&& getter)
    {
        this->record(record, record.holder, std::forward<Getter>(getter));
    }
    template <std::invocable Getter>
    void record(const In4EmptyForms::Record& record, In4EmptyForms::Holder holder, Getter&& getter)
    {
        In4Record::AlterationLog log;
        this->record(record, QString(getter()));
        noteChanged(holder, record.code, record.partCount(), log);
    }
    // CODE="value" for the value a getter gives, whatever it is, noting what the rule
    // changed in it; the record is one text of the holder.
    template <std::invocable Getter>
    void quoted(QLatin1StringView code, In4EmptyForms::Holder holder, Getter&& getter)
    {
        In4Record::AlterationLog log;
        quoted(code, QString(getter()));
        noteChanged(holder, std::string_view(code.data(), std::size_t(code.size())), 1, log);
    }
    // CODE="value", whatever the value.
    void quoted(QLatin1StringView code, const QString& value);
    // CODE=value, whatever the value.
    void number(QLatin1StringView code, const QString& value);

    // What the records' rule changed in the values written so far.
    const In4ChangedValues& changedValues() const { return m_changed; }

    // One point line of a contour: position (from 1), pool key, then X, Y, MX and MY, or
    // for a point with a height X, Y, H, MX, MY and MH; every number in the coordinate
    // mask ("0.00", "0.000") with "."; every line of a contour but its last ends with ",".
    // The key is a text like any other (a catalogue's point name may hold a comma, a quote
    // or a letter the code page lacks): it is written as its point line carries it
    // (In4PointNumberRule::carried), and what the rule changed is noted as the holder's, the
    // contour's object.
    void point(In4EmptyForms::Holder holder, int position, const In4Line::Point& point, const QString& mask,
               bool last);

    // The bytes kept, and read back as text: a character the code page lacks reads as the
    // look-alike written for it.
    QByteArray bytes() const { return QByteArray(m_buffer.data(), qsizetype(m_used)); }
    QString text() const;

    // For a sink streaming into a file: the last block written and the file committed
    // (the helper's backup made). Empty on success, else the reason with the file name; an
    // old file is replaced only by a complete new one.
    QString finish();

private:
    // Room for size more bytes at the end; a streaming sink writes its block out first.
    char* room(std::size_t size) { return m_used + size <= capacity() ? m_buffer.data() + m_used : makeRoom(size); }
    std::size_t capacity() const { return std::size_t(m_buffer.size()); }
    char* makeRoom(std::size_t size);
    void put(std::string_view ascii)
    {
        std::memcpy(room(ascii.size()), ascii.data(), ascii.size());
        m_used += ascii.size();
    }
    void put(char ascii)
    {
        *room(1) = ascii;
        ++m_used;
    }
    void put(QStringView text);
    void put(int number);
    void lineEnd() { put(std::string_view("\r\n")); }
    void recordLine(QLatin1StringView code, const QString& value, std::string_view quote);
    void pointKey(In4EmptyForms::Holder holder, const QString& key);
    void noteChanged(In4EmptyForms::Holder holder, std::string_view code, int partCount,
                     const In4Record::AlterationLog& log);

    AtomicFile* m_file = nullptr;
    // Its bytes are not cleared beforehand: a writer of thousands of small files would clear
    // a block for each.
    QByteArray m_buffer;
    std::size_t m_used = 0;
    In4NumberTexts m_ownNumbers;
    In4NumberTexts* m_numbers = &m_ownNumbers;
    std::array<QString, In4EmptyForms::kHolders> m_objects;
    In4ChangedValues m_changed;
};
