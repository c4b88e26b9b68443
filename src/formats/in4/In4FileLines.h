#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <string_view>

class QIODevice;

// The lines of an IN4 file's Windows-1251 bytes, cut by the rule of
// In4LineSplitter::splitFileText, read and decoded a block of whole lines at a time:
// neither the file's bytes nor its text sit in memory whole, and each block is read while
// it is still in the cache. The file must be open for reading and allow seeking; a read
// that fails throws In4ReadError.
class In4FileLines {
public:
    // A block's nominal size: large enough to make the reads' and the decoder's start-up
    // cost nothing, small enough for its text to stay in the cache while its lines are read.
    static constexpr qsizetype kBlockBytes = 128 * 1024;

    // Surveys the whole file first (its line end, its lines, whether its bytes hold the
    // marker) and then reads from its start.
    explicit In4FileLines(QIODevice& file, std::string_view marker = {});

    qsizetype count() const { return m_count; }
    bool holdsMarker() const { return m_holdsMarker; }

    // Decodes the next block of lines; false once the file is read to its end.
    bool nextBlock();
    // The lines of the block decoded last, valid until the next call of nextBlock.
    const QList<QStringView>& blockLines() const { return m_blockLines; }

private:
    void survey(std::string_view marker);
    // Appends up to kBlockBytes of the file to the buffer; false at the file's end.
    bool readMore();
    void cutLines(std::string_view block);

    QIODevice& m_file;
    // The line end as bytes; CR and LF are the same single bytes in Windows-1251.
    std::string_view m_lineEnd;
    qsizetype m_count = 0;
    bool m_holdsMarker = false;
    bool m_ended = false;
    // Bytes read and not yet cut into lines: a line begins at the buffer's start.
    QByteArray m_buffer;
    QString m_blockText;
    QList<QStringView> m_blockLines;
};
