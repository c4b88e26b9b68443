/*
 * Reads a dBase table through shapelib handles, but takes field values from the raw bytes of each
 * record. InitDBF resets the reader, opens the table, checks the record count against the file
 * size and reads the field layout. Field names are decoded in the code page found beside the
 * table, and read again if an empty ".cpg" leads to a switch to UTF-8. InitDBF then loads record
 * 1. MoveFirst and MoveNext move a 1-based cursor and copy that record's bytes into m_record;
 * every getter reads only that copy. Discon drops the handle and all layout state, and InitDBF
 * calls it first, so one reader can be reopened on another table.
 */
#include "formats/other/cDBF.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <bit>

#include "formats/other/ShapelibFiles.h"

namespace {

constexpr int kDateLength = 8;
// Byte offset of the 32-bit record count in the dBase header.
constexpr int kCountOffset = 4;

// The stored name less its zero bytes and outer blanks.
QString fieldName(const DbfCodePage& codePage, const char* stored)
{
    // Zero bytes are dropped after decoding. Only blanks, not other white space, are trimmed
    // below.
    QString name = codePage.decode(QByteArrayView(stored)).remove(QChar(u'\0'));
    qsizetype first = 0;
    while (first < name.size() && name[first] == u' ') ++first;
    qsizetype last = name.size();
    while (last > first && name[last - 1] == u' ') --last;
    return name.mid(first, last - first);
}

// The record count as the header stores it, a signed number.
qint64 headerCount(const QString& path)
{
    QFile file(path);
    // Failing to open the file or to seek reads as a count of 0, as does a short read below.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kCountOffset)) return 0;
    const QByteArray bytes = file.read(4);
    return bytes.size() == 4 ? qFromLittleEndian<qint32>(bytes.constData()) : 0;
}

}  // namespace

// Owns the shapelib handle: destroying it, through the reset in Discon or the replacement in
// InitDBF, closes the file.
struct cDBF::Table {
    DBFHandle handle = nullptr;
    ~Table()
    {
        if (handle) DBFClose(handle);
    }
};

cDBF::cDBF() = default;
cDBF::~cDBF() = default;

bool cDBF::InitDBF(const QString& name)
{
    // Closing first and clearing the notices means a failed open keeps nothing of the previous
    // table.
    Discon();
    m_notices.clear();
    m_path = name;
    // A Table is made even when no file exists, so m_table is non-null with a null handle;
    // readRecord checks both.
    m_table = std::make_unique<Table>();
    // Only a regular file is handed to shapelib; a folder or a missing path stays unopened.
    if (QFileInfo(name).isFile()) m_table->handle = ShapelibFiles::openTable(name);
    const bool opened = m_table->handle != nullptr;
    if (opened) {
        m_codePage = DbfCodePage::besideTable(name);
        if (!m_codePage.unknownName().isEmpty())
            m_notices << QStringLiteral("Кодовая страница «%1» из файла .cpg не поддерживается: тексты таблицы %2 "
                                        "прочитаны в кодировке Windows-1251.")
                             .arg(m_codePage.unknownName(), QDir::toNativeSeparators(name));
        countRecords();
        readFields();
        // The names were decoded in the code page chosen so far, so settleEmptyCpg reads them
        // again if it switches.
        if (!m_codePage.emptyCpg().isEmpty()) settleEmptyCpg();
    }
    // Also runs after a failed open: with zero records, position 1 is already Eof and m_record
    // stays empty.
    MoveFirst();
    return opened;
}

// A table cut short, or a count written wrong, would otherwise make records that are not
// there (a count of -1 reads as two thousand million of them).
void cDBF::countRecords()
{
    const qint64 stated = headerCount(m_path);
    const qint64 recordLength = m_table->handle->nRecordLength;
    const qint64 data = QFileInfo(m_path).size() - m_table->handle->nHeaderLength;
    // Example: record length 100, header length 161 and file size 10161 give data 10000 and held
    // 100. A stated 120 becomes 100, a stated -1 becomes 100, and a stated 80 stays 80, with a
    // notice in all three cases.
    const qint64 held = recordLength > 0 && data > 0 ? data / recordLength : 0;
    const qint64 count = stated < 0 ? held : std::min(stated, held);
    // shapelib's own count caps the result as well; because that cap is an int, the cast cannot
    // overflow.
    m_recordCount = static_cast<int>(std::min<qint64>(count, DBFGetRecordCount(m_table->handle)));
    if (stated != held)
        m_notices << QStringLiteral("В заголовке таблицы %1 указано записей: %2, а в файле их %3. Прочитано записей: %4.")
                         .arg(QDir::toNativeSeparators(m_path))
                         .arg(stated)
                         .arg(held)
                         .arg(m_recordCount);
}

// Each field starts right after the previous one, the first right after the deletion flag.
void cDBF::readFields()
{
    const int count = DBFGetFieldCount(m_table->handle);
    int offset = 1;
    for (int index = 0; index < count; ++index) {
        // Zero-filled and one byte longer than the name length shapelib reads, so the name stays
        // terminated.
        char stored[XBASE_FLDNAME_LEN_READ + 1] = {};
        Field field;
        int decimals = 0;
        DBFGetFieldInfo(m_table->handle, index, stored, &field.length, &decimals);
        field.name = fieldName(m_codePage, stored);
        field.type = DBFGetNativeFieldType(m_table->handle, index);
        field.offset = offset;
        offset += field.length;
        // With duplicate names the first index wins, and that index is what every by-name lookup
        // returns.
        if (!m_firstByName.contains(field.name)) m_firstByName.insert(field.name, index);
        m_fields.push_back(field);
    }
    // A table with no fields gives -1.
    cntField = count - 1;
}

