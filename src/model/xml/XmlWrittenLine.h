#pragma once

#include <QtGlobal>
#include <span>

// A line of a save's metric ("PL"): its ULID and the numbers of the points it runs
// through, in the point list of that save.
struct XmlWrittenLine {
    qint32 ulid;
    std::span<const qint32> numbers;
};
