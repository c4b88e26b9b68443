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

TEST(ParagraphTextTest, ReplacesOccurrencesAcrossPieces)
{
    struct Case {
        const char* pieces;
        const char* placeholder;
        const char* value;
        QStringList longer;
        int count;
        const char* result;
    };
    const Case cases[] = {
        {"Власник fi|o_fam.", "fio_fam", "Шевченко", {}, 1, "Власник Шевченко|."},
        {"a|fio|_fam|b", "fio_fam", "", {}, 1, "a|||b"},
        {"fio_|fam fio|_fam", "fio_fam", "X", {}, 2, "X| X|"},
        {"v1 v10 v1", "v1", "X", {QStringLiteral("v10")}, 2, "X v10 X"},
        {"v1|0 v1", "v1", "X", {QStringLiteral("v10")}, 1, "v1|0 X"},
        {"FIO_FAM", "fio_fam", "X", {}, 0, "FIO_FAM"},
        {"fio|#|_fam", "fio_fam", "X", {}, 0, "fio|#|_fam"},
        {"aaa", "aa", "b", {}, 1, "ba"},
        {"fio fio", "fio", "fio fio", {}, 2, "fio fio fio fio"},
        {"text", "", "X", {}, 0, "text"},
    };
    for (const Case& c : cases) {
        Paragraph paragraph(QString::fromUtf8(c.pieces));
        int edited = 0;
        const int count = paragraph.text.replaceAll(QString::fromUtf8(c.placeholder), QString::fromUtf8(c.value), c.longer,
                                                    [&](pugi::xml_node, const QString&) { ++edited; });
        EXPECT_EQ(count, c.count) << c.pieces;
        EXPECT_EQ(paragraph.pieces().toStdString(), c.result) << c.pieces;
        EXPECT_EQ(edited > 0, c.count > 0) << c.pieces;
    }
}

}  // namespace
