#include <gtest/gtest.h>

#include <QRegularExpression>

#include "card/CardDocumentFixture.h"
#include "office/CardTarget.h"
#include "office/RegCardCommands.h"
#include "office/RegCardFill.h"
#include "office/RegCardState.h"
#include "support/LibreOffice.h"

namespace {

// A parcel of quarter "001" with a lease, four land uses and a document of three owners: a
// citizen, a foreigner and a legal entity founded abroad.
class RegCardFillTest : public CardDocumentFixture {
protected:
    void SetUp() override
    {
        CardDocumentFixture::SetUp();
        project->DS_KodKOATU = QStringLiteral("3222486200");
        project->SD_ZonaCadastr = QStringLiteral("01");
        project->BC_KvartalCadastr = QStringLiteral("001");
        parcel->SC_NomUch = QStringLiteral("0010123");
        parcel->AS_PlosadUch = 2.5;
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гора");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral(" вул. Садова ");
        parcel->AD_AdressUch5_NomBud = QStringLiteral("12");
        parcel->PF_KodUKFVZ = QStringLiteral("100");
        parcel->CV_CelevoeIsp = QStringLiteral("01.01");
        parcel->LE_Or1_PIB = QStringLiteral("ТОВ Агро");
        parcel->LE_Or2_Ink = QStringLiteral("12345678");
        parcel->LE_Or7_RegNomD = QStringLiteral("041");
        parcel->LE_Or10_OplDen = QStringLiteral("1500");
        addLandUse("05", 1.0);
        addLandUse("07", 0.5);
        addLandUse("12", 0.25);
        addLandUse("01", 0.75);
        document->GA_DocumNaPravo1_Vid = QStringLiteral("2");
        document->PZ_PidstNad1_Kod = QStringLiteral("РС");
        document->PZ_PidstNad2_Data = QStringLiteral("05032010");
        document->PZ_PidstNad3_NomRih = QStringLiteral("15");
        document->PZ_PidstNad4_NomBl = QStringLiteral("ЯЯ 123456");
        addCitizen();
        addForeigner();
        addLegalEntity();
    }

    void addCitizen()
    {
        auto owner = addOwner(document, QStringLiteral("Шевченко Тарас Григорович"));
        owner->KF_INKfizOsobi = QStringLiteral("1234567890");
        owner->PP_Pasport1_KodStrani = QStringLiteral("804");
        owner->PP_Pasport2_TipDoc = QStringLiteral("В");
        owner->PP_Pasport3_SeriaNom = QStringLiteral("МА 123456");
        owner->AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
        owner->AU_AdressVlasn4_Raion = QStringLiteral("Обухівський");
        owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Гора");
        owner->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Садова");
        owner->AU_AdressVlasn7_NomBud = QStringLiteral("1");
        owner->AU_AdressVlasn9_NomKv = QStringLiteral("2");
        owner->VP_PravVlasnDola = QStringLiteral("1/3");
    }
    void addForeigner()
    {
        auto owner = addOwner(document, QStringLiteral("John Smith"));
        owner->KF_INKfizOsobi = QStringLiteral("9876543210");
        owner->PP_Pasport1_KodStrani = QStringLiteral("826");
        owner->PP_Pasport2_TipDoc = QStringLiteral("П");
        owner->PP_Pasport3_SeriaNom = QStringLiteral("123456789");
        owner->AU_AdressVlasn4_Raion = QStringLiteral("м. Київ");
        owner->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Хрещатик");
        owner->VP_PravVlasnDola = QStringLiteral("1/3");
    }
    void addLegalEntity()
    {
        auto owner = addOwner(document, QStringLiteral("ТОВ Нива"));
        owner->KU_INKUredOsobi = QStringLiteral("87654321");
        owner->AU_AdressVlasn1_KodStrani = QStringLiteral("616");
        owner->AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
        owner->AU_AdressVlasn8_NomKorp = QStringLiteral("3");
        owner->VP_PravVlasnDola = QStringLiteral("1/3");
    }

    // Fills a fresh card, saves it and reads it back; the saved file's path.
    QString fill()
    {
        const QString path = savedCard(QStringLiteral("filled.docx"));
        EXPECT_TRUE(filled.open(path));
        return path;
    }

    // The body rows of one table in the listing, without its number.
    QStringList rowsOf(int table)
    {
        QStringList rows;
        const QString prefix = QString::number(table) + u' ';
        for (const QString& line : listing(filled))
            if (line.startsWith(prefix)) rows << line.mid(prefix.size());
        return rows;
    }

