#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "card/CardFixture.h"
#include "model/mDocument.h"
#include "model/mdlPreobr.h"
#include "office/RegCardState.h"
#include "office/TemplPlaceholders.h"
#include "platform/wordproc/DocxDocument.h"
#include "support/LibreOffice.h"
#include "support/WordPackage.h"

// The council, district and region of a KOATUU code in a filled document, with the code
// dictionaries made of rows of the KOATUU list: village councils seated in a village and in
// a settlement, a town's, a settlement of urban type's, a district's, the councils of a
// city of a region, of the autonomous republic's cities and of the two cities of special
// status, and the districts of cities, which have none of their own.
namespace {

class CouncilFillTest : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        app().programFolder = QStringLiteral(SARTOL_TEST_DATA "/card/councils");
        mdlPreobr::LoadDictionaries(app());
        regCard().cardDoc = project->colDocuments.Add();
        regCard().cardDoc->PZ_PidstNad1_Kod = QStringLiteral("РС");
        regCard().cardDoc->PZ_PidstNad3_NomRih = QStringLiteral("7");
        path = folder.filePath(QStringLiteral("шаблон.docx"));
        ASSERT_TRUE(WordPackage::write(
            path, WordPackage::paragraphs(
                      {QStringLiteral("osnovanie"),
                       QStringLiteral("розпорядження r_adm_r районної державної адміністрації oblast_r області"),
                       QStringLiteral("sovet_i рада raion_i район oblast_i область"),
                       QStringLiteral("sovet_i|sovet_r|raion_i|raion_r|r_adm_i|r_adm_r|oblast_i|oblast_r")})));
    }

    // The template filled for the code, saved; the path of the filled document.
    QString filledFor(const char* koatuu)
    {
        project->DS_KodKOATU = QString::fromLatin1(koatuu);
        DocxDocument document;
        EXPECT_TRUE(document.open(path));
        mdlRegCard::ReplacePlaceholders(document, mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Word));
        const QString saved = folder.filePath(QStringLiteral("%1.docx").arg(QString::fromLatin1(koatuu)));
        EXPECT_TRUE(document.saveAs(saved));
        return saved;
    }

    QTemporaryDir folder;
    QString path;
};

struct Place {
    const char* koatuu;
    const char* decision;      // the basis phrase of a council's decision, number 7
    const char* order;         // the district administration's order
    const char* withKinds;     // the nominative names with the words of their kinds after them
    const char* forms;         // the eight forms, "|" between them
};

