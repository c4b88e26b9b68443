/*
 * Feeds the lines of an IN4 text through one tokeniser and a section state to the sink, either
 * from a list or block by block from a file. run resets the state, keeps the progress display open
 * for the whole read, and calls linesEnded only if every line was read without a throw. For each
 * line, readLine first follows a section key or "BR", then drops lines without parts. Lines
 * outside any section reach the sink only before the first section key. Inside a section, "N"
 * lines go to the sink as points and the rest as fields.
 */
#include "formats/in4/In4LineParser.h"

#include <cstddef>

#include "formats/in4/In4FileLines.h"
#include "formats/in4/LoadingIn4Progress.h"

namespace {

// The progress display ends with the load, however it ends.
class ProgressScope {
public:
    // lastLineIndex is the line count minus one, so an empty file gives -1.
    ProgressScope(LoadingIn4Progress* progress, int lastLineIndex) : m_progress(progress)
    {
        if (m_progress) m_progress->started(lastLineIndex);
    }
    // Also runs when the read throws, so the display is closed even though linesEnded is then
    // skipped.
    ~ProgressScope()
    {
        if (m_progress) m_progress->finished();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    LoadingIn4Progress* m_progress;
};

// Compares letter by letter in place: every line's key goes through here, and the keys
// are a few letters long.
template <std::size_t N>
bool keyIs(QStringView key, const char16_t (&literal)[N])
{
    // N counts the literal's terminating zero: u"BL,BC" has N = 6 and matches only a five-letter
    // key.
    if (key.size() != qsizetype(N - 1)) return false;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (key[qsizetype(i)] != literal[i]) return false;
    }
    return true;
}

}  // namespace

In4LineParser::In4LineParser(In4ParserSink& sink, LoadingIn4Progress* progress) : m_sink(sink), m_progress(progress) {}

In4Section In4LineParser::sectionOfKey(QStringView key)
{
    // Section keys have two letters, or five with the first record's code.
    if (key.size() != 2 && key.size() != 5) return In4Section::None;
    if (keyIs(key, u"BL") || keyIs(key, u"BL,BC")) return In4Section::Quarter;
    if (keyIs(key, u"SR") || keyIs(key, u"SR,SC")) return In4Section::ParcelRecord;
    if (keyIs(key, u"CL") || keyIs(key, u"CL,CI")) return In4Section::LandUse;
    if (keyIs(key, u"NB")) return In4Section::Adjacent;
    return In4Section::None;
}

bool In4LineParser::opensSection(QStringView key)
{
    return sectionOfKey(key) != In4Section::None || keyIs(key, u"BR");
}

void In4LineParser::parse(const QList<QStringView>& lines)
{
    run(lines.size(), [&] {
        for (QStringView text : lines) nextLine(text);
    });
}

void In4LineParser::parse(In4FileLines& lines)
{
    run(lines.count(), [&] {
        while (lines.nextBlock())
            for (QStringView text : lines.blockLines()) nextLine(text);
    });
}

template <class ReadAll>
void In4LineParser::run(qsizetype lineCount, ReadAll readAll)
{
    m_section = In4Section::None;
    m_sectionSeen = false;
    m_lineIndex = -1;
    // A file of 100 lines gives 99, the index the last nextLine reports.
    const ProgressScope progress(m_progress, static_cast<int>(lineCount) - 1);
    readAll();
    m_sink.linesEnded();
}

void In4LineParser::nextLine(QStringView text)
{
    // Raised before the line is read, so after a throw lineIndex names the failing line.
    ++m_lineIndex;
    if (m_progress) m_progress->reached(m_lineIndex);
    readLine(text);
}

void In4LineParser::readLine(QStringView text)
{
    m_line.tokenize(text);
    const QStringView key = m_line.key();
    // Only keys of at most five letters can open a section, so longer keys are never compared.
    if (key.size() <= 5 && opensSection(key)) {
        m_section = sectionOfKey(key);
        // Also set by "BR", which leaves m_section at None, so the lines of a "BR" section are
        // skipped rather than told as outside sections.
        m_sectionSeen = true;
        if (m_section != In4Section::None) m_sink.sectionOpened(m_section);
    }
    // A section key with no value still opens its section, but nothing is handed on.
    if (!m_line.hasParts()) return;
    if (m_section == In4Section::None) {
        if (!m_sectionSeen && !key.startsWith(u'#')) m_sink.lineOutsideSections(m_line);
        return;
    }
    // point() throws In4LineError on items too short, stopping the parse at this line.
    if (keyIs(key, u"N"))
        m_sink.pointLine(m_section, m_line.point());
    else
        m_sink.fieldLine(m_section, m_line);
}