    static QString readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    DocxDocument filled;
};

TEST_F(RegCardFillTest, FillsTheCellsOfTablesTwoToNine)
{
    const QString path = fill();
    const QStringList expected{
        "2 1: Вид документа, що посвідчує право | Державний акт на право власності на землю",
        "2 2: Форма власності | Приватна власність",
        "2 3: Категорія власника (користувача) | Фізичні особи (громадяни України)",
        "3 3: 1 | Шевченко Тарас Григорович | 804 | 1234567890 | В | МА 123456 | Київська обл., Обухівський район, "
        "с. Гора, вул. Садова, 1, кв.2 | 1/3",
        "3 4: 2 | John Smith | 826 | 9876543210 | П | 123456789 | м. Київ, вул. Хрещатик | 1/3",
        "3 5: 3 | ТОВ Нива | 804 | 87654321 |  |  | Київська обл., корп.3 | 1/3",
        "4 5: 1 | 32 | 224 | 862 | 00 | 01 | 001 | 0123 | с. Гора | вул. Садова | 12 | ",
        "5 4: 1 | 3222486200:01:001:0123 | 2,5000 | 1,7500 | 1,0000 | 0,5000 | 0,2500 | 0,7500",
        "6 3: 1 | 3222486200:01:001:0123 | РС | 01.01 Для ведення товарного сільськогосподарського виробництва | "
        "05.03.2010 | 15 | ЯЯ 123456",
        "7 3: 1 | 3222486200:01:001:0123 | оренда | О | 12345678 | 2,5000 | 1500 |  |  | 041 |  | ",
        "8 3: Орендар: ТОВ Агро",
        "9 1: Дата заповнення: | 5 березня | 202 | 4 | р.",
    };
    EXPECT_EQ(listing(filled), expected);
    EXPECT_EQ(regCard().cardOwner->NM_PibVlasn, QStringLiteral("ТОВ Нива")) << "the last owner written";

    LibreOffice office;
    EXPECT_FALSE(office.convert(path, QStringLiteral("pdf")).isEmpty());
    const QString text = office.text(path);
    for (const char* shown : {"Фізичні особи (громадяни України)", "John Smith", "3222486200:01:001:0123", "1,7500",
                              "05.03.2010", "Орендар: ТОВ Агро", "5 березня", "Київська обл., корп.3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
}

TEST_F(RegCardFillTest, OwnerTableHoldsTheFirstNineOwnersOnly)
{
    for (int i = 4; i <= 12; ++i) addOwner(document, QStringLiteral("Власник %1").arg(i));
    fill();
    const QStringList owners = rowsOf(3);
    ASSERT_EQ(owners.size(), 9);
    EXPECT_TRUE(owners.last().startsWith(QStringLiteral("11: 9 | Власник 9 |")));
    EXPECT_EQ(regCard().cardOwner->NM_PibVlasn, QStringLiteral("Власник 9"));
}

TEST_F(RegCardFillTest, OwnerRowsOfALongerTemplateAreRemovedOrAdded)
{
    {  // The user's own card, whose owner table has five rows.
        DocxDocument own;
        ASSERT_TRUE(own.open(templatePath()));
        ASSERT_TRUE(own.table(3)->appendRow());
        ASSERT_TRUE(own.table(3)->appendRow());
        ASSERT_TRUE(QDir(userFolder.path()).mkpath(QStringLiteral("карточка")));
        ASSERT_TRUE(own.saveAs(userFolder.filePath(QStringLiteral("карточка/карточка.docx"))));
    }
    ASSERT_EQ(mdlRegCard::CardTemplatePath(), userFolder.filePath(QStringLiteral("карточка/карточка.docx")));
    const auto fillFrom = [this](int owners) {
        document->LinkOwner.Clear();
        for (int i = 1; i <= owners; ++i) addOwner(document, QStringLiteral("Власник %1").arg(i));
        EXPECT_TRUE(mdlRegCard::TakeCardObjects(document));
        DocxDocument card;
        EXPECT_TRUE(card.open(mdlRegCard::CardTemplatePath()));
        EXPECT_EQ(card.table(3)->rowCount(), 5);
        EXPECT_TRUE(mdlRegCard::FillCard(card));
        return card.table(3)->rowCount();
    };
    EXPECT_EQ(fillFrom(1), 3);
    EXPECT_EQ(fillFrom(5), 7);
}

TEST_F(RegCardFillTest, KoatuuCodeIsSplitAsFarAsItReaches)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3222486200", "1 | 32 | 224 | 862 | 00 |"},
        {"3222486", "1 | 32 | 224 |  |  |"},
        {" 32", "1 |  3 |  |  |  |"},
    };
    for (const auto& [code, cells] : cases) {
        project->DS_KodKOATU = QString::fromUtf8(code);
        fill();
        EXPECT_TRUE(rowsOf(4).value(0).startsWith(QStringLiteral("5: ") + QString::fromUtf8(cells)))
            << code << " " << rowsOf(4).value(0).toStdString();
    }
}

TEST_F(RegCardFillTest, AParcelOutsideTheQuarterHasTheNumberUpToTheZone)
{
    parcel->SC_NomUch = QStringLiteral("0020123");
    fill();
    EXPECT_TRUE(rowsOf(4).value(0).contains(QStringLiteral("| 01 | 001 |  | с. Гора")));
    EXPECT_TRUE(rowsOf(5).value(0).startsWith(QStringLiteral("4: 1 | 3222486200:01 | 2,5000")));
    EXPECT_TRUE(rowsOf(6).value(0).startsWith(QStringLiteral("3: 1 | 3222486200:01 | РС")));
}

TEST_F(RegCardFillTest, WithoutEncumbrancesOrLesseeTheirTablesAreHidden)
{
    parcel->LE_Or1_PIB.clear();
    parcel->LE_Or2_Ink.clear();
    parcel->LE_Or7_RegNomD.clear();
    parcel->LE_Or10_OplDen.clear();
    const QString path = fill();
    EXPECT_TRUE(rowsOf(7).isEmpty()) << "only the two heading rows stay";
    EXPECT_EQ(rowsOf(8), QStringList{"3: "});
    LibreOffice office;
    const QString html = readAll(office.convert(path, QStringLiteral("html")));
    for (const QString& hidden : {QStringLiteral("Обмеження (обтяження)"), QStringLiteral("Орендар")}) {
        EXPECT_GT(html.count(hidden), 0) << hidden.toStdString();
        EXPECT_EQ(html.count(QStringLiteral("display: none\">") + hidden), html.count(hidden)) << hidden.toStdString();
    }
    EXPECT_FALSE(html.contains(QStringLiteral("display: none\">Підстава набуття права")));
}

TEST_F(RegCardFillTest, EncumbranceRowsAreAddedAndEveryOneShown)
{
    parcel->LS_ObmPravVlas1_Kod = QStringLiteral("01.01");
    addLandUse("02", 0.1)->LM_PravObmKor1_KodServ = QStringLiteral("03");
    const QString path = fill();
    const QStringList rows = rowsOf(7);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("4: 2 | 3222486200:01:001:0123 | обмеження | 01.01 |")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("5: 3 | 3222486200:01:001:0123 | сервітут | 03 |")));
    LibreOffice office;
    const QString html = readAll(office.convert(path, QStringLiteral("html")));
    EXPECT_TRUE(html.contains(QStringLiteral("сервітут")));
    EXPECT_FALSE(html.contains(QStringLiteral("display: none"))) << "every table shown";
}

