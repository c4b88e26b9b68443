#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <string_view>

// The lines of an IN4 file's Windows-1251 bytes, cut by the rule of
// In4LineSplitter::splitFileText, decoded a block of whole lines at a time: the text
// of a whole quarter never sits in memory at once, and each block is read while it is
// still in the cache. The bytes must outlive this object.
class In4FileLines {
public:
    // A block's nominal size: large enough to make the decoder's start-up cost nothing,
    // small enough for its text to stay in the cache while its lines are read.
    static constexpr qsizetype kBlockBytes = 128 * 1024;

    explicit In4FileLines(QByteArrayView bytes);

    // How many lines the file has; counted over the bytes on each call.
    qsizetype count() const;

    // Decodes the next block of lines; false once the file is read to its end.
    bool nextBlock();
    // The lines of the block decoded last, valid until the next call of nextBlock.
    const QList<QStringView>& blockLines() const { return m_blockLines; }

private:
    void cutWhereTheBytesEnd(std::string_view block);

    std::string_view m_bytes;
    // The line end as bytes and as text.
    std::string_view m_byteLineEnd;
    QStringView m_lineEnd;
    size_t m_blockStart = 0;
    bool m_ended = false;
    QString m_blockText;
    QList<QStringView> m_blockLines;
};
