#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "platform/ui/WaitWindow.h"

// A wait window that shows nothing and times the stages a long command names on its second
// line, so that a benchmark can tell where its seconds went. A stage's percent is not
// part of its name.
class StageClock : public WaitWindow {
public:
    void show(const QString& line1, const QString& line2) override;
    void setLine2(const QString& line2) override;
    void hide() override;

    // Each stage with its seconds, in the order the command reached them, to standard error.
    void printStages() const;

private:
    void enter(const QString& stage);

    std::vector<std::pair<QString, double>> m_stages;
    BenchTiming::Clock::time_point m_since;
    bool m_timing = false;
};
