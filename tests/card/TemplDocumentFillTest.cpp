#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "card/CardFixture.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mSmejnik.h"
#include "office/RegCardState.h"
#include "office/TemplPlaceholders.h"
#include "platform/wordproc/DocxDocument.h"
#include "support/LibreOffice.h"
#include "support/WordPackage.h"

namespace {

const char* const kSurnames[] = {"Бойко",    "Коваль",   "Мельник", "Ткачук",  "Шевчук",   "Кравець",  "Олійник",
                                 "Лисенко",  "Бондар",   "Гончар",  "Савчук",  "Руденко",  "Мороз",    "Марченко",
                                 "Левченко", "Поліщук",  "Ткаченко", "Кушнір", "Карпенко", "Собко",    "Павлюк",
                                 "Климчук",  "Гнатюк",   "Стасюк",  "Ящук"};

// The five placeholders of adjacent row n, bracketed, as a template's paragraph holds them.
QString rowOfPlaceholders(int n)
{
    return QStringLiteral("[smi_%1] [sm_gr_f_%1] [smn_%1] [smsf_%1] [smsiof_%1]").arg(n);
}

class TemplDocumentFillTest : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        regCard().cardDoc = project->colDocuments.Add();
        regCard().cardOwner = project->colOwners.Add();
        QStringList paragraphs;
        for (int n = 1; n <= 30; ++n) paragraphs << rowOfPlaceholders(n);
        path = folder.filePath(QStringLiteral("шаблон.docx"));
        ASSERT_TRUE(WordPackage::write(path, WordPackage::paragraphs(paragraphs)));
    }

    // Citizen neighbours, each after a neighbour that is no citizen and takes no number.
    void addNeighbours(int citizens)
    {
        for (int n = 1; n <= citizens; ++n) {
            project->colSmejnik.Add()->NM_PibVlasn = QStringLiteral("землі запасу");
            project->colSmejnik.Add()->NM_PibVlasn =
                QStringLiteral("землі гр. %1 Олег Миколайович").arg(QString::fromUtf8(kSurnames[n - 1]));
        }
    }

    // The paragraphs of the template filled, as they read.
    QStringList filled(mdlRegCard::TemplFlavour flavour)
    {
        DocxDocument document;
        EXPECT_TRUE(document.open(path));
        mdlRegCard::ReplacePlaceholders(document, mdlRegCard::TemplPlaceholders(flavour));
        const QString saved = folder.filePath(QStringLiteral("заповнений.docx"));
        EXPECT_TRUE(document.saveAs(saved));
        return WordPackage::paragraphTexts(saved);
    }

    static QString filledRow(int n)
    {
        return QStringLiteral("[%1.] [гр. %2 Олег Миколайович] [Гр.] [%2 Олег Миколайович] [Олег Миколайович %2]")
            .arg(QString::number(n), QString::fromUtf8(kSurnames[n - 1]));
    }

    QTemporaryDir folder;
    QString path;
};

// Rows up to the number of citizens are filled, the rest up to 20 emptied, and the
// placeholders numbered beyond both stay as typed, untouched by those of lower numbers.
TEST_F(TemplDocumentFillTest, RowsFillTheirNumbersAndHigherOnesStayAsTyped)
{
    for (const int citizens : {0, 2, 9, 20, 21, 25}) {
        project->colSmejnik.Clear();
        addNeighbours(citizens);
        for (const auto flavour : {mdlRegCard::TemplFlavour::Word, mdlRegCard::TemplFlavour::Writer}) {
            const QStringList texts = filled(flavour);
            ASSERT_EQ(texts.size(), 30);
            for (int n = 1; n <= 30; ++n) {
                const QString expected = n <= citizens ? filledRow(n)
                                         : n <= 20     ? QStringLiteral("[] [] [] [] []")
                                                       : rowOfPlaceholders(n);
                EXPECT_EQ(texts[n - 1].toStdString(), expected.toStdString()) << citizens << " citizens, row " << n;
            }
        }
    }
}

