#include <QDir>
#include <gtest/gtest.h>
#include <map>

#include "card/CardDocumentFixture.h"
#include "model/mSmejnik.h"
#include "office/TemplToWord.h"
#include "office/TemplToWriter.h"
#include "support/LibreOffice.h"
#include "tree/mTreManipulate.h"

namespace {

const char* const kNeighbours[] = {
    "Бойко Олег Миколайович",   "Сокіл Андрій Іванович",    "Кіт Степан Олегович",    "Заєць Іван Петрович",
    "Соловей Ольга Іванівна",   "Дем'янчук Мар'ян Ігорович", "Заболотна Ганна Петрівна", "Сіра Оксана Іванівна",
    "Рябокінь Василь Іванович", "Гребінь Михайло Петрович", "Ткачук Марія Іванівна",  "Ковальська Ірина Олегівна",
    "Шевченко Тарас Петрович",  "Косач-Квітка Лариса Петрівна", "Мельник Яків Петрович", "Довга Ольга Степанівна",
    "Чорна Людмила Василівна",  "Кравець Микола Петрович",  "Палій Петро Андрійович", "Білий Дмитро Олегович",
    "Дзюба Любов Миколаївна",   "Іванів Степан Ярославович", "Петрова Надія Іллівна", "Бондар Богдан Іванович",
    "Сорока Лука Іванович"};

// A project as surveyors make them: a 1.3293 ha parcel of one land use with a lease and a
// sublease over it, its document's basis a village council's decision (the council held in
// the dictionary with its seat), and 25 citizen neighbours among three that are not citizens.
class FilledDocumentsReadTest : public CardDocumentFixture {
protected:
    void SetUp() override
    {
        CardDocumentFixture::SetUp();
        project->setIFullFileName(userFolder.filePath(QStringLiteral("ділянка.in4")));
        project->DS_KodKOATU = QStringLiteral("4624884200");
        project->SD_ZonaCadastr = QStringLiteral("01");
        project->BC_KvartalCadastr = QStringLiteral("001");
        app().koatuNames.add(QStringLiteral("46248842"), QStringLiteral("Нижньотурівська/с.Нижній Турів"));
        app().raionNames.add(QStringLiteral("46248"), QStringLiteral("Турківський"));
        app().regionNames.add(QStringLiteral("46"), QStringLiteral("Львівська"));
        parcel->SC_NomUch = QStringLiteral("0010123");
        parcel->AS_PlosadUch = 1.3293;
        addLandUse("001", 1.3293)->StrOpis = mUgodie::kLandUse;
        addLease();
        app().settings.DefUgod = {QStringLiteral("001:рілля"), QStringLiteral(", 002:інші"), QString(), QString(), QString()};
        document->PZ_PidstNad1_Kod = QStringLiteral("РС");
        document->PZ_PidstNad2_Data = QStringLiteral("12.03.2004");
        document->PZ_PidstNad3_NomRih = QStringLiteral("15");
        addOwner(document, QStringLiteral("Заболотна Ганна Петрівна"))->KF_INKfizOsobi = QStringLiteral("1234567890");
        for (std::size_t i = 0; i < std::size(kNeighbours); ++i) {
            if (i % 10 == 0) project->colSmejnik.Add()->NM_PibVlasn = QStringLiteral("землі запасу");
            project->colSmejnik.Add()->NM_PibVlasn = QStringLiteral("землі гр. ") + QString::fromUtf8(kNeighbours[i]);
        }
        treMan().Refresh();
        treMan().noteSelectedItem(parcel->Pol_ID);
    }

    void addLease()
    {
        const auto lease = addLandUse("", 1.3293);
        lease->StrOpis = mUgodie::kLease;
        lease->LE_Or2_Ink = QStringLiteral("12345678");
        lease->LE_Or9_PlosIzm = QStringLiteral("1.3293");
        const auto sublease = addLandUse("", 0.5);
        sublease->StrOpis = mUgodie::kSublease;
        sublease->SL_SubOr2_Ink = QStringLiteral("87654321");
        sublease->SL_SubOr6_PlosIzm = QStringLiteral("0.5");
    }

