#include <QCoreApplication>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "card/CardFixture.h"
#include "platform/text/CsvDictionaryFile.h"
#include "model/mdlPreobr.h"
#include "office/TemplPlaceRows.h"
#include "office/TemplPlaceholders.h"
#include "platform/wordproc/DocxDocument.h"
#include "support/LibreOffice.h"
#include "support/WordPackage.h"

// The councils, districts and regions of the dictionaries shipped beside the program, as the
// placeholder fills write them.
namespace {

const QStringList kPlacePlaceholders{"sovet_i", "sovet_r", "raion_i", "raion_r", "r_adm_i", "r_adm_r", "oblast_i", "oblast_r"};

class ShippedCouncilsTest : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        app().programFolder = QCoreApplication::applicationDirPath();
        mdlPreobr::LoadDictionaries(app());
    }

    // The council's name in the nominative and the genitive as LibreOffice reads them in a
    // document filled for the code.
    QString filledCouncil(const QString& koatuu)
    {
        project->DS_KodKOATU = koatuu;
        const QString path = folder.filePath(koatuu + QStringLiteral(".docx"));
        if (!WordPackage::write(path, WordPackage::paragraphs({QStringLiteral("sovet_i|sovet_r")}))) return {};
        DocxDocument document;
        if (!document.open(path)) return {};
        mdlRegCard::ReplacePlaceholders(document, mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Writer));
        if (!document.saveAs(path)) return {};
        return office.text(path).trimmed();
    }

    // The codes of a shipped dictionary, each filled up with zeros to the ten digits of a code.
    static QStringList codesOf(const char* file, const char* column)
    {
        CsvDictionaryFile dictionary;
        QStringList codes;
        if (!dictionary.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Base/") + QString::fromLatin1(file)))
            return codes;
        const int key = dictionary.column(QString::fromLatin1(column));
        dictionary.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
            if (cells.size() > key) codes << cells[key].trimmed().toString().leftJustified(10, u'0');
            return true;
        });
        return codes;
    }

    QTemporaryDir folder;
    LibreOffice office;
};

struct Council {
    const char* koatuu;
    const char* nominative;
    const char* genitive;
};

// Compound names whose first part is a noun, and councils whose adjective the classifier's
// own names give or the grammar of the name does.
const Council kCouncils[] = {
    {"4622110100", "Кам'янка-Бузька міська", "Кам'янка-Бузької міської"},
    {"4622710400", "Рава-Руська міська", "Рава-Руської міської"},
    {"4621884601", "Руда-Колтівська сільська", "Руда-Колтівської сільської"},
    {"6120855700", "Скала-Подільська селищна", "Скала-Подільської селищної"},
    {"7324588301", "Слобода-Комарівська сільська", "Слобода-Комарівської сільської"},
    {"6311000000", "Лозівська міська", "Лозівської міської"},
    {"1211300000", "Марганецька міська", "Марганецької міської"},
    {"4412500000", "Рубіжанська міська", "Рубіжанської міської"},
    {"1412000000", "Єнакіївська міська", "Єнакіївської міської"},
    {"4423110100", "Щастинська міська", "Щастинської міської"},
    {"0120755300", "Зуйська селищна", "Зуйської селищної"},
};

TEST_F(ShippedCouncilsTest, CouncilsAreNamedInBothCasesAsTheyNameThemselves)
{
    for (const Council& council : kCouncils) {
        const QString expected = QString::fromUtf8(council.nominative) + u'|' + QString::fromUtf8(council.genitive);
        EXPECT_EQ(filledCouncil(QString::fromLatin1(council.koatuu)).toStdString(), expected.toStdString()) << council.koatuu;
    }
}

// Every unit of the dictionaries: a settlement or council, a district or city, a region, and
// the cities of special status as a whole. Each placeholder of the council, the district, the
// administration and the region is filled or emptied; none stays as typed.
TEST_F(ShippedCouncilsTest, EveryCodeOfTheDictionariesFillsEveryPlacePlaceholder)
{
    const QStringList codes =
        codesOf("KOATU2.csv", "Kod_koat") + codesOf("Raions2.csv", "TER_CODE_Koatu") + codesOf("Regions.csv", "REG_CODE");
    ASSERT_GT(codes.size(), 10000);
    QStringList standing;
    for (const QString& code : codes) {
        project->DS_KodKOATU = code;
        std::vector<mdlRegCard::PlaceholderRow> rows;
        mdlRegCard::addPlaceRows(rows, *project);
        for (const QString& placeholder : kPlacePlaceholders) {
            const bool replaced = std::any_of(rows.begin(), rows.end(), [&](const mdlRegCard::PlaceholderRow& row) {
                return row.placeholder == placeholder && (row.always || !row.value.trimmed().isEmpty());
            });
            if (!replaced) standing << code + u' ' + placeholder;
        }
    }
    EXPECT_TRUE(standing.isEmpty()) << standing.size() << ": " << standing.mid(0, 40).join(u", ").toStdString();
}

}  // namespace
