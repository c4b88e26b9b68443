#include <QStringList>
#include <gtest/gtest.h>

#include "platform/wordproc/ParagraphText.h"

namespace {

// A paragraph written as its pieces: "|" parts text nodes, "#" stands for a mark (a tab).
struct Paragraph {
    explicit Paragraph(const QString& pieces)
    {
        root = xml.append_child("p");
        for (const QString& piece : pieces.split(u'|')) {
            if (piece == QLatin1String("#")) {
                root.append_child("mark");
                text.addMark();
                continue;
            }
            pugi::xml_node node = root.append_child("t").append_child(pugi::node_pcdata);
            setNodeText(node, piece);
            text.addText(node);
        }
    }
    QString pieces() const
    {
        QStringList parts;
        for (pugi::xml_node child : root.children())
            parts << (std::string_view(child.name()) == "mark" ? QStringLiteral("#") : nodeText(child.first_child()));
        return parts.join(u'|');
    }
    pugi::xml_document xml;
    pugi::xml_node root;
    ParagraphText text;
};

// "p=v" pairs, "," between them; a pair without "=" is kept as typed.
PlaceholderMatcher matcherOf(const char* pairs)
{
    PlaceholderMatcher matcher;
    for (const QString& pair : QString::fromUtf8(pairs).split(u',', Qt::SkipEmptyParts)) {
        if (pair.contains(u'='))
            matcher.add(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        else
            matcher.keep(pair);
    }
    return matcher;
}

TEST(ParagraphTextTest, ReplacesPlaceholdersAcrossPiecesInOnePass)
{
    struct Case {
        const char* pieces;
        const char* placeholders;
        int count;
        const char* result;
    };
    const Case cases[] = {
        {"Власник fi|o_fam.", "fio_fam=Шевченко", 1, "Власник Шевченко|."},
        {"a|fio|_fam|b", "fio_fam=", 1, "a|||b"},
        {"fio_|fam fio|_fam", "fio_fam=X", 2, "X| X|"},
        // A number goes on as far as its digits: "v1" is not in "v10", "smi_2" not in "smi_21".
        {"v1 v10 v1", "v1=X", 2, "X v10 X"},
        {"v1|0 v1", "v1=X,v10=Y", 2, "Y| X"},
        {"[smi_21] [smsf_21] [smsiof_22] smi_2", "smi_2=2.,smsf_2=Бойко,smsiof_2=Олег Бойко", 1,
         "[smi_21] [smsf_21] [smsiof_22] 2."},
        // The longest placeholder standing at a place wins, one left standing included.
        {"fio_famx fio_x", "fio=A,fio_fam=B", 2, "Bx A_x"},
        {"fio_fam", "fio=A,fio_fam", 0, "fio_fam"},
        {"FIO_FAM", "fio_fam=X", 0, "FIO_FAM"},
        {"fio|#|_fam", "fio_fam=X", 0, "fio|#|_fam"},
        {"aaa", "aa=b", 1, "ba"},
        // A value is not searched again.
        {"fio model", "fio=model fio,model=M", 2, "model fio M"},
        {"text", "", 0, "text"},
    };
    for (const Case& c : cases) {
        Paragraph paragraph(QString::fromUtf8(c.pieces));
        int edited = 0;
        const int count = paragraph.text.replace(matcherOf(c.placeholders), [&](pugi::xml_node, const QString&) { ++edited; });
        EXPECT_EQ(count, c.count) << c.pieces;
        EXPECT_EQ(paragraph.pieces().toStdString(), c.result) << c.pieces;
        EXPECT_EQ(edited > 0, c.count > 0) << c.pieces;
        EXPECT_EQ(paragraph.text.text().toStdString(), QString(c.result).remove(u'|').replace(u'#', QChar(0xFFFC)).toStdString())
            << c.pieces;
    }
}

// Twenty thousand numbered placeholders, each in a piece of its own, are each replaced by
// their own value, "smi_1" never taken for the start of "smi_10". What filling them costs
// is measured by bench_wordproc.
TEST(ParagraphTextTest, EachOfThousandsOfPlaceholdersTakesItsOwnValue)
{
    constexpr int kPlaceholders = 20000;
    PlaceholderMatcher matcher;
    QStringList pieces;
    QStringList filled;
    for (int i = 1; i <= kPlaceholders; ++i) {
        matcher.add(QStringLiteral("smi_%1").arg(i), QStringLiteral("%1.").arg(i));
        pieces << QStringLiteral("smi_%1 ").arg(i);
        filled << QStringLiteral("%1. ").arg(i);
    }
    Paragraph paragraph(pieces.join(u'|'));
    EXPECT_EQ(paragraph.text.replace(matcher, [](pugi::xml_node, const QString&) {}), kPlaceholders);
    EXPECT_TRUE(paragraph.pieces() == filled.join(u'|')) << paragraph.pieces().left(200).toStdString();
}

}  // namespace
