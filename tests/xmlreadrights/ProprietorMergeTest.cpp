/*
 * Tests ProprietorMerge::ProprietorTestCompare on small Proprietors documents built from text.
 * Each case writes entries with chosen identity fields, an owner code and document numbers, runs
 * the merge over every ProprietorInfo in document order, then reads back which entries remain and
 * which DocumentNumber values each one holds. A merged entry leaves the document and its document
 * lands in the entry it repeats. Comparing the surviving entries' numbers therefore shows both the
 * score threshold and the order the merge follows.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "formats/xml/ProprietorMerge.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlOps.h"

namespace {

// The identity fields the merge scores; nullptr leaves the element out, "" writes it
// empty.
struct Identity {
    const char* taxNumber = nullptr;
    const char* lastName = nullptr;
    const char* firstName = nullptr;
    const char* middleName = nullptr;
    const char* edrpou = nullptr;
    const char* name = nullptr;
};

QString element(const char* name, const char* text)
{
    // A null text gives an empty string, which callers use to drop a wrapper element altogether.
    // An empty but non-null text still writes the open and close tags.
    if (!text) return {};
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), QString::fromUtf8(text));
}

// One ProprietorInfo with the identity, an owner code (so that entries differ beyond
// their documents unless the codes agree) and one document per number given.
QString proprietor(const Identity& id, const char* code, std::initializer_list<const char*> documents,
                   const char* extra = "")
{
    QString person = element("TaxNumber", id.taxNumber);
    const QString fullName = element("LastName", id.lastName) + element("FirstName", id.firstName)
                             + element("MiddleName", id.middleName);
    // FullName is put in front of TaxNumber, and only when some name part is given, so an identity
    // with just a tax number has no FullName.
    if (!fullName.isEmpty()) person.prepend(QStringLiteral("<FullName>") + fullName + QStringLiteral("</FullName>"));
    const QString entity = element("Name", id.name) + element("EDRPOU", id.edrpou);
    QString text = QStringLiteral("<ProprietorInfo><Authentication>");
    if (!person.isEmpty()) text += QStringLiteral("<NaturalPerson>") + person + QStringLiteral("</NaturalPerson>");
    // Both NaturalPerson and LegalEntity can appear in one Authentication. When the identity is
    // all null neither appears, and Authentication is left empty.
    if (!entity.isEmpty()) text += QStringLiteral("<LegalEntity>") + entity + QStringLiteral("</LegalEntity>");
    text += QStringLiteral("</Authentication>") + element("ProprietorCode", code);
    // Each number becomes its own PropertyAcquisitionJustification, so documents() later lists
    // them in this order.
    for (const char* number : documents)
        text += QStringLiteral("<PropertyAcquisitionJustification><DocumentNumber>%1</DocumentNumber>"
                               "</PropertyAcquisitionJustification>")
                    .arg(QLatin1String(number));
    // The extra markup lands after the justifications, which is how a test places a myMarker
    // element inside the entry.
    return text + QString::fromUtf8(extra) + QStringLiteral("</ProprietorInfo>");
}

class ProprietorMergeTest : public ::testing::Test {
protected:
    // Loads the entries under one "Proprietors", merges them and returns the entries left.
    std::vector<XmlElem> merge(const QStringList& entries)
    {
        const QString text = QStringLiteral("<Proprietors>") + entries.join(QString()) + QStringLiteral("</Proprietors>");
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a void function and this
        // helper returns a value.
        EXPECT_TRUE(doc.loadBytes(text.toUtf8()));
        ProprietorMerge::ProprietorTestCompare(XmlOps::selectNodes(doc.root(), QStringLiteral("//ProprietorInfo")));
        // Selected again after the merge, because the entries it merged away are no longer in the
        // document.
        return XmlOps::selectNodes(doc.root(), QStringLiteral("//ProprietorInfo"));
    }

    // The document numbers of an entry, in order.
    static QStringList documents(XmlElem entry)
    {
        QStringList numbers;
        for (const XmlElem& number : XmlOps::selectNodes(entry, QStringLiteral(".//DocumentNumber")))
            numbers << XmlOps::text(number);
        return numbers;
    }

    XmlDoc doc;
};

struct ScoreCase {
    const char* title;
    Identity first;
    Identity second;
    // Whether the pair is expected to end as one entry holding both documents.
    bool merged;
};

// Tax number 5, last name 3, first name 1, middle name 1, EDRPOU 5, name 3; 10 merges.
const ScoreCase kScoreCases[] = {
    {"tax number and the full name score 10",
     {"1234567890", "Петренко", "Іван", "Іванович"}, {"1234567890", "Петренко", "Іван", "Іванович"}, true},
    {"without a middle name on either side the score is 9",
     {"1234567890", "Петренко", "Іван"}, {"1234567890", "Петренко", "Іван"}, false},
    {"a middle name on one side only scores nothing",
     {"1234567890", "Петренко", "Іван", "Іванович"}, {"1234567890", "Петренко", "Іван"}, false},
    {"an entity's EDRPOU and name score 8",
     {nullptr, nullptr, nullptr, nullptr, "12345678", "ТОВ Агро"}, {nullptr, nullptr, nullptr, nullptr, "12345678", "ТОВ Агро"}, false},
    {"tax number and EDRPOU score 10",
     {"1234567890", nullptr, nullptr, nullptr, "12345678"}, {"1234567890", nullptr, nullptr, nullptr, "12345678"}, true},
    {"EDRPOU, name and last name score 11",
     {nullptr, "Петренко", nullptr, nullptr, "12345678", "ТОВ Агро"}, {nullptr, "Петренко", nullptr, nullptr, "12345678", "ТОВ Агро"}, true},
    {"a last name differing in letter case scores 7",
     {"1234567890", "Петренко", "Іван", "Іванович"}, {"1234567890", "петренко", "Іван", "Іванович"}, false},
    {"texts are compared untrimmed",
     {"1234567890", "Петренко", "Іван", "Іванович"}, {"1234567890 ", "Петренко", "Іван", "Іванович"}, false},
    {"elements present and blank in both are no evidence",
     {"", "", "", ""}, {"", "", "", ""}, false},
    {"blank tax numbers beside equal names score 5",
     {"", "Петренко", "Іван", "Іванович"}, {"", "Петренко", "Іван", "Іванович"}, false},
};

TEST_F(ProprietorMergeTest, ScoreTableDecidesTheMerge)
{
    for (const ScoreCase& row : kScoreCases) {
        SCOPED_TRACE(row.title);
        // Codes A and B differ, so the pair can only join through its identity score.
        const auto left = merge({proprietor(row.first, "A", {"1"}), proprietor(row.second, "B", {"2"})});
        ASSERT_EQ(left.size(), row.merged ? 1u : 2u);
        // When the pair merges, the second entry's document follows the first's in the kept entry.
        EXPECT_EQ(documents(left.front()), row.merged ? QStringList({"1", "2"}) : QStringList({"1"}));
    }
}

TEST_F(ProprietorMergeTest, RepeatsGiveTheirFirstDocumentToTheKeptEntryInOrder)
{
    const Identity person{"1234567890", "Петренко", "Іван", "Іванович"};
    const auto left = merge({proprietor(person, "A", {"1"}), proprietor(person, "B", {"2", "22"}),
                             proprietor(person, "C", {"3"})});
    ASSERT_EQ(left.size(), 1u);
    // B's second document, 22, does not move. The kept entry gains 2 and then 3, in the order the
    // repeats appear.
    EXPECT_EQ(documents(left.front()), QStringList({"1", "2", "3"}));
    // The merge must leave no myMarker element anywhere in the document.
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), QStringLiteral("//myMarker")));
}

TEST_F(ProprietorMergeTest, RepeatIsNotKeptForLaterEntries)
{
    // B repeats A; C repeats B (EDRPOU, name, last name) but not A.
    const auto left = merge({proprietor({"1234567890", "Петренко", "Іван", "Іванович"}, "A", {"1"}),
                             proprietor({"1234567890", "Петренко", "Іван", "Іванович", "12345678", "ТОВ Агро"}, "B", {"2"}),
                             proprietor({nullptr, "Петренко", nullptr, nullptr, "12345678", "ТОВ Агро"}, "C", {"3"})});
    // B scores 10 against A and is merged away. C would score 11 against B but only 3 (last name)
    // against A, and B no longer counts, so C stays.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(documents(left[0]), QStringList({"1", "2"}));
    EXPECT_EQ(documents(left[1]), QStringList({"3"}));
}

TEST_F(ProprietorMergeTest, EntryRepeatingTwoKeptEntriesGivesItsDocumentToBoth)
{
    // C repeats A (tax number and names) and B (EDRPOU, name and names); B scores 5 with A.
    const auto left = merge({proprietor({"1234567890", "Петренко", "Іван", "Іванович"}, "A", {"1"}),
                             proprietor({nullptr, "Петренко", "Іван", "Іванович", "12345678", "ТОВ Агро"}, "B", {"2"}),
                             proprietor({"1234567890", "Петренко", "Іван", "Іванович", "12345678", "ТОВ Агро"}, "C", {"3"})});
    // B scores 5 against A and stays. C scores 10 against A and 13 against B, so document 3 is
    // added to each of them and C is gone.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(documents(left[0]), QStringList({"1", "3"}));
    EXPECT_EQ(documents(left[1]), QStringList({"2", "3"}));
}

TEST_F(ProprietorMergeTest, CopiesOfOneProprietorPerDocumentJoin)
{
    // Written once per document: equal in everything else. The entity scores only 8,
    // and the person without a tax number only 5.
    const Identity entity{nullptr, nullptr, nullptr, nullptr, "12345678", "ТОВ Агро"};
    const Identity person{"", "Петренко", "", "Іванович"};
    const auto left = merge({proprietor(entity, "200", {"1"}), proprietor(person, "100", {"5"}),
                             proprietor(entity, "200", {"2"}), proprietor(person, "100", {"6"}),
                             proprietor(entity, "300", {"3"})});
    // Entries 1 and 3 are equal apart from their documents, as are entries 2 and 4, so each pair
    // joins into its first entry. Entry 5 differs only by its code and stays alone.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(documents(left[0]), QStringList({"1", "2"}));
    EXPECT_EQ(documents(left[1]), QStringList({"5", "6"}));
    EXPECT_EQ(documents(left[2]), QStringList({"3"})) << "another owner code is another holding";
}

TEST_F(ProprietorMergeTest, CopiesWithoutAnyIdentityStayApart)
{
    // Equal texts and equal codes are not enough when every identity element is blank.
    const auto left = merge({proprietor({"", "", "", ""}, "100", {"1"}), proprietor({"", "", "", ""}, "100", {"2"})});
    EXPECT_EQ(left.size(), 2u);
}

TEST_F(ProprietorMergeTest, EntryMarkedInTheFileIsNeverKept)
{
    const Identity person{"1234567890", "Петренко", "Іван", "Іванович"};
    auto left = merge({proprietor(person, "A", {"1"}, "<myMarker/>"), proprietor(person, "B", {"2"})});
    // With the marker on A, A is not kept as a target, so B finds nothing to join and both entries
    // remain.
    EXPECT_EQ(left.size(), 2u);
    // A marker on the later entry does not stop it joining an unmarked earlier one.
    left = merge({proprietor(person, "A", {"1"}), proprietor(person, "B", {"2"}, "<myMarker/>")});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(documents(left.front()), QStringList({"1", "2"}));
}

}  // namespace
