#pragma once

#include <QList>
#include <QStringView>

#include "formats/in4/In4Line.h"
#include "formats/in4/In4ParserSink.h"

class In4FileLines;
class LoadingIn4Progress;

// The line loop of the IN4 reader: tokenises each line, follows the section keys and
// hands the lines of the current section to the sink. The lines of a "BR" section are
// skipped; a record before the first section key is told to the sink as outside them.
class In4LineParser {
public:
    explicit In4LineParser(In4ParserSink& sink, LoadingIn4Progress* progress = nullptr);

    // Reads every line, then tells the sink the lines ended. A failure (of a point line
    // or of the sink) propagates; lineIndex() then names the line reached.
    void parse(const QList<QStringView>& lines);
    void parse(In4FileLines& lines);

    // The 0-based index of the last line reached; -1 before the first.
    int lineIndex() const { return m_lineIndex; }

    // The section a key opens, or none when the key is not a section key. "BR" gives
    // None as well, but still closes the current section: see opensSection.
    static In4Section sectionOfKey(QStringView key);
    static bool opensSection(QStringView key);

private:
    // Runs readAll, which hands each line to nextLine, within the progress display.
    template <class ReadAll>
    void run(qsizetype lineCount, ReadAll readAll);
    void nextLine(QStringView text);
    void readLine(QStringView text);

    In4ParserSink& m_sink;
    LoadingIn4Progress* m_progress;
    In4Line m_line;
    In4Section m_section = In4Section::None;
    bool m_sectionSeen = false;
    int m_lineIndex = -1;
};
