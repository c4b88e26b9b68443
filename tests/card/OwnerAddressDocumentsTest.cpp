#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/cProjs.h"
#include "card/CardDocumentFixture.h"
#include "card/TemplFillFixture.h"
#include "cad/stateact/GAktRun.h"
#include "office/TemplToWord.h"
#include "office/TemplToWriter.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "stateact/FilledTemplate.h"
#include "stateact/PlanSheet.h"
#include "support/OwnerAddressParts.h"
#include "support/SeparatedPlaces.h"
#include "support/SheetDxf.h"

namespace {

// One owner's address as a file, an import or the user may spell it, and as every document
// prints it: the filled Word and Writer documents ("Проживає: propiska"), the registration
// card and the state act's two address lines read as one. Each place is named once, in
// the same words; the card writes the region's word "обл.".
struct AddressSpelling {
    OwnerAddressParts parts;
    std::string printed;
    std::string onTheCard = {};  // as printed, unless given
};

const AddressSpelling kAddresses[] = {
    // A city region that nothing else names stays; one that the settlement names is said once.
    {{"м.Київ", "", "", "вул. Шевченка", "7", "", "3"}, "м.Київ, вул. Шевченка, 7, кв.3"},
    {{"м. Севастополь", "", "с. Орлине", "вул. Шевченка", "7", "", ""}, "м. Севастополь, с. Орлине, вул. Шевченка, 7"},
    {{"м. Київ", "", "м. Київ", "вул. Хрещатик", "1", "", ""}, "м. Київ, вул. Хрещатик, 1"},
    {{"м.Київ", "м. Київ", "с. Гора", "вул. Садова", "1", "", "5"}, "м. Київ, с. Гора, вул. Садова, 1, кв.5"},
    {{"м. Київ", " м. Бровари ", "", "", "", "", ""}, "м. Київ, м. Бровари"},
    {{"Київська", "м. Бровари", "м.Бровари", "вул. Київська", "2", "", ""},
     "Київська область, м.Бровари, вул. Київська, 2", "Київська обл., м.Бровари, вул. Київська, 2"},
    // Every spelling of the kind's word counts as the word: never torn from its name, never doubled.
    {{"Сумська область.", "Роменський район.", "с. Гора", "вул. Садова", "1", "", ""},
     "Сумська область, Роменський район, с. Гора, вул. Садова, 1",
     "Сумська обл., Роменський район, с. Гора, вул. Садова, 1"},
    {{"Сумська", "Роменський р–н", "с. Гора", "", "", "", ""}, "Сумська область, Роменський р–н, с. Гора",
     "Сумська обл., Роменський р–н, с. Гора"},
    {{"Сумська обл", "Роменський р.", "", "", "", "", ""}, "Сумська обл, Роменський р.", "Сумська обл., Роменський р."},
    {{"Сумська", "Роменський", "с. Гора", "вул. Садова", "1", "", "5"},
     "Сумська область, Роменський район, с. Гора, вул. Садова, 1, кв.5",
     "Сумська обл., Роменський район, с. Гора, вул. Садова, 1, кв.5"},
    {{"Сумська обл.", "Роменський р-н", "с. Гора", "", "", "", ""}, "Сумська обл., Роменський р-н, с. Гора"},
    {{"Сумська область", "Роменський район", "", "", "", "", ""}, "Сумська область, Роменський район",
     "Сумська обл., Роменський район"},
    {{"Полтавська обл.", "Гадяцький р-н", "с. Лютенька", "", "", "", ""},
     "Полтавська обл., Гадяцький р-н, с. Лютенька"},
    // Kyiv, Sevastopol, Crimea and cities take no word.
    {{"м. Київ", "Голосіївський", "", "", "", "", ""}, "м. Київ, Голосіївський район"},
    {{"Київ", "Дарницький р-н", "", "", "", "", ""}, "Київ, Дарницький р-н"},
    {{"м. Севастополь", "Балаклавський", "", "", "", "", ""}, "м. Севастополь, Балаклавський район"},
    {{"Автономна Республіка Крим", "м. Сімферополь", "", "", "", "", ""}, "Автономна Республіка Крим, м. Сімферополь"},
    {{"АР Крим", "Бахчисарайський", "", "", "", "", ""}, "АР Крим, Бахчисарайський район"},
    {{"Одеська", "м. Одеса", "", "вул. Дерибасівська", "3", "", "7"},
     "Одеська область, м. Одеса, вул. Дерибасівська, 3, кв.7", "Одеська обл., м. Одеса, вул. Дерибасівська, 3, кв.7"},
    // A part left blank leaves no comma behind.
    {{"Київська", "Бучанський", "", "вул. Нова", "", "", ""}, "Київська область, Бучанський район, вул. Нова",
     "Київська обл., Бучанський район, вул. Нова"},
    {{"Київська", "Обухівський", "с. Гора", "вул. Садова", "1", "2", "3"},
     "Київська область, Обухівський район, с. Гора, вул. Садова, 1, корп.2, кв.3",
     "Київська обл., Обухівський район, с. Гора, вул. Садова, 1, корп.2, кв.3"},
    {{"Київська", "", "м. Біла Церква", "вул. Шевченка", "2", "1", "14"},
     "Київська область, м. Біла Церква, вул. Шевченка, 2, корп.1, кв.14",
     "Київська обл., м. Біла Церква, вул. Шевченка, 2, корп.1, кв.14"},
    {{"", "Обухівський", "", "", "", "", ""}, "Обухівський район"},
    {{"", "", "", "вул. Садова", "1", "", ""}, "вул. Садова, 1"},
    {{"", "", "", "", "", "", " 5 "}, "кв.5"},
};

// Every spelling above, then the places parted otherwise than by one blank (the table
// every path that takes an owner's address is tried with), each in a village.
const std::vector<AddressSpelling>& addresses()
{
    static const std::vector<AddressSpelling> kAll = [] {
        std::vector<AddressSpelling> all(std::begin(kAddresses), std::end(kAddresses));
        for (const SeparatedPlaces& places : kSeparatedPlaces)
            all.push_back({{places.region, places.district, "с. Засулля"},
                           std::string(places.printed) + ", с. Засулля",
                           std::string(places.onTheCard) + ", с. Засулля"});
        return all;
    }();
    return kAll;
}

QString onTheCard(const AddressSpelling& address)
{
    return QString::fromStdString(address.onTheCard.empty() ? address.printed : address.onTheCard);
}

// --- The registration card ----------------------------------------------------------------

class OwnerAddressOnTheCardTest : public CardDocumentFixture {};

// The cards of a document whose owners live at each address in turn, nine to a card (all
// the card holds), read by LibreOffice: the owners' addresses in the owners' order.
TEST_F(OwnerAddressOnTheCardTest, EachOwnersAddressAsTheCardWritesIt)
{
    constexpr int kOwnersOnACard = 9;
    QStringList expected;
    QStringList printed;
    const int count = int(addresses().size());
    for (int first = 0; first < count; first += kOwnersOnACard) {
        document->LinkOwner.Clear();
        QStringList onThisCard;
        for (int i = first; i < std::min(first + kOwnersOnACard, count); ++i) {
            addresses()[i].parts.giveTo(*addOwner(document, QStringLiteral("Власник %1").arg(i + 1)));
            onThisCard << onTheCard(addresses()[i]);
        }
        const QString path = savedCard(QStringLiteral("картка %1.docx").arg(first));
        for (const QString& line : LibreOffice().text(path).split(u'\n'))
            if (onThisCard.contains(line.trimmed())) printed << line.trimmed();
        expected << onThisCard;
    }
    EXPECT_EQ(printed.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// --- The Word and Writer fill -----------------------------------------------------------

// The owner's "propiska" in the filled document as LibreOffice reads it.
class OwnerAddressFilledTest : public TemplFillFixture, public ::testing::WithParamInterface<const char*> {
protected:
    OwnerAddressFilledTest() : TemplFillFixture(QString::fromUtf8(GetParam())) {}

    QString livesAt(const AddressSpelling& address)
    {
        address.parts.giveTo(*owner);
        QFile::remove(filledPath());
        prompts.answerFile(templ);
        if (QByteArrayView(GetParam()) == "docx")
            mdlRegCard::ToWord();
        else
            mdlRegCard::ToWriter();
        static const QString lead = QStringLiteral("Проживає:");
        for (const QString& line : LibreOffice().text(filledPath()).split(u'\n'))
            if (line.startsWith(lead)) return line.mid(lead.size()).section(u';', 0, 0).trimmed();
        return QStringLiteral("<no line>");
    }
};

TEST_P(OwnerAddressFilledTest, TheOwnersAddressAsEveryDocumentPrintsIt)
{
    for (const AddressSpelling& address : addresses())
        EXPECT_EQ(livesAt(address).toStdString(), address.printed);
}

INSTANTIATE_TEST_SUITE_P(WordAndWriter, OwnerAddressFilledTest, ::testing::Values("docx", "odt"),
                         [](const auto& info) { return std::string(info.param); });

// --- The state act ------------------------------------------------------------------------

// The batch of acts on "Шаблон 8", whose fields 5 and 6 are the owner's address: one open
// project for each address, its one document's owner living there, each sheet saved under
// its cadastral number and read by ezdxf. The second line is written on "Текст" unless the
// first holds the whole address (the Odesa form).
class OwnerAddressOnTheActTest : public PlanSheet {
protected:
    void SetUp() override
    {
        PlanSheet::SetUp();
        const std::shared_ptr<mProj> first = project;
        app().colProjs = std::make_unique<cProjs>();
        for (const AddressSpelling& address : addresses()) {
            project = std::make_shared<mProj>(&app());
            project->DS_KodKOATU = QStringLiteral("3222055100");
            project->SD_ZonaCadastr = QStringLiteral("01");
            project->BC_KvartalCadastr = QStringLiteral("002");
            addDocument({{0, 0}, {0, 20}, {20, 20}, {20, 0}}, QStringLiteral("Коваль Ганна Петрівна"),
                        parcelNumber(number()));
            address.parts.giveTo(*project->colOwners.Item(1));
            app().colProjs->Add(project);
        }
        project = first;
    }
    void TearDown() override
    {
        app().colProjs.reset();
        PlanSheet::TearDown();
    }

    int number() const { return app().colProjs->Count() + 1; }
    static QString parcelNumber(int n) { return QStringLiteral("00000%1").arg(n, 2, 10, QLatin1Char('0')); }

    void runBatch()
    {
        const auto sheet = CadDocument::create();
        addTemplate(*sheet, QStringLiteral("Шаблон 8"), {{25, 170, 20}, {5, 170, 50}, {6, 170, 60}});
        const QString path = folder.filePath(QStringLiteral("Лист госакта.dxf"));
        sheet->SaveAs(path);
        app().cadHost().OpenDocument(path);
        ASSERT_TRUE(Init::StartAutoCad());
        mdlGAkt::MakeAllGAkt();
    }

    // The two address lines of the sheet saved for the project at that position, read as one.
    QString addressOnSheet(int n) const
    {
        const QString name = QStringLiteral("3222055100_01_002_%1.dxf").arg(parcelNumber(n).right(4));
        const ReadFields fields(SheetDxf::read(folder.filePath(name)));
        const auto [layer, second] = fields.one(6);
        const QString first = fields.one(5).second;
        return layer == QStringLiteral("Текст") ? QStringList{first, second}.join(u' ').trimmed() : first;
    }
};

TEST_F(OwnerAddressOnTheActTest, TheTwoLinesReadAsEveryDocumentPrintsTheAddress)
{
    runBatch();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    for (int n = 1; n <= int(addresses().size()); ++n) {
        const AddressSpelling& address = addresses()[n - 1];
        QString lines = addressOnSheet(n);
        EXPECT_FALSE(lines.startsWith(u',')) << address.printed;
        if (lines.endsWith(u',')) lines.chop(1);
        EXPECT_EQ(lines.toStdString(), address.printed);
    }
}

}  // namespace
