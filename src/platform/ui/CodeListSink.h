#pragma once

#include <QString>

// What a code list takes from the dictionary loader: items of a shown text and a code,
// appended in the order given. The code combo of the editors implements it; tests and
// the benchmarks give their own.
class CodeListSink {
public:
    virtual ~CodeListSink() = default;
    virtual void AddItem(const QString& shown, const QString& code) = 0;
};
