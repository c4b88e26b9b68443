#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// One row of a record table: the parts handed to the setter, the text the getter gives.
template <class T>
struct RecordCase {
    const char* label;
    std::function<void(T&, const QStringList&)> set;
    std::function<QString(T&)> get;
    QStringList parts;
    QString expected;
};

// Runs every row on a fresh object; the getter must give the same text twice, as the
// IN4 writer calls it once to test for emptiness and once to write.
template <class T>
void runRecordCases(const std::vector<RecordCase<T>>& cases, const std::function<std::shared_ptr<T>()>& make)
{
    for (const RecordCase<T>& row : cases) {
        SCOPED_TRACE(row.label);
        const std::shared_ptr<T> object = make();
        row.set(*object, row.parts);
        EXPECT_EQ(row.get(*object), row.expected);
        EXPECT_EQ(row.get(*object), row.expected);
    }
}
