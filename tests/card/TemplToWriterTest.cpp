/*
 * Runs the Writer fill on the fixture's odt template: it must show no message, write and show the
 * document under the exchange file's name, leave the template's bytes alone, and release the
 * Writer document with the Writer flag off. The filled text is checked against a stored expected
 * text and, in the second test, for placeholders left in place.
 */
#include <gtest/gtest.h>

#include "card/TemplFillFixture.h"
#include "office/RegCardState.h"
#include "office/TemplToWriter.h"

namespace {

class TemplToWriterTest : public TemplFillFixture {
protected:
    TemplToWriterTest()
        : TemplFillFixture(QStringLiteral("odt"))
    {
    }

    // The written document as LibreOffice reads it.
    QString filledText() { return LibreOffice().text(filledPath()); }
};

// The Writer list leaves out the parcel's street-first address, its building number and the
// passport's authority and date; no table is tidied.
TEST_F(TemplToWriterTest, FillsTheOpenDocumentWritesItUnderTheExchangeFilesNameAndShowsIt)
{
    const QByteArray before = fileHash(templ);
    prompts.answerFile(templ);
    mdlRegCard::ToWriter();
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    EXPECT_EQ(fileHash(templ), before) << "the user's template is unchanged";
    EXPECT_EQ(regCard().writerDoc, nullptr);
    EXPECT_FALSE(regCard().flagWriterOn);
    EXPECT_EQ(filledText().trimmed().toStdString(),
              readText(QStringLiteral(SARTOL_TEST_DATA "/card/template-filled-writer.txt")).trimmed().toStdString());
}

TEST_F(TemplToWriterTest, BlankValuesLeaveTheirPlaceholdersAndNamesWithoutStoredFormsAreDeclined)
{
    // A KOATUU code missing from the fixture's dictionaries, so council, district, administration
    // and region placeholders stay as written.
    project->DS_KodKOATU = QStringLiteral("5910100000");
    parcel->TX_OpisUch = QStringLiteral("  ");
    for (const char* basis : {".//Document", ".//DocumentNumber", ".//DocumentDate"}) setOwnerXml(basis, "");
    // A two-word name with no stored case forms: the forms are declined from it, it counts as
    // male, and the missing patronymic leaves a doubled blank and an empty initial, as in "Коваля
    // І..".
    owner->NM_PibVlasn = QStringLiteral("Коваль Іван");
    owner->NM_rad.clear();
    owner->NM_dat.clear();
    prompts.answerFile(templ);
    mdlRegCard::ToWriter();
    const QString text = filledText();
    for (const char* line :
         {"Я, громадянин Коваль Іван , який ознайомлений з умовами.",
          "Від громадянина Коваля Івана  (Коваля І..); громадянину Ковалю Івану  (Ковалю І..)",
          "Призначення: celevoe; точок: 4.",
          "Підстава: osnovanie.",
          "Рада: sovet_i, sovet_r; район: raion_i, raion_r; адміністрація: r_adm_i, r_adm_r; область: oblast_i, oblast_r.",
          "Площа 2,5000 га, кадастровий номер 5910100000:01:001:0123."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

}  // namespace
