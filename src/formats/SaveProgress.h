#pragma once

#include <QString>
#include <functional>

// What a long save tells while it works: the stage it is in and how far through it it is
// (done of total; total 0 where it cannot tell). Empty where nobody listens.
using SaveProgress = std::function<void(const QString& stage, qint64 done, qint64 total)>;

namespace SaveStage {

inline void report(const SaveProgress& progress, const QString& stage, qint64 done = 0, qint64 total = 0)
{
    if (progress) progress(stage, done, total);
}

}  // namespace SaveStage
