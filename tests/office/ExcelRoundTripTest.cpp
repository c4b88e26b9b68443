/*
 * Checks a round trip through the new exchange. Three linked documents are filled with values that
 * differ by index. MakeTable_new lays the blank table at a path, and Write_Excel_new, through
 * writeRows, writes the project onto it. Read_Excel_new then reads it into a fresh current
 * project. The two sides are compared object by object, by position: each text member both
 * directions carry, the parcel area, and the project's KOATU, zone and quarter.
 */
#include <initializer_list>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/ExcelFixture.h"

namespace {

// Compares the listed QString members one at a time through member pointers. A failure names the
// document number and the member's 1-based place in the list.
template <class T>
void expectSame(const T& written, const T& read, std::initializer_list<QString T::*> members, int document)
{
    int n = 0;
    for (QString T::*member : members)
        EXPECT_EQ(read.*member, written.*member) << "document " << document << ", member " << ++n;
}

// A project written by Write_Excel_new onto the blank table and read back by Read_Excel_new
// into a new project gives back every field both directions carry.
class ExcelRoundTrip : public ExcelFixture {
protected:
    // Gives every carried field a value that differs by i, so a row read into the wrong object
    // fails. Owner 3 gets a district starting with "м." and no settlement, the pair the reader
    // produces for such a settlement cell.
    void fill(int i, const Linked& row)
    {
        const QString n = QString::number(i);
        mPolygon& p = *row.parcel;
        p.SC_NomUch = QStringLiteral("001001") + n;
        p.AS_PlosadUch = 0.1234 * i;
        p.AD_AdressUch2_NasNaz = QStringLiteral("с. Нове");
        p.AD_AdressUch4_PrNazva = QStringLiteral("вул. Шкільна");
        p.AD_AdressUch5_NomBud = n;
        p.AD_AdressUch6_NomKv = QStringLiteral("1") + n;
        p.PV_UmovaStrokNad1_Rejim = QStringLiteral("1");
        p.PV_UmovaStrokNad2_Termin = QStringLiteral("49 років");
        p.CV_CelevoeIsp = QStringLiteral("01.01");
        p.TX_OpisUch = QStringLiteral("для ведення господарства ") + n;
        p.PF_KodUKFVZ = QStringLiteral("100");
        p.MP_SposViznKoordUzlov = QStringLiteral("3");
        p.CM_Comment = QStringLiteral("примітка ") + n;
        mOwner& o = *row.owner;
        o.NM_PibVlasn = QStringLiteral("Власник ") + n;
        o.AU_AdressVlasn3_Oblast = QStringLiteral("Одеська");
        o.AU_AdressVlasn4_Raion = i == 3 ? QStringLiteral("м.Одеса") : QStringLiteral("Біляївський");
        o.AU_AdressVlasn51_SeloNazva = i == 3 ? QString() : QStringLiteral("с. Маяки");
        o.AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Миру");
        o.AU_AdressVlasn7_NomBud = n;
        o.AU_AdressVlasn8_NomKorp = QStringLiteral("А");
        o.AU_AdressVlasn9_NomKv = QStringLiteral("1") + n;
        o.PP_Pasport3_SeriaNom = QStringLiteral("КЕ12345") + n;
        o.PP_Pasport1_KodStrani = QStringLiteral("804");
        o.PP_Pasport2_TipDoc = QStringLiteral("1");
        (i == 2 ? o.KU_INKUredOsobi : o.KF_INKfizOsobi) = i == 2 ? QStringLiteral("12345678") : QStringLiteral("123456789") + n;
        o.KZ_KodVlasnF6Zem = QStringLiteral("11");
        // Owner 1's share is a decimal with two places, the form the reader gives decimals; the
        // others get "1/2" and "1/3".
        o.VP_PravVlasnDola = i == 1 ? QStringLiteral("0.50") : QStringLiteral("1/") + n;
        mDocument& d = *row.document;
        d.PZ_PidstNad1_Kod = QStringLiteral("РС");
        d.PZ_PidstNad2_Data = QStringLiteral("01.02.2024");
        d.PZ_PidstNad3_NomRih = QStringLiteral("1") + n;
        d.PZ_PidstNad4_NomBl = QStringLiteral("Б") + n;
        d.PZ_Dop = QStringLiteral("сесія");
        d.TD_TipTechDok1_Tip = QStringLiteral("2");
        d.TD_TipTechDok2_Data = QStringLiteral("03.02.2024");
        d.TD_TipTechDok3_PidprVikon = QStringLiteral("ТОВ Геодезист");
        d.TD_TipTechDok4_PIBVikonav = QStringLiteral("Петренко");
        d.GA_DocumNaPravo1_Vid = QStringLiteral("ДА");
        d.GA_DocumNaPravo2_SerNomBl = QStringLiteral("ЯЯ ") + n;
        d.GA_DocumNaPravo3_NomBookReg = QStringLiteral("5");
        d.GA_DocumNaPravo4_RegNom = QStringLiteral("7") + n;
        d.GA_DocumNaPravo5_DataReg = QStringLiteral("03.03.2024");
        // Free values 1 to 10 each carry both the index and their own number, so a swap between
        // columns shows.
        for (int v = 1; v <= 10; ++v) d.freeValue(v) = QStringLiteral("значення %1.%2").arg(n).arg(v);
    }
};

TEST_F(ExcelRoundTrip, WrittenRowsReadBackIntoEqualObjects)
{
    // The project's KOATU, zone and quarter are set, so the written cadastral numbers carry them
    // back into the new project.
    project->DS_KodKOATU = QStringLiteral("5122786400");
    project->SD_ZonaCadastr = QStringLiteral("02");
    project->BC_KvartalCadastr = QStringLiteral("001");
    for (int i = 1; i <= 3; ++i) fill(i, linkedDocument());
    const QString path = folder.filePath(QStringLiteral("обмін.xlsx"));
    // MakeTable_new asks for its file, so the path is queued before it. writeRows then answers its
    // file and row dialogs with the same path and "2".
    prompts.answerFile(path);
    excel.MakeTable_new();
    writeRows(path, QStringLiteral("2"));

    // The written project is kept aside and a new empty one becomes current, so items 1 to 3 read
    // back line up with the written ones by position.
    const std::shared_ptr<mProj> written = project;
    project = std::make_shared<mProj>(&app());
    app().curProj = project;
    // "2-" reads to the last row with a value, the three written rows. allAnswersUsed confirms
    // that every queued dialog answer was consumed.
    readRows(path, QStringLiteral("2-"));
    EXPECT_TRUE(prompts.allAnswersUsed());
    ASSERT_EQ(project->colDocuments.Count(), 3);
    EXPECT_EQ(QStringList({project->DS_KodKOATU, project->SD_ZonaCadastr, project->BC_KvartalCadastr}),
              QStringList({written->DS_KodKOATU, written->SD_ZonaCadastr, written->BC_KvartalCadastr}));
    for (int i = 1; i <= 3; ++i) {
        const mDocument& d = *written->colDocuments.Item(i);
        expectSame(d, document(i),
                   {&mDocument::PZ_PidstNad1_Kod, &mDocument::PZ_PidstNad2_Data, &mDocument::PZ_PidstNad3_NomRih,
                    &mDocument::PZ_PidstNad4_NomBl, &mDocument::PZ_Dop, &mDocument::TD_TipTechDok1_Tip,
                    &mDocument::TD_TipTechDok2_Data, &mDocument::TD_TipTechDok3_PidprVikon,
                    &mDocument::TD_TipTechDok4_PIBVikonav, &mDocument::GA_DocumNaPravo1_Vid,
                    &mDocument::GA_DocumNaPravo2_SerNomBl, &mDocument::GA_DocumNaPravo3_NomBookReg,
                    &mDocument::GA_DocumNaPravo4_RegNom, &mDocument::GA_DocumNaPravo5_DataReg, &mDocument::V1,
                    &mDocument::V2, &mDocument::V3, &mDocument::V4, &mDocument::V5, &mDocument::V6, &mDocument::V7,
                    &mDocument::V8, &mDocument::V9, &mDocument::V10},
                   i);
        const mPolygon& p = *written->colPolygons.Item(i);
        expectSame(p, parcel(i),
                   {&mPolygon::SC_NomUch, &mPolygon::AD_AdressUch2_NasNaz, &mPolygon::AD_AdressUch4_PrNazva,
                    &mPolygon::AD_AdressUch5_NomBud, &mPolygon::AD_AdressUch6_NomKv, &mPolygon::PV_UmovaStrokNad1_Rejim,
                    &mPolygon::PV_UmovaStrokNad2_Termin, &mPolygon::CV_CelevoeIsp, &mPolygon::TX_OpisUch,
                    &mPolygon::PF_KodUKFVZ, &mPolygon::MP_SposViznKoordUzlov, &mPolygon::CM_Comment},
                   i);
        // Area is a double, so it is compared apart from the text members.
        EXPECT_DOUBLE_EQ(parcel(i).AS_PlosadUch, p.AS_PlosadUch);
        const mOwner& o = *written->colOwners.Item(i);
        expectSame(o, owner(i),
                   {&mOwner::NM_PibVlasn, &mOwner::AU_AdressVlasn3_Oblast, &mOwner::AU_AdressVlasn4_Raion,
                    &mOwner::AU_AdressVlasn51_SeloNazva, &mOwner::AU_AdressVlasn61_PrNazva, &mOwner::AU_AdressVlasn7_NomBud,
                    &mOwner::AU_AdressVlasn8_NomKorp, &mOwner::AU_AdressVlasn9_NomKv, &mOwner::PP_Pasport3_SeriaNom,
                    &mOwner::PP_Pasport1_KodStrani, &mOwner::PP_Pasport2_TipDoc, &mOwner::KF_INKfizOsobi,
                    &mOwner::KU_INKUredOsobi, &mOwner::KZ_KodVlasnF6Zem, &mOwner::VP_PravVlasnDola},
                   i);
    }
}

}  // namespace
