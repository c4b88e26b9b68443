#include <QFile>

#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mSmejnik.h"
#include "platform/text/Cp1251.h"
#include "support/XmlSaveFixture.h"

// Every record of an IN4 file reaches an object, or the open names the line it could not
// place; the values are the file's, without the blank after a separating comma.
namespace {

class In4RecordPlacementTest : public XmlSaveFixture {
protected:
    static QStringList exampleLines()
    {
        QFile file(QStringLiteral(SARTOL_TEST_DATA "/in4/example.in4"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return Cp1251::decode(file.readAll()).split(QStringLiteral("\r\n"));
    }

    QString writeIn4(const QString& name, const QStringList& lines)
    {
        const QString file = path(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(Cp1251::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return file;
    }

    std::shared_ptr<mProj> open(const QString& file) { return In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(file); }

    // Saves the current project as IN4 and opens the saved file.
    std::shared_ptr<mProj> saveAndReopen(const QString& name)
    {
        QString target = path(name);
        EXPECT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target).ok());
        return open(target);
    }
};

// The format's example with its CI line taken out: the land use stays under the parcel
// whose record it follows, with no identifier, and every save carries it.
TEST_F(In4RecordPlacementTest, ALandUseWithoutItsCiLineIsKeptUnderItsParcel)
{
    QStringList lines = exampleLines();
    ASSERT_EQ(lines.removeAll(QStringLiteral("CI=1,")), 1);
    const auto read = open(writeIn4(QStringLiteral("no_ci.in4"), lines));
    ASSERT_TRUE(read);
    EXPECT_TRUE(prompts.shown().empty());
    ASSERT_EQ(read->colUgodies.Count(), 1);
    const auto landUse = read->colUgodies.Item(1);
    EXPECT_TRUE(read->colPolygons.Item(1)->ColUgodie.Exists(landUse->Ug_ID));
    EXPECT_EQ(landUse->CI_IdUg, 0);
    EXPECT_EQ(landUse->LC_NomBudKv, "1");
    EXPECT_EQ(landUse->ColMetric.size(), 5);

    const QByteArray xml = saveXml(QStringLiteral("no_ci.xml"));
    EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    EXPECT_EQ(textIn(xml, QStringLiteral("//LandParcelInfo/LandCode")), "002.01");

    const auto again = saveAndReopen(QStringLiteral("no_ci.in4"));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->colUgodies.Count(), 1);
    EXPECT_TRUE(again->colPolygons.Item(1)->ColUgodie.Exists(again->colUgodies.Item(1)->Ug_ID));
    EXPECT_EQ(again->colUgodies.Item(1)->CN_KodUgF6Zem, "002.01");
    EXPECT_EQ(again->colUgodies.Item(1)->ColMetric.size(), 5);
}

// A record before the first section, and codes that their section does not take, are
// named by their lines in one notice; the rest of the file is read.
TEST_F(In4RecordPlacementTest, RecordsNoObjectTakesAreNamedAtTheOpen)
{
    const QString file = writeIn4(QStringLiteral("misplaced.in4"),
                                  {"## ТОВ Приклад # 05.03.2017 #", "DS=\"3221286400\",", "BL,", "BC=\"005\",",
                                   "NM=\"Сусід\",", "SR,", "SC=\"0023\",", "AL=0.2500,", "CL,", "CI=1,", "SC=\"9\",",
                                   "NB,", "NM=\"Землі запасу\",", "CI=2,"});
    const auto read = open(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BC_KvartalCadastr, "005");
    EXPECT_EQ(read->colPolygons.Item(1)->SC_NomUch, "0023");
    EXPECT_EQ(read->colSmejnik.Item(1)->NM_PibVlasn, "Землі запасу");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().front().text, QStringLiteral("Не все записи файла размещены: \n%1\n"
                                                           "строка - 1: запись DS стоит до первого раздела\n"
                                                           "строка - 4: код NM не относится к разделу BL\n"
                                                           "строка - 7: код AL не относится к разделу SR\n"
                                                           "строка - 10: код SC не относится к разделу CL\n"
                                                           "строка - 13: код CI не относится к разделу NB")
                                                .arg(file));
    EXPECT_EQ(prompts.shown().front().icon, Prompts::Icon::Warning);
}

// Past ten lines the notice counts the rest.
TEST_F(In4RecordPlacementTest, ALongListOfUnplacedRecordsIsCounted)
{
    QStringList lines{"BL,"};
    for (int i = 0; i < 14; ++i) lines << "SC=\"1\",";
    open(writeIn4(QStringLiteral("many.in4"), lines));
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QStringList shown = prompts.shown().front().text.split(u'\n');
    ASSERT_EQ(shown.size(), 13);
    EXPECT_EQ(shown.at(11), "строка - 10: код SC не относится к разделу BL");
    EXPECT_EQ(shown.at(12), "и ещё строк: 4");
}

// Files of other programs put a blank after the comma that parts a record's fields: the
// fields are the values without it, in the model, the XML file and a new IN4 save alike.
// A free text keeps the comma and blank it holds.
TEST_F(In4RecordPlacementTest, ABlankAfterASeparatingCommaIsNoPartOfTheValue)
{
    QStringList lines = exampleLines();
    lines.replace(lines.indexOf(QStringLiteral("AD=\"с. Гатне,Шевченка,12,-\",")),
                  QStringLiteral("AD=\"с. Гатне, вул. Гоголя, 5, кв. 7\","));
    lines.replace(lines.indexOf(QStringLiteral("TD=\"006,12.03.2008,ТОВ \\\"Геопроект\\\",Іваненко Іван Іванович\",")),
                  QStringLiteral("TD=\"006, 12.03.2008, ПП \\\"Межа\\\", Іваненко Іван Іванович\","));
    lines.replace(lines.indexOf(QStringLiteral("NM=\"Коваленко Олег Олегович\",")),
                  QStringLiteral("NM=\"Коваленко О.О., Коваленко І.О.\","));
    ASSERT_TRUE(open(writeIn4(QStringLiteral("blanks.in4"), lines)));

    const auto check = [](const mProj& project) {
        const auto parcel = project.colPolygons.Item(1);
        EXPECT_EQ(parcel->AD_AdressUch2_NasNaz, "с. Гатне");
        EXPECT_EQ(parcel->AD_AdressUch4_PrNazva, "вул. Гоголя");
        EXPECT_EQ(parcel->AD_AdressUch5_NomBud, "5");
        EXPECT_EQ(parcel->AD_AdressUch6_NomKv, "7");
        const auto document = project.colDocuments.Item(1);
        EXPECT_EQ(document->TD_TipTechDok2_Data, "12.03.2008");
        EXPECT_EQ(document->TD_TipTechDok3_PidprVikon, "ПП \"Межа\"");
        EXPECT_EQ(document->TD_TipTechDok4_PIBVikonav, "Іваненко Іван Іванович");
        EXPECT_EQ(project.colSmejnik.Item(1)->NM_PibVlasn, "Коваленко О.О., Коваленко І.О.");
    };
    check(*app().curProj);

    const QByteArray xml = saveXml(QStringLiteral("blanks.xml"));
    EXPECT_EQ(textIn(xml, QStringLiteral("//ParcelAddress/StreetName")), "вул. Гоголя");
    EXPECT_EQ(textIn(xml, QStringLiteral("//ParcelAddress/Building")), "5");
    EXPECT_EQ(textIn(xml, QStringLiteral("//InfoLandWork/Executor/CompanyName")), "ПП \"Межа\"");
    EXPECT_EQ(textIn(xml, QStringLiteral("//TechnicalDocumentationInfo/DraftingDate")), "2008-03-12");

    const auto again = saveAndReopen(QStringLiteral("blanks.in4"));
    ASSERT_TRUE(again);
    check(*again);
}

// Past the number of co-owners a joined record takes, the parcel is written once for each
// owner; read back, those records are the one parcel of the one document again, with its
// owners in order and its land use once.
TEST_F(In4RecordPlacementTest, AParcelWrittenOnceForEachOwnerReadsBackAsOneParcel)
{
    const QStringList names{"Бондар Б.Б.", "Гнатюк Г.Г.", "Дорош Д.Д.", "Євтух Є.Є.", "Жук Ж.Ж."};
    for (qsizetype count = 2; count <= names.size(); ++count) {
        QStringList lines = exampleLines();
        const QStringList owners = names.first(count);
        lines.replace(lines.indexOf(QStringLiteral("NM=\"Петренко Валентин Сергійович| Василенко Любов Іванівна\",")),
                      QStringLiteral("NM=\"%1\",").arg(owners.join(u'|')));
        for (const char* code : {"VP=", "AU=", "KF=", "PP="})
            lines.removeIf([&](const QString& line) { return line.startsWith(QLatin1String(code)); });
        ASSERT_TRUE(open(writeIn4(QStringLiteral("owners.in4"), lines))) << count;
        const auto again = saveAndReopen(QStringLiteral("saved.in4"));
        ASSERT_TRUE(again) << count;
        EXPECT_TRUE(prompts.shown().empty()) << count;
        EXPECT_EQ(again->colDocuments.Count(), 1) << count;
        EXPECT_EQ(again->colPolygons.Count(), 1) << count;
        EXPECT_EQ(again->colUgodies.Count(), 1) << count;
        EXPECT_EQ(again->colPolygons.Item(1)->ColUgodie.Count(), 1) << count;
        QStringList read;
        for (const QString& key : again->colDocuments.Item(1)->LinkOwner) read << again->colOwners.Item(key)->NM_PibVlasn;
        EXPECT_EQ(read, owners) << count;
    }
}

}  // namespace
