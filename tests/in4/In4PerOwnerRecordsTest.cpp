/*
 * Checks In4PerOwnerRecords::documentsWrittenPerOwner on records built from three-letter strings
 * (document, owner, parcel), with "-" adding a break. Each document found is written as its blocks
 * of owners, with each block's parcels in order. The cases show a document found only when blocks
 * of different owners repeat the same parcels; lines of another document, a break, a lone owner or
 * a shorter block keep records apart.
 */
#include <gtest/gtest.h>

#include "formats/in4/In4PerOwnerRecords.h"

namespace {

// A record written as "document owner parcel", one letter each ("-" for a break); the
// documents found, each as its blocks of owners, a block as its parcels ("A:12 B:12").
struct PerOwnerCase {
    const char* name;
    QStringList records;
    QStringList found;
};

class FindDocumentsWrittenPerOwner : public ::testing::TestWithParam<PerOwnerCase> {};

QString describe(const In4PerOwnerRecords::Document& document)
{
    QStringList blocks;
    for (const auto& block : document.blocks) {
        // A block's owner is taken from its first record, so each block found must hold at least
        // one record.
        QString text = block.front().ownerKey + u':';
        for (const auto& record : block) text += record.parcelKey;
        blocks << text;
    }
    return blocks.join(u' ');
}

TEST_P(FindDocumentsWrittenPerOwner, FromTheOrderOfTheRecords)
{
    In4PerOwnerRecords records;
    for (const QString& text : GetParam().records) {
        if (text == u"-") {
            records.addBreak();
            continue;
        }
        const auto hash = [](QChar c) { return size_t(c.unicode()); };
        // Each letter's code point serves as its hash, so equal letters hash equal. The three
        // texts passed are the document, parcel and owner letters, in that order.
        records.add({hash(text[0]), hash(text[1]), hash(text[2]), text.left(1), text.right(1), text.mid(1, 1)});
    }
    QStringList found;
    for (const auto& document : records.documentsWrittenPerOwner()) found << describe(document);
    EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindDocumentsWrittenPerOwner,
    ::testing::Values(
        PerOwnerCase{"OneParcelOfFourOwners", {"dA1", "dB1", "dC1", "dD1"}, {"A:1 B:1 C:1 D:1"}},
        PerOwnerCase{"TwoParcelsOfThreeOwners", {"dA1", "dA2", "dB1", "dB2", "dC1", "dC2"}, {"A:12 B:12 C:12"}},
        PerOwnerCase{"OneOwnerWithTwoParcelsIsNoSuchDocument", {"dA1", "dA2"}, {}},
        PerOwnerCase{"AnotherParcelBeforeThemStaysApart", {"dA9", "dB1", "dC1"}, {"B:1 C:1"}},
        PerOwnerCase{"TwoDocumentsOfTheSameLines", {"dA1", "dB1", "dA2", "dB2"}, {"A:1 B:1", "A:2 B:2"}},
        PerOwnerCase{"OtherDocumentLinesPartThem", {"dA1", "eB1"}, {}},
        PerOwnerCase{"ABlockCutShortIsNotTheSame", {"dA1", "dA2", "dB1"}, {}},
        PerOwnerCase{"ABreakPartsThem", {"dA1", "-", "dB1", "dC1"}, {"B:1 C:1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
