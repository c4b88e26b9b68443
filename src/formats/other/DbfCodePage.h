#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The code page a dBase table's texts are written in, as the ".cpg" file beside it names
// it ("UTF-8", "CP1251", "1251", "ANSI 1251", "windows-1252", "866" …). Without a ".cpg",
// or with an empty one, the table is Windows-1251, as the cadastral tables are; a name
// that is not known is read as Windows-1251 too, and told.
class DbfCodePage {
public:
    // Reads the ".cpg" of the same base name as tablePath (either letter case of the
    // extension).
    static DbfCodePage besideTable(const QString& tablePath);

    QString decode(QByteArrayView bytes) const;
    // The text of the ".cpg" when it names a code page that is not known; "" otherwise.
    const QString& unknownName() const { return m_unknownName; }

private:
    // Empty: Windows-1251 through its own fast path.
    QByteArray m_encoding;
    QString m_unknownName;
};
