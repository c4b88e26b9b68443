/*
 * Splits a long command's time into named stages. show and setLine2 enter a stage named by the
 * second line, hide closes the last one, and enter adds the elapsed seconds to whichever stage was
 * open.
 */
#include "StageClock.h"

#include <cstdio>

namespace {

QString withoutPercent(const QString& line)
{
    const qsizetype colon = line.lastIndexOf(QStringLiteral(": "));
    // A line like "Reading: 40%" becomes "Reading"; a line without ": " before its trailing
    // percent stays whole.
    return colon > 0 && line.endsWith(u'%') ? line.left(colon) : line;
}

}  // namespace

void StageClock::show(const QString&, const QString& line2)
{
    enter(withoutPercent(line2));
}

void StageClock::setLine2(const QString& line2)
{
    const QString stage = withoutPercent(line2);
    if (m_stages.empty() || m_stages.back().first != stage) enter(stage);
}

void StageClock::hide()
{
    enter({});
    m_timing = false;
}

void StageClock::enter(const QString& stage)
{
    if (m_timing && !m_stages.empty()) m_stages.back().second += BenchTiming::secondsSince(m_since);
    if (!stage.isNull()) m_stages.emplace_back(stage, 0.0);
    m_since = BenchTiming::Clock::now();
    m_timing = !stage.isNull();
}

void StageClock::printStages() const
{
    for (const auto& [stage, seconds] : m_stages)
        std::fprintf(stderr, "  %7.3f s  %s\n", seconds, qPrintable(stage.isEmpty() ? QStringLiteral("(start)") : stage));
}