TEST_F(RegCardFillTest, WithAutoDateOffTheDateKeepsTheTemplatesText)
{
    app().settings.autoDate = false;
    fill();
    EXPECT_EQ(rowsOf(9), QStringList{"1: Дата заповнення: | ___ ________ | 202 | _ | р."});
}

TEST_F(RegCardFillTest, BasisDateFormsAndBlankCells)
{
    const std::pair<const char*, const char*> cases[] = {
        {"05.03.2010", "05.03.2010"}, {"__.__.____", ""}, {"", ""}, {"5.3.10", "53.10."}};
    document->PZ_PidstNad4_NomBl.clear();
    for (const auto& [stored, shown] : cases) {
        document->PZ_PidstNad2_Data = QString::fromUtf8(stored);
        fill();
        EXPECT_TRUE(rowsOf(6).value(0).endsWith(QStringLiteral("| %1 | 15 | ").arg(QString::fromUtf8(shown))))
            << stored << " " << rowsOf(6).value(0).toStdString();
    }
}

TEST_F(RegCardFillTest, FailsWhereTheCardCannotBeFilled)
{
    ASSERT_TRUE(mdlRegCard::TakeCardObjects(document));
    DocxDocument card;
    ASSERT_TRUE(card.open(templatePath()));
    document->PZ_PidstNad2_Data = QStringLiteral("1.2");
    EXPECT_FALSE(mdlRegCard::FillCard(card)) << "a basis date too short";

    document->PZ_PidstNad2_Data.clear();
    document->LinkOwner.Add(QStringLiteral("O_missing"), QStringLiteral("O_missing"));
    EXPECT_FALSE(mdlRegCard::FillCard(card)) << "an owner key without owner";

    document->LinkOwner.Remove(QStringLiteral("O_missing"));
    ASSERT_TRUE(card.table(9)->deleteRow(1));
    EXPECT_FALSE(mdlRegCard::FillCard(card)) << "a card without table 9";

    QFile::remove(QDir(app().programFolder).filePath(QStringLiteral("Base/UKFVZ.csv")));
    regCard().flagCardSpr = false;
    ASSERT_TRUE(card.open(templatePath()));
    EXPECT_FALSE(mdlRegCard::FillCard(card)) << "a dictionary missing";
}

}  // namespace
