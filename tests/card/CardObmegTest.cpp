/*
 * Checks mdlRegCard::FillCardObmeg, which lists restriction, lease, sublease and servitude rows
 * for the card's parcel and its land uses, and sets regCard().flagObmeg to whether any row was
 * made. Each ObmegRow is a run of text cells: the row number first, the cadastral number second,
 * the kind third and its letter or code fourth. The fixture's codes make the full cadastral number
 * "3222486200:01:001:0123", with the parcel number's last four digits after the quarter.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "card/CardFixture.h"
#include "office/CardObmeg.h"
#include "office/RegCardState.h"

namespace {

// A quarter "001" of zone "01" and a parcel "0010123" of 1.23456 ha in it.
class CardObmegTest : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        project->DS_KodKOATU = QStringLiteral("3222486200");
        project->SD_ZonaCadastr = QStringLiteral("01");
        project->BC_KvartalCadastr = QStringLiteral("001");
        parcel->SC_NomUch = QStringLiteral("0010123");
        parcel->AS_PlosadUch = 1.23456;
    }

    // The rows with their cells joined by "|".
    static QStringList listing(const std::vector<mdlRegCard::ObmegRow>& rows)
    {
        QStringList lines;
        for (const mdlRegCard::ObmegRow& row : rows) lines << QStringList(row.begin(), row.end()).join(u'|');
        return lines;
    }

    static QStringList rows() { return listing(mdlRegCard::FillCardObmeg()); }
};

TEST_F(CardObmegTest, NothingToListMakesNoRows)
{
    addLandUse("01", 0.5);
    regCard().flagObmeg = true;
    EXPECT_TRUE(rows().isEmpty());
    // A flag set beforehand is cleared when no row is made.
    EXPECT_FALSE(regCard().flagObmeg);

    parcel->LE_Or7_RegNomD = QStringLiteral("1");
    // Without a current project the fill makes nothing, even with a lease registration number on
    // the parcel.
    app().curProj.reset();
    EXPECT_TRUE(rows().isEmpty()) << "no current project";
    EXPECT_FALSE(regCard().flagObmeg);
}

TEST_F(CardObmegTest, ALeaseRegistrationNumberAloneMakesTheParcelsRow)
{
    parcel->LE_Or7_RegNomD = QStringLiteral("041234500123");
    // The term "49.0" is written as "49", and the parcel's area 1.23456 as "1,2346" under the
    // fixture's "," locale.
    parcel->PV_UmovaStrokNad2_Termin = QStringLiteral("49.0");
    EXPECT_EQ(rows(), QStringList{"1|3222486200:01:001:0123|оренда|О||1,2346|||49|041234500123||"});
    EXPECT_TRUE(regCard().flagObmeg);
}

TEST_F(CardObmegTest, TheQuarterJoinsTheCadastralNumberOnlyWhenTheParcelIsInIt)
{
    // The parcel number "0010123" starts with quarter "001", so only that quarter gives the full
    // number; "002" and an empty quarter stop it at the zone.
    const std::pair<const char*, const char*> cases[] = {
        {"001", "3222486200:01:001:0123"}, {"002", "3222486200:01"}, {"", "3222486200:01"}};
    parcel->LS_ObmPravVlas1_Kod = QStringLiteral("01.01");
    for (const auto& [quarter, number] : cases) {
        project->BC_KvartalCadastr = QString::fromUtf8(quarter);
        const std::vector<mdlRegCard::ObmegRow> made = mdlRegCard::FillCardObmeg();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front()[1], QString::fromUtf8(number)) << quarter;
    }
}

TEST_F(CardObmegTest, RowsStandInTheCardsOrder)
{
    addLandUse("01", 0.25)->LE_Or2_Ink = QStringLiteral("1111111111");
    // A key with no land use behind it is skipped and takes no row number.
    addMissingLandUseKey();
    addLandUse("02", 0.5)->LE_Or10_OplDen = QStringLiteral("1200");
    const auto third = addLandUse("05", 0.125);
    third->LM_PravObmKor1_KodServ = QStringLiteral("03");
    third->LM_PravObmKor3_PidstVst = QStringLiteral("договір");
    third->LM_PravObmKor5_regNomD = QStringLiteral("77");
    third->LM_PravObmKor6_Ink = QStringLiteral("22222222");
    third->LM_PravObmKor7_Stoim = QStringLiteral("500");
    parcel->LS_ObmPravVlas4_DataReg = QStringLiteral("01.01.2010");
    parcel->LS_ObmPravVlas5_RegNomDoc = QStringLiteral("88");
    parcel->LS_ObmPravVlas6_Ink = QStringLiteral("33333333");
    parcel->PV_UmovaStrokNad2_Termin = QStringLiteral("10");
    // The parcel's restriction comes first, then each land use in the parcel's list order; the
    // servitude's code "03" takes the letter cell. The parcel has no lease, so its term "10"
    // appears in no row.
    EXPECT_EQ(rows(), (QStringList{
                          "1|3222486200:01:001:0123|обмеження||33333333|1,2346||||88||",
                          "2|3222486200:01:001:0123|оренда|О|1111111111|0,2500||||||",
                          "3|3222486200:01:001:0123|оренда|О||0,5000|1200|||||",
                          "4|3222486200:01:001:0123|сервітут|03|22222222|0,1250|500|||77||договір",
                      }));
    // The fill leaves the card's land use at the last land use of the list.
    EXPECT_EQ(regCard().cardUgodie, third);
}

// Every area in the one form of the area setting, a land use's stated area too.
TEST_F(CardObmegTest, StatedAreasTermsAndTheSubleaseLetter)
{
    // A stated area that reads as a number replaces the area, 1.5 over the land use's 0.75. The
    // parcel sublease's stated area does not read as a number, so its area cell stays empty
    // instead of taking the parcel's area. The term "безстроково" gives an empty term cell.
    parcel->LE_Or9_PlosIzm = QStringLiteral("1.5");
    parcel->SL_SubOr6_PlosIzm = QStringLiteral("не число");
    parcel->SL_SubOr2_Ink = QStringLiteral("4444444444");
    parcel->PV_UmovaStrokNad2_Termin = QStringLiteral("безстроково");
    const auto landUse = addLandUse("01", 0.75);
    landUse->LE_Or9_PlosIzm = QStringLiteral("1.5");
    landUse->SL_SubOr4_RegNomD = QStringLiteral("99");
    EXPECT_EQ(rows(), (QStringList{
                          "1|3222486200:01:001:0123|оренда|О||1,5000||||||",
                          "2|3222486200:01:001:0123|суборенда|С|4444444444|||||||",
                          "3|3222486200:01:001:0123|оренда|О||1,5000||||||",
                          "4|3222486200:01:001:0123|суборенда|С||0,7500||||99||",
                      }));
    // The sublease letter must be the Cyrillic capital Es, U+0421, not the Latin C it looks like.
    for (const mdlRegCard::ObmegRow& row : mdlRegCard::FillCardObmeg())
        if (row[2] == QStringLiteral("суборенда")) {
            EXPECT_EQ(row[3], QString(QChar(0x0421)));
        }
}

}  // namespace
