#include "formats/other/cDBF.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <bit>

#include "formats/other/ShapelibFiles.h"
#include "platform/text/Cp1251.h"

namespace {

constexpr int kDateLength = 8;

// The stored name less its zero bytes and outer blanks.
QString fieldName(const char* stored)
{
    QString name = Cp1251::decode(QByteArrayView(stored)).remove(QChar(u'\0'));
    qsizetype first = 0;
    while (first < name.size() && name[first] == u' ') ++first;
    qsizetype last = name.size();
    while (last > first && name[last - 1] == u' ') --last;
    return name.mid(first, last - first);
}

}  // namespace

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
    Discon();
    m_path = name;
    m_table = std::make_unique<Table>();
    if (QFileInfo(name).isFile()) m_table->handle = ShapelibFiles::openTable(name);
    const bool opened = m_table->handle != nullptr;
    if (opened) {
        m_recordCount = DBFGetRecordCount(m_table->handle);
        readFields();
    }
    MoveFirst();
    return opened;
}

// Each field starts right after the previous one, the first right after the deletion flag.
void cDBF::readFields()
{
    const int count = DBFGetFieldCount(m_table->handle);
    int offset = 1;
    for (int index = 0; index < count; ++index) {
        char stored[XBASE_FLDNAME_LEN_READ + 1] = {};
        Field field;
        int decimals = 0;
        DBFGetFieldInfo(m_table->handle, index, stored, &field.length, &decimals);
        field.name = fieldName(stored);
        field.type = DBFGetNativeFieldType(m_table->handle, index);
        field.offset = offset;
        offset += field.length;
        if (!m_firstByName.contains(field.name)) m_firstByName.insert(field.name, index);
        m_fields.push_back(field);
    }
    cntField = count - 1;
}

void cDBF::MoveFirst()
{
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
}

bool cDBF::Eof() const
{
    return m_current >= m_recordCount + 1;
}

void cDBF::readRecord()
{
    m_record.clear();
    if (!m_table || !m_table->handle || Eof()) return;
    if (const char* bytes = DBFReadTuple(m_table->handle, m_current - 1))
        m_record = QByteArray(bytes, m_table->handle->nRecordLength);
}

const cDBF::Field* cDBF::field(const QString& name) const
{
    const auto found = m_firstByName.constFind(name);
    if (found == m_firstByName.cend()) return nullptr;
    return &m_fields[static_cast<std::size_t>(found.value())];
}

QVariant cDBF::GetFieldName(const QString& name) const
{
    const Field* found = field(name);
    return found ? value(*found) : QString();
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
        return GetStr(field.offset, kDateLength);
    case 'I':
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
    const qsizetype to = std::clamp<qsizetype>(qsizetype(offset) + count, from, m_record.size());
    return Cp1251::decode(QByteArrayView(m_record).sliced(from, to - from));
}

const char* cDBF::bytesAt(int offset, int count) const
{
    if (offset < 0 || offset + count > m_record.size()) return nullptr;
    return m_record.constData() + offset;
}

std::optional<double> cDBF::GetDouble(int offset) const
{
    const char* bytes = bytesAt(offset, 8);
    if (!bytes) return std::nullopt;
    return std::bit_cast<double>(qFromLittleEndian<quint64>(bytes));
}

std::optional<qint32> cDBF::GetLong(int offset) const
{
    const char* bytes = bytesAt(offset, 4);
    if (!bytes) return std::nullopt;
    return qFromLittleEndian<qint32>(bytes);
}
