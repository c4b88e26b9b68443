#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The code page a dBase table's texts are written in, as the ".cpg" file beside it names
// it ("UTF-8", "CP1251", "1251", "ANSI 1251", "windows-1252", "866" …). Without a ".cpg"
// the table is Windows-1251, as the cadastral tables are; a name that is not known is read
// as Windows-1251 too, and told. A ".cpg" that names nothing leaves the choice to the
// table's texts (textsReadAsUtf8), and the reader tells which it took.
class DbfCodePage {
public:
    // Reads the ".cpg" of the same base name as tablePath (either letter case of the
    // extension).
    static DbfCodePage besideTable(const QString& tablePath);

    QString decode(QByteArrayView bytes) const;
    // The text of the ".cpg" when it names a code page that is not known; "" otherwise.
    const QString& unknownName() const { return m_unknownName; }
    // The ".cpg" beside the table when it names nothing (empty, or blanks only); "" when
    // there is none or it names a code page.
    const QString& emptyCpg() const { return m_emptyCpg; }
    // Reads the texts as UTF-8 from now on.
    void takeUtf8() { m_encoding = "UTF-8"; }

    // Whether texts are UTF-8 rather than Windows-1251: some hold characters beyond ASCII,
    // and every one of them reads as UTF-8 without losing a letter. A character cut at the
    // end of a text after a whole one beyond ASCII is allowed (a writer cuts a long value at
    // the field's width); a text whose only byte beyond ASCII is its last, as a one-letter
    // Windows-1251 field's, would lose it and reads as Windows-1251. Windows-1251 Cyrillic
    // hardly ever reads as UTF-8: its letters would have to fall into UTF-8's lead and trail
    // bytes throughout.
    static bool textsReadAsUtf8(const std::vector<QByteArray>& texts);
    // Whether any text holds a byte beyond ASCII.
    static bool beyondAscii(const std::vector<QByteArray>& texts);

private:
    // Empty: Windows-1251 through its own fast path.
    QByteArray m_encoding;
    QString m_unknownName;
    QString m_emptyCpg;
};
