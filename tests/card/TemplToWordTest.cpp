/*
 * Runs the Word fill on the fixture's docx template and checks the written copy: its text against
 * a stored expected text, and the table tidying that drops empty last rows and gives one-row
 * tables a bottom line.
 */
#include <gtest/gtest.h>

#include "card/TemplFillFixture.h"
#include "office/RegCardState.h"
#include "office/TemplToWord.h"

namespace {

class TemplToWordTest : public TemplFillFixture {
protected:
    TemplToWordTest()
        : TemplFillFixture(QStringLiteral("docx"))
    {
    }
};

TEST_F(TemplToWordTest, FillsACopyNamedAfterTheExchangeFileAndShowsIt)
{
    const QByteArray before = fileHash(templ);
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    EXPECT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    EXPECT_EQ(fileHash(templ), before) << "the user's template is unchanged";
    EXPECT_EQ(regCard().wordDoc, nullptr);
    // The fill leaves the owner's nominative surname in app().fioFam.
    EXPECT_EQ(app().fioFam, QStringLiteral("Петренко")) << "the nominative split is left";

    LibreOffice office;
    const QString text = office.text(filledPath());
    // LibreOffice extracts the filled document's text, compared after trimming with the stored
    // expected text.
    EXPECT_EQ(text.trimmed(), readText(QStringLiteral(SARTOL_TEST_DATA "/card/template-filled.txt")).trimmed());
}

TEST_F(TemplToWordTest, TablesLoseTheirEmptyLastRowsAndOneRowTablesGetTheirLine)
{
    prompts.answerFile(templ);
    mdlRegCard::ToWord();
    DocxDocument filled;
    ASSERT_TRUE(filled.open(filledPath()));
    // Adjacent rows 3 to 5 emptied and dropped; the gap above a filled row and a last row
    // with a cell merged away stay.
    const std::pair<int, int> rowCounts[] = {{1, 3}, {2, 1}, {3, 1}, {4, 3}, {5, 2}};
    for (const auto& [table, rows] : rowCounts) EXPECT_EQ(filled.table(table)->rowCount(), rows) << table;
    LibreOffice office;
    const QString html = readText(office.convert(filledPath(), QStringLiteral("html")));
    // 600 characters from "Підпис" cover the signature table, which must have a bottom border; the
    // table starting at cell "A" must have none before its closing tag.
    const QString signature = html.mid(html.indexOf(QStringLiteral("Підпис")), 600);
    const QString full = html.mid(html.indexOf(QStringLiteral(">A<")), 600);
    EXPECT_TRUE(signature.contains(QStringLiteral("border-bottom: 1px solid"))) << signature.toStdString();
    EXPECT_FALSE(full.left(full.indexOf(QStringLiteral("</table>"))).contains(QStringLiteral("border-bottom: 1px solid")));
}

}  // namespace
