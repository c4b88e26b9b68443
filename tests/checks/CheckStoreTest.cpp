/*
 * Exercises a CheckStore on its own, with no project or window: each test fills a local store
 * through addMessage and reads it back through messages(), the status counters, filtered() and
 * totalText(). The helper store holds four findings whose names are their report order. A filter's
 * row list turned into names therefore shows both which findings passed and in what order.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "checks/CheckStore.h"

namespace {

// Findings reported with statuses 3, 1, 2, 1, named by their order of report.
CheckStore mixedStore()
{
    CheckStore store;
    const int statuses[] = {3, 1, 2, 1};
    for (int i = 0; i < 4; ++i)
        store.addMessage(QStringLiteral("P_0000%1").arg(i + 1), QStringLiteral("Участок"), 15, QString::number(i + 1),
                         QStringLiteral("текст"), statuses[i]);
    return store;
}

// Turns the row indices that filtered() returns into names; the indices are 0-based positions in
// messages(), so the sorted mixed store's rows 1, 3, 2, 0 read as "2", "4", "3", "1".
QStringList namesOf(const CheckStore& store, const std::vector<qint32>& rows)
{
    QStringList names;
    for (qint32 row : rows) names << store.messages()[size_t(row)].msgName;
    return names;
}

TEST(CheckStoreTest, AFindingKeepsItsFieldsAndItsKeyNamesObjectErrorStatusAndKind)
{
    CheckStore store;
    store.addMessage(QStringLiteral("P_00003"), QStringLiteral("Участок"), 15, QStringLiteral("7"),
                     QStringLiteral("Отсутствует целевое использование"), 1);
    ASSERT_EQ(store.msgCount(), 1);
    const CheckMessage& message = store.messages()[0];
    // Findings are numbered from 1 in report order, not from 0.
    EXPECT_EQ(message.msgNum, 1);
    EXPECT_EQ(message.msgObj, QStringLiteral("Участок"));
    EXPECT_EQ(message.msgName, QStringLiteral("7"));
    EXPECT_EQ(message.msgText, QStringLiteral("Отсутствует целевое использование"));
    EXPECT_EQ(message.msgStatus, 1);
    // The key joins the object key, the field number, the status and the kind word with
    // semicolons.
    EXPECT_EQ(message.msgKey(), QStringLiteral("P_00003;15;1;Участок"));
}

// A large check reports the same description and kind word for thousands of objects: the
// findings share one copy of each, however the reporting check made its text.
TEST(CheckStoreTest, FindingsShareTheTextsTheyHaveInCommon)
{
    CheckStore store;
    for (const char* key : {"P_00001", "P_00002", "P_00001"})
        store.addMessage(QString::fromUtf8(key), QString::fromUtf8("Участок"), 15, {},
                         QString::fromUtf8("Отсутствует целевое использование"), 1);
    const std::vector<CheckMessage>& messages = store.messages();
    for (std::size_t i = 1; i < messages.size(); ++i) {
        // Equal data pointers, not merely equal contents, are what show the text is held once.
        EXPECT_EQ(messages[i].msgText.constData(), messages[0].msgText.constData());
        EXPECT_EQ(messages[i].msgObj.constData(), messages[0].msgObj.constData());
    }
    EXPECT_EQ(messages[1].msgKey(), QStringLiteral("P_00002;15;1;Участок"));
    // After clear a new text is kept as given, so sharing carries no earlier text over.
    store.clear();
    store.addMessage(QStringLiteral("P_00004"), QStringLiteral("Угодье"), 3, {}, QStringLiteral("другой текст"), 2);
    EXPECT_EQ(store.messages()[0].msgText, QStringLiteral("другой текст"));
    EXPECT_EQ(store.messages()[0].msgKey(), QStringLiteral("P_00004;3;2;Угодье"));
}

TEST(CheckStoreTest, CountersCountEachStatusAndAnOtherStatusOnlyInTheTotal)
{
    CheckStore store = mixedStore();
    store.addMessage(QStringLiteral("Root"), QStringLiteral("Квартал"), 1, {}, {}, 5);
    // Status 1 counts as red, 2 as yellow and 3 as green: the mixed statuses 3, 1, 2, 1 give 2, 1
    // and 1, and status 5 raises only the total to 5.
    EXPECT_EQ(store.msgCount(), 5);
    EXPECT_EQ(store.msgCountRed(), 2);
    EXPECT_EQ(store.msgCountYellow(), 1);
    EXPECT_EQ(store.msgCountGreen(), 1);
    EXPECT_EQ(store.messages().back().msgNum, 5);
    store.clear();
    EXPECT_EQ(store.msgCount(), 0);
    EXPECT_EQ(store.msgCountRed() + store.msgCountYellow() + store.msgCountGreen(), 0);
}

// The three status filters, in store order and sorted by status.
TEST(CheckStoreTest, TheFilterListsTheWantedStatusesInStoreOrderOrSortedByStatus)
{
    const CheckStore store = mixedStore();
    struct Case {
        bool red, yellow, green, sort;
        QStringList names;
    };
    // Red, yellow and green select statuses 1, 2 and 3. Sorting orders by status and keeps store
    // order among equals, so statuses 3, 1, 2, 1 give 2, 4, 3, 1. With no colour on, the list is
    // empty.
    const Case cases[] = {
        {true, true, true, false, {"1", "2", "3", "4"}},
        {true, true, true, true, {"2", "4", "3", "1"}},
        {false, true, false, false, {"3"}},
        {true, false, true, true, {"2", "4", "1"}},
        {false, false, true, false, {"1"}},
        {false, false, false, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(store, store.filtered(c.red, c.yellow, c.green, c.sort)), c.names)
            << c.red << c.yellow << c.green << c.sort;
}

TEST(CheckStoreTest, MoreFindingsThanASixteenBitCounterHoldsAreAllKeptAndCounted)
{
    CheckStore store;
    const int many = 40000;
    for (int i = 0; i < many; ++i) store.addMessage(QStringLiteral("P_1"), QStringLiteral("Участок"), 2, {}, {}, 1 + i % 3);
    EXPECT_EQ(store.msgCount(), many);
    EXPECT_EQ(store.messages().back().msgNum, many);
    // Status 1 falls on every i divisible by 3 from 0 to 39999, which is 13334 of them.
    EXPECT_EQ(store.msgCountRed(), 13334);
    EXPECT_EQ(store.filtered(true, true, true, true).size(), size_t(many));
    EXPECT_EQ(CheckStore::totalText(many), QStringLiteral("Всего по фильтру: 40000"));
}

}  // namespace
