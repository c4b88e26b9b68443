#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "formats/other/DbfCodePage.h"

// Reads one dBase table (".dbf"), the attribute file beside a shapefile: InitDBF opens it
// and places the reader on record 1, MoveNext walks the records in file order (deleted
// ones too, read like live ones), GetFieldName hands out a field of the current record by
// its exact name, Discon closes it. The table is only read: it is opened read-only, and a
// path where no file lies is an empty table, with nothing created there.
//
// shapelib opens the file and cuts the records; the values are taken from the raw record
// bytes by the rules below, not through shapelib's attribute readers (they trim and
// convert). Texts are in the code page the ".cpg" beside the table names, Windows-1251
// without one; with an empty one, UTF-8 when the texts of the first records all read as
// UTF-8, else Windows-1251, and told (DbfCodePage).
//
// The header's record count is not trusted: the table has the smaller of that count and
// the number of whole records the file's size holds (a negative count holds nothing back),
// and the difference is told in notices().
class cDBF {
public:
    cDBF();
    ~cDBF();
    cDBF(const cDBF&) = delete;
    cDBF& operator=(const cDBF&) = delete;

    // Index of the last field, counting from 0 (the number of fields less one); -1 for a
    // table without fields or one that could not be read.
    int cntField = -1;

    // Opens the table and reads record 1. False when there is no file at name or it cannot
    // be read as a dBase table; the reader is then an empty table (Eof at once).
    bool InitDBF(const QString& name);
    // What the user should be told about the table opened last: a record count in its
    // header that its file does not hold, a code page that is not known.
    const QStringList& notices() const { return m_notices; }
    void MoveFirst();
    void MoveNext();
    void Discon();

    // The first field, in field order, whose name is exactly name (zero bytes and outer
    // blanks of the stored name dropped; letter case counts), read from the current record
    // by its type letter: "C" and "N" the stored text of the field's length (blanks kept),
    // "D" its eight stored characters, "I" a signed 32-bit integer, "B" a double; any other
    // letter gives no value (an invalid QVariant). A name no field has gives "".
    QVariant GetFieldName(const QString& name) const;
    // The position of the field GetFieldName matches by that name; -1 when no field has it.
    int fieldIndex(const QString& name) const;
    // The field at that position read as GetFieldName reads it; "" for -1.
    QVariant GetField(int index) const;
    // The names of the fields, in field order, as GetFieldName matches them.
    QStringList fieldNames() const;
    // The type letter of the first field of that name; 0 when no field has it.
    char fieldType(const QString& name) const;
    // The stored characters of that field in the current record, whatever its type;
    // "" when no field has that name.
    QString storedText(const QString& name) const;
    // True once the reader stands after the last record.
    bool Eof() const;

    // count bytes of the current record from offset on (0 is the deletion flag), decoded in
    // the table's code page; positions outside the record are left out.
    QString GetStr(int offset, int count) const;
    // The little-endian double / signed 32-bit integer at offset; nothing when it does not
    // lie inside the record.
    std::optional<double> GetDouble(int offset) const;
    std::optional<qint32> GetLong(int offset) const;

    int recordCount() const { return m_recordCount; }
    // Counting from 1; recordCount() + 1 at the end.
    int currentRecord() const { return m_current; }
    // The path given to InitDBF.
    const QString& path() const { return m_path; }

private:
    struct Field {
        QString name;
        char type = 0;
        int length = 0;
        int offset = 0;  // of the field's first byte in the record
    };
    struct Table;

    void readFields();
    // A ".cpg" that names nothing: the texts of the first records choose the code page.
    void settleEmptyCpg();
    // The stored bytes of the text ("C") fields of the first records.
    std::vector<QByteArray> sampledTexts() const;
    // The header's record count held against the whole records the file holds.
    void countRecords();
    void readRecord();
    QVariant value(const Field& field) const;
    const Field* field(const QString& name) const;
    // The bytes at offset when all count of them lie inside the record.
    const char* bytesAt(int offset, int count) const;

    std::unique_ptr<Table> m_table;
    QString m_path;
    DbfCodePage m_codePage;
    QStringList m_notices;
    std::vector<Field> m_fields;
    QHash<QString, int> m_firstByName;
    int m_recordCount = 0;
    int m_current = 1;
    QByteArray m_record;
};