// The issue's own case: two neighbours, and a template that numbers its placeholders from 21.
TEST_F(TemplDocumentFillTest, ShorterPlaceholdersLeaveLongerNumbersWhole)
{
    addNeighbours(2);
    ASSERT_TRUE(WordPackage::write(path, WordPackage::paragraphs({QStringLiteral("[smi_21] [smsf_21] [smsiof_22]")})));
    EXPECT_EQ(filled(mdlRegCard::TemplFlavour::Word), QStringList{QStringLiteral("[smi_21] [smsf_21] [smsiof_22]")});
}

// Councils the dictionary holds with their seat: the council's name alone is declined, and
// the basis phrase takes it as the placeholders of the council do.
TEST_F(TemplDocumentFillTest, ACouncilWithItsSeatIsDeclinedByItsOwnName)
{
    const std::pair<const char*, const char*> councils[] = {
        {"Нижньотурівська/с.Нижній Турів", "Нижньотурівська сільська|Нижньотурівської сільської"},
        {"Шкільненська/с-ще Шкільне", "Шкільненська селищна|Шкільненської селищної"},
        {"Іванівська сільська рада", "Іванівська сільська рада|Іванівської сільської"},
    };
    project->DS_KodKOATU = QStringLiteral("4624884200");
    app().raionNames.add(QStringLiteral("46248"), QStringLiteral("Стрийський"));
    app().regionNames.add(QStringLiteral("46"), QStringLiteral("Львівська"));
    regCard().cardDoc->PZ_PidstNad1_Kod = QStringLiteral("РС");
    regCard().cardDoc->PZ_PidstNad3_NomRih = QStringLiteral("45");
    ASSERT_TRUE(WordPackage::write(path, WordPackage::paragraphs({QStringLiteral("osnovanie"), QStringLiteral("sovet_i|sovet_r")})));
    for (const auto& [stored, forms] : councils) {
        app().koatuNames.clear();
        app().koatuNames.add(QStringLiteral("46248842"), QString::fromUtf8(stored));
        const QStringList expected{
            QStringLiteral("рішення %1 ради Стрийського району Львівської області №45").arg(QString::fromUtf8(forms).section(u'|', 1)),
            QString::fromUtf8(forms)};
        EXPECT_EQ(filled(mdlRegCard::TemplFlavour::Word), expected) << stored;
    }
}

// Names in the genitive and the dative as an office program reads them in the filled
// document: a first name whose "і" alternates and one whose "і" stays, and rules no word list
// holds.
TEST_F(TemplDocumentFillTest, NamesDeclineByRuleInBothCases)
{
    const std::pair<const char*, const char*> names[] = {
        {"Мороз Тиміш Петрович", "Мороза Тимоша Петровича|Морозу Тимошу Петровичу"},
        {"Бойко Никифір Іванович", "Бойка Никифора Івановича|Бойку Никифору Івановичу"},
        {"Коваль Філіп Петрович", "Коваля Філіпа Петровича|Ковалю Філіпу Петровичу"},
        {"Шершень Іван Петрович", "Шершня Івана Петровича|Шершню Івану Петровичу"},
        {"Осадча Марія Іванівна", "Осадчої Марії Іванівни|Осадчій Марії Іванівні"},
        {"Зелена Ольга Петрівна", "Зеленої Ольги Петрівни|Зеленій Ользі Петрівні"},
        {"Червона Ганна Іванівна", "Червоної Ганни Іванівни|Червоній Ганні Іванівні"},
        {"Біленька Оксана Петрівна", "Біленької Оксани Петрівни|Біленькій Оксані Петрівні"},
        {"Гаряча Ірина Олегівна", "Гарячої Ірини Олегівни|Гарячій Ірині Олегівні"},
    };
    ASSERT_TRUE(WordPackage::write(path, WordPackage::paragraphs({QStringLiteral("fiopr|fiopd")})));
    LibreOffice office;
    for (const auto& [name, forms] : names) {
        regCard().cardOwner->NM_PibVlasn = QString::fromUtf8(name);
        filled(mdlRegCard::TemplFlavour::Writer);
        EXPECT_EQ(office.text(folder.filePath(QStringLiteral("заповнений.docx"))).trimmed().toStdString(), forms) << name;
    }
}

}  // namespace