// A thousand records show the table's code page; reading more would slow a large table.
std::vector<QByteArray> cDBF::sampledTexts() const
{
    constexpr int Sampled = 1000;
    std::vector<QByteArray> texts;
    for (int index = 0; index < std::min(m_recordCount, Sampled); ++index) {
        const char* record = DBFReadTuple(m_table->handle, index);
        // A record shapelib cannot read ends the sample there.
        if (!record) break;
        for (const Field& each : m_fields)
            if (each.type == 'C' && each.offset + each.length <= m_table->handle->nRecordLength)
                texts.emplace_back(record + each.offset, each.length);
    }
    return texts;
}

// Texts of ASCII alone read alike in either code page: nothing to choose, nothing to tell.
void cDBF::settleEmptyCpg()
{
    const std::vector<QByteArray> texts = sampledTexts();
    if (!DbfCodePage::beyondAscii(texts)) return;
    const bool utf8 = DbfCodePage::textsReadAsUtf8(texts);
    if (utf8) {
        // Names decoded before the switch would be stale, so the layout is rebuilt with the new
        // decoding.
        m_codePage.takeUtf8();
        m_fields.clear();
        m_firstByName.clear();
        readFields();
    }
    // Given in both outcomes once any text beyond ASCII has been seen.
    m_notices << QStringLiteral("Файл %1 пуст: тексты таблицы %2 прочитаны в кодировке %3, как показывают сами тексты.")
                     .arg(QDir::toNativeSeparators(m_codePage.emptyCpg()), QDir::toNativeSeparators(m_path),
                          utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1251"));
}

void cDBF::MoveFirst()
{
    // Position n is shapelib's index n - 1 in readRecord.
    m_current = 1;
    readRecord();
}

void cDBF::MoveNext()
{
    ++m_current;
    readRecord();
}

void cDBF::Discon()
{
    m_table.reset();
    m_fields.clear();
    m_firstByName.clear();
    m_record.clear();
    m_recordCount = 0;
    m_current = 1;
    cntField = -1;
    m_codePage = {};
}

bool cDBF::Eof() const
{
    // With 3 records, positions 1 to 3 are readable and 4 is Eof; with 0 records, position 1 is
    // already Eof.
    return m_current >= m_recordCount + 1;
}

void cDBF::readRecord()
{
    // Cleared first, so past the end or after a failed read every getter sees an empty record and
    // yields "" or no value.
    m_record.clear();
    if (!m_table || !m_table->handle || Eof()) return;
    if (const char* bytes = DBFReadTuple(m_table->handle, m_current - 1))
        m_record = QByteArray(bytes, m_table->handle->nRecordLength);
}

int cDBF::fieldIndex(const QString& name) const
{
    return m_firstByName.value(name, -1);
}

const cDBF::Field* cDBF::field(const QString& name) const
{
    const int index = fieldIndex(name);
    return index < 0 ? nullptr : &m_fields[static_cast<std::size_t>(index)];
}

QVariant cDBF::GetFieldName(const QString& name) const
{
    return GetField(fieldIndex(name));
}

QVariant cDBF::GetField(int index) const
{
    // Any out-of-range index, including the -1 for an unknown name, gives an empty text rather
    // than an invalid value.
    if (index < 0 || std::size_t(index) >= m_fields.size()) return QString();
    return value(m_fields[static_cast<std::size_t>(index)]);
}

QStringList cDBF::fieldNames() const
{
    QStringList names;
    for (const Field& each : m_fields) names << each.name;
    return names;
}

char cDBF::fieldType(const QString& name) const
{
    const Field* found = field(name);
    return found ? found->type : char(0);
}

QString cDBF::storedText(const QString& name) const
{
    const Field* found = field(name);
    return found ? GetStr(found->offset, found->length) : QString();
}

QVariant cDBF::value(const Field& field) const
{
    switch (field.type) {
    case 'C':
    case 'N':
        return GetStr(field.offset, field.length);
    case 'D':
        // Always 8 bytes from the field's start, whatever length the field declares.
        return GetStr(field.offset, kDateLength);
    case 'I':
        // A record too short for the number gives an invalid QVariant, as an unknown type letter
        // does.
        if (const auto number = GetLong(field.offset)) return *number;
        return {};
    case 'B':
        if (const auto number = GetDouble(field.offset)) return *number;
        return {};
    default:
        return {};
    }
}

QString cDBF::GetStr(int offset, int count) const
{
    const qsizetype from = std::clamp<qsizetype>(offset, 0, m_record.size());
    // Example: with a 50-byte record, offset 45 and count 10 give bytes 45 to 49, and offset -3
    // starts at 0. Clamping to at least from makes a negative count, or an empty record, give "".
    const qsizetype to = std::clamp<qsizetype>(qsizetype(offset) + count, from, m_record.size());
    return m_codePage.decode(QByteArrayView(m_record).sliced(from, to - from));
}

const char* cDBF::bytesAt(int offset, int count) const
{
    // An empty record, as after Eof, gives nullptr for every offset.
    if (offset < 0 || offset + count > m_record.size()) return nullptr;
    return m_record.constData() + offset;
}

std::optional<double> cDBF::GetDouble(int offset) const
{
    const char* bytes = bytesAt(offset, 8);
    if (!bytes) return std::nullopt;
    // The bytes are read as a little-endian integer and reinterpreted bit for bit, so the result
    // does not depend on the host's byte order.
    return std::bit_cast<double>(qFromLittleEndian<quint64>(bytes));
}

std::optional<qint32> cDBF::GetLong(int offset) const
{
    const char* bytes = bytesAt(offset, 4);
    if (!bytes) return std::nullopt;
    return qFromLittleEndian<qint32>(bytes);
}