    // The user's template made by LibreOffice from the flat source, once per format for all
    // tests.
    QString userTemplate(const QString& format)
    {
        static LibreOffice converter;
        static std::map<QString, QString> converted;
        auto made = converted.find(format);
        if (made == converted.end())
            made = converted.emplace(format, converter.convert(QStringLiteral(SARTOL_TEST_DATA "/card/neighbours.fodt"), format)).first;
        const QString templ = userFolder.filePath(QStringLiteral("шаблон.") + format);
        EXPECT_TRUE(QFile::copy(made->second, templ));
        return templ;
    }

    // The filled document's text as LibreOffice reads it, one line per paragraph or cell.
    QStringList filledLines(const QString& extension)
    {
        const QString filled = userFolder.filePath(QStringLiteral("ділянка.") + extension);
        EXPECT_EQ(prompts.shownDocuments(), QStringList{filled});
        return office.text(filled).split(u'\n');
    }

    // What the template reads filled: the name, basis, council and areas, then the table,
    // rows 1 to 25 of the neighbours in order, rows 26 to 30 as typed; the same in both formats.
    static QStringList expectedLines()
    {
        QStringList lines{
            QStringLiteral("Власник: Заболотна Ганна Петрівна; від Заболотної Ганни Петрівни."),
            QStringLiteral("Підстава: рішення Нижньотурівської сільської ради Турківського району Львівської області від "
                           "12.03.2004 р. №15."),
            QStringLiteral("Рада: Нижньотурівська сільська; Нижньотурівської сільської."),
            QStringLiteral("Площа 1,3293 га; 1,3293 (рілля 1,3293 га); інші коди ."),
            QStringLiteral("№"), QStringLiteral("Землі"), QStringLiteral("Прізвище"), QStringLiteral("Ім'я")};
        for (int n = 1; n <= 30; ++n) {
            if (n > 25) {
                for (const char* stem : {"smi_", "sm_gr_f_", "smsf_", "smsiof_"}) lines << QString::fromUtf8(stem) + QString::number(n);
                continue;
            }
            const QStringList parts = QString::fromUtf8(kNeighbours[n - 1]).split(u' ');
            lines << QStringLiteral("%1.").arg(n) << QStringLiteral("гр. ") + parts.join(u' ') << parts.join(u' ')
                  << (parts.mid(1) << parts.first()).join(u' ');
        }
        return lines;
    }

    LibreOffice office;
};

TEST_F(FilledDocumentsReadTest, AWordAndAWriterDocumentFilledFromTheProjectReadRight)
{
    const struct {
        const char* format;
        void (*fill)();
    } flavours[] = {{"docx", &mdlRegCard::ToWord}, {"odt", &mdlRegCard::ToWriter}};
    for (const auto& flavour : flavours) {
        const QString format = QString::fromLatin1(flavour.format);
        prompts.clear();
        prompts.answerFile(userTemplate(format));
        flavour.fill();
        const QStringList expected = expectedLines();
        EXPECT_EQ(filledLines(format).mid(0, expected.size()).join(u'\n').toStdString(), expected.join(u'\n').toStdString())
            << flavour.format;
    }
}

// The land use alone is summed ("інші коди" of the card's fifth group), and the lease and
// the sublease come as encumbrances, every area in the one form.
TEST_F(FilledDocumentsReadTest, ACardFilledFromTheProjectReadsRight)
{
    const QString path = savedCard(QStringLiteral("картка.docx"));
    const QString text = office.text(path);
    const QStringList cells = text.split(u'\n');
    const qsizetype areas = cells.indexOf(QStringLiteral("4624884200:01:001:0123"));
    ASSERT_GE(areas, 0) << text.toStdString();
    EXPECT_EQ(cells.mid(areas + 1, 6), (QStringList{QStringLiteral("1,3293"), QString(), QString(), QString(), QString(),
                                                    QStringLiteral("1,3293")}))
        << text.toStdString();
    for (const char* shown : {"оренда", "12345678", "суборенда", "87654321", "0,5000"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("1.3293")));
    EXPECT_FALSE(text.contains(QStringLiteral("0.5")));
    EXPECT_FALSE(text.contains(QStringLiteral("3,1586")));
}

}  // namespace
