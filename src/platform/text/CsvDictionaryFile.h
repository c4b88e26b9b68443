#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <utility>

// A code dictionary file of the folder "Base": Windows-1251 text, the first line naming
// the columns, each further line one row. Every ";" separates two cells (there is no
// quoting). Lines end with CR LF; a bare LF ends a line as well, so a file edited
// elsewhere still reads.
class CsvDictionaryFile {
public:
    // A row's cells: views into the file's text, untrimmed. A blank line has no cell at
    // all, so a reader that needs a column finds none there.
    using Cells = QVarLengthArray<QStringView, 16>;

    // Reads and decodes the whole file; false when it cannot be opened or holds no header
    // line, and then it holds no rows either.
    bool load(const QString& path);

    // The position of the last header cell equal to the name, compared exactly (letter
    // case counts, the header cell is not trimmed); 0, the first column, when none is.
    // Positions are bytes in the dictionaries' format: only the first 256 cells count.
    int column(QStringView name) const;
    // Whether a header cell among those counted is the name.
    bool hasColumn(QStringView name) const;

    // Calls visit(cells) for every row after the header, in file order, while it returns
    // true. A line break at the very end of the file does not make an empty last row.
    template <typename Visit>
    void forEachRow(Visit&& visit) const
    {
        Cells cells;
        for (qsizetype at = m_bodyStart; at < m_text.size();) {
            at = nextLine(at, cells);
            if (!visit(std::as_const(cells))) return;
        }
    }

private:
    // The position of the last counted header cell equal to the name; -1 when none is.
    int lastPosition(QStringView name) const;
    // Splits the line that starts at `at` into cells; returns where the next line starts.
    qsizetype nextLine(qsizetype at, Cells& cells) const;

    QString m_text;
    QStringList m_header;
    qsizetype m_bodyStart = 0;
};