const Place kPlaces[] = {
    // A village council seated in a village, and one seated in a settlement.
    {"7420380500", "рішення Бахмацької сільської ради Бахмацького району Чернігівської області №7",
     "розпорядження Бахмацької районної державної адміністрації Чернігівської області",
     "Бахмацька сільська рада Бахмацький район Чернігівська область",
     "Бахмацька сільська|Бахмацької сільської|Бахмацький|Бахмацького|Бахмацька|Бахмацької|Чернігівська|Чернігівської"},
    {"7421788500", "рішення Тростянецької селищної ради Ічнянського району Чернігівської області №7",
     "розпорядження Ічнянської районної державної адміністрації Чернігівської області",
     "Тростянецька селищна рада Ічнянський район Чернігівська область",
     "Тростянецька селищна|Тростянецької селищної|Ічнянський|Ічнянського|Ічнянська|Ічнянської|Чернігівська|Чернігівської"},
    // A town and a settlement of urban type of a district, named by the place alone.
    {"7420310100", "рішення Бахмацької міської ради Бахмацького району Чернігівської області №7",
     "розпорядження Бахмацької районної державної адміністрації Чернігівської області",
     "Бахмацька міська рада Бахмацький район Чернігівська область",
     "Бахмацька міська|Бахмацької міської|Бахмацький|Бахмацького|Бахмацька|Бахмацької|Чернігівська|Чернігівської"},
    {"7420355600", "рішення Дмитрівської селищної ради Бахмацького району Чернігівської області №7",
     "розпорядження Бахмацької районної державної адміністрації Чернігівської області",
     "Дмитрівська селищна рада Бахмацький район Чернігівська область",
     "Дмитрівська селищна|Дмитрівської селищної|Бахмацький|Бахмацького|Бахмацька|Бахмацької|Чернігівська|Чернігівської"},
    // A code that stops at the district: the district's council, the district not named twice.
    {"7420300000", "рішення Бахмацької районної ради Чернігівської області №7",
     "розпорядження Бахмацької районної державної адміністрації Чернігівської області",
     "Бахмацька районна рада Чернігівська область",
     "Бахмацька районна|Бахмацької районної|Бахмацький|Бахмацького|Бахмацька|Бахмацької|Чернігівська|Чернігівської"},
    // A city of a region, itself and a district of it; a town under its council.
    {"4610100000", "рішення Львівської міської ради Львівської області №7",
     "розпорядження виконавчого комітету Львівської міської ради Львівської області",
     "Львівська міська рада Львівська область",
     "Львівська міська|Львівської міської|м. Львів|м. Львів|Львівська міська|Львівської міської|Львівська|Львівської"},
    {"4610136800", "рішення Львівської міської ради Львівської області №7",
     "розпорядження виконавчого комітету Львівської міської ради Львівської області",
     "Львівська міська рада Львівська область",
     "Львівська міська|Львівської міської|м. Львів|м. Львів|Львівська міська|Львівської міської|Львівська|Львівської"},
    {"4610160300", "рішення Винниківської міської ради м. Львів Львівської області №7",
     "розпорядження виконавчого комітету Львівської міської ради Львівської області",
     "Винниківська міська рада м. Львів Львівська область",
     "Винниківська міська|Винниківської міської|м. Львів|м. Львів|Львівська міська|Львівської міської|Львівська|"
     "Львівської"},
    // The autonomous republic: a district of its capital, a settlement and a village council
    // under cities of the republic.
    {"0110136300", "рішення Сімферопольської міської ради Автономної Республіки Крим №7",
     "розпорядження виконавчого комітету Сімферопольської міської ради Автономної Республіки Крим",
     "Сімферопольська міська рада Автономна Республіка Крим",
     "Сімферопольська міська|Сімферопольської міської|м. Сімферополь|м. Сімферополь|Сімферопольська міська|"
     "Сімферопольської міської|Автономна Республіка Крим|Автономної Республіки Крим"},
    {"0110165300", "рішення Аерофлотської селищної ради м. Сімферополь Автономної Республіки Крим №7",
     "розпорядження виконавчого комітету Сімферопольської міської ради Автономної Республіки Крим",
     "Аерофлотська селищна рада м. Сімферополь Автономна Республіка Крим",
     "Аерофлотська селищна|Аерофлотської селищної|м. Сімферополь|м. Сімферополь|Сімферопольська міська|"
     "Сімферопольської міської|Автономна Республіка Крим|Автономної Республіки Крим"},
    {"0110390900", "рішення Ізобільненської сільської ради м. Алушта Автономної Республіки Крим №7",
     "розпорядження виконавчого комітету Алуштинської міської ради Автономної Республіки Крим",
     "Ізобільненська сільська рада м. Алушта Автономна Республіка Крим",
     "Ізобільненська сільська|Ізобільненської сільської|м. Алушта|м. Алушта|Алуштинська міська|"
     "Алуштинської міської|Автономна Республіка Крим|Автономної Республіки Крим"},
    // Codes that stop at a region: its council and administration; the autonomous republic's
    // own bodies, which have names of their own.
    {"7400000000", "рішення Чернігівської обласної ради №7", "розпорядження Чернігівської обласної державної адміністрації",
     "Чернігівська обласна рада",
     "Чернігівська обласна|Чернігівської обласної|||Чернігівська обласна|Чернігівської обласної|Чернігівська|"
     "Чернігівської"},
    {"0100000000", "рішення Верховної Ради Автономної Республіки Крим №7",
     "розпорядження Ради міністрів Автономної Республіки Крим", "Верховна Рада Автономна Республіка Крим",
     "Верховна Рада|Верховної Ради|||Рада міністрів|Ради міністрів|Автономна Республіка Крим|Автономної Республіки Крим"},
    // The cities of special status: a district of Kyiv, the city itself, and a town and a
    // village council in a district of Sevastopol.
    {"8036100000", "рішення Київської міської ради №7", "розпорядження Голосіївської районної державної адміністрації",
     "Київська міська рада",
     "Київська міська|Київської міської|Голосіївський|Голосіївського|Голосіївська|Голосіївської|м.Київ|м.Київ"},
    {"8000000000", "рішення Київської міської ради №7", "розпорядження Київської міської державної адміністрації",
     "Київська міська рада", "Київська міська|Київської міської|||Київська міська|Київської міської|м.Київ|м.Київ"},
    {"8536310300", "рішення Інкерманської міської ради Балаклавського району м.Севастополь №7",
     "розпорядження Балаклавської районної державної адміністрації м.Севастополь",
     "Інкерманська міська рада Балаклавський район м.Севастополь",
     "Інкерманська міська|Інкерманської міської|Балаклавський|Балаклавського|Балаклавська|Балаклавської|"
     "м.Севастополь|м.Севастополь"},
    {"8536390700", "рішення Орлинівської сільської ради Балаклавського району м.Севастополь №7",
     "розпорядження Балаклавської районної державної адміністрації м.Севастополь",
     "Орлинівська сільська рада Балаклавський район м.Севастополь",
     "Орлинівська сільська|Орлинівської сільської|Балаклавський|Балаклавського|Балаклавська|Балаклавської|"
     "м.Севастополь|м.Севастополь"},
};

TEST_F(CouncilFillTest, EveryKindOfCouncilIsNamedWithItsAdjectiveAndKind)
{
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.koatuu);
        const QStringList expected{QString::fromUtf8(place.decision), QString::fromUtf8(place.order),
                                   QString::fromUtf8(place.withKinds), QString::fromUtf8(place.forms)};
        EXPECT_EQ(WordPackage::paragraphTexts(filledFor(place.koatuu)).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
}

// The filled document as an office program reads it: a city, a city of special status and
// the autonomous republic.
TEST_F(CouncilFillTest, LibreOfficeReadsTheNamesTheFillWrote)
{
    LibreOffice office;
    for (const char* koatuu : {"4610136800", "8036100000", "8000000000", "0110165300"}) {
        const auto place = std::find_if(std::begin(kPlaces), std::end(kPlaces),
                                        [&](const Place& each) { return QLatin1String(each.koatuu) == QLatin1String(koatuu); });
        const QString text = office.text(filledFor(koatuu));
        EXPECT_TRUE(text.contains(QString::fromUtf8(place->decision))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("sovet"))) << text.toStdString();
    }
}

// A code the dictionaries do not know, and no code: the council's placeholders stay as
// typed, so the missing code shows.
TEST_F(CouncilFillTest, AnUnknownCodeLeavesTheCouncilsPlaceholders)
{
    EXPECT_EQ(WordPackage::paragraphTexts(filledFor("7420399900")).first().toStdString(),
              "рішення sovet_r ради Бахмацького району Чернігівської області №7");
    EXPECT_EQ(WordPackage::paragraphTexts(filledFor("")).first().toStdString(), "рішення sovet_r ради raion_r району oblast_r області №7");
}

}  // namespace
