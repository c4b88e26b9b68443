#pragma once

#include <QtGlobal>
#include <functional>

// How long work tells how far it got: done of total items. Work calls it every few hundred
// items, not per item; an empty one is not called.
using ProgressReport = std::function<void(qint64 done, qint64 total)>;
