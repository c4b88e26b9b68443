/*
 * Tests filling a template sheet's coded fields from project data, both for one act through
 * mdlGAkt::MakeGAkt and for the batch through mdlGAkt::MakeAllGAkt. A test builds parcels, writes
 * a template with fields at given codes and positions, opens it and attaches it as AutoCAD, runs
 * the act, and reads the saved sheet back through ReadFields as pairs of layer and text per code.
 * SheetFillTest supplies the cadastre codes and a square beside its neighbour. BatchActTest adds a
 * second open project, registers both in app().colProjs, and releases them in TearDown before the
 * base teardown. NanoBatchTest runs the batch on nanoCAD, where the TemplateInNewDrawings listener
 * puts a template into each new drawing as the host reports it.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FilledTemplate.h"
#include "PlanSheet.h"
#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "cad/stateact/GAktRun.h"
#include "cad/stateact/GAktState.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "tree/mTreManipulate.h"
#include "model/mUgodie.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"
#include "support/ControlCharacters.h"
#include "support/SheetDxf.h"
#include "support/SheetTemplate.h"

namespace {

const QString OwnerName = QStringLiteral("Коваль Ганна Петрівна");
const QString NeighbourName = QStringLiteral("Шевченко Тарас Григорович");
// The layer names a read field lies on; in the expected pairs the layer comes first and the text
// second.
const QString Text = QStringLiteral("Текст");
const QString Template = QStringLiteral("Шаблон");

class SheetFillTest : public PlanSheet {
protected:
    void SetUp() override
    {
        PlanSheet::SetUp();
        // The cadastral codes are needed for numbers such as 3222055100:01:002:0015 and for the
        // batch's file names.
        cadastre(*project);
    }
    // Zone and quarter go into both the printed number (3222055100:01:002:…) and the batch file
    // name (3222055100_01_002_…).
    static void cadastre(mProj& quarter)
    {
        quarter.DS_KodKOATU = QStringLiteral("3222055100");
        quarter.SD_ZonaCadastr = QStringLiteral("01");
        quarter.BC_KvartalCadastr = QStringLiteral("002");
    }
    // The act's square beside its neighbour's, both documents of the project.
    std::shared_ptr<mDocument> squareBesideNeighbour(const QString& owner = OwnerName, const QString& neighbour = NeighbourName)
    {
        // The number "0000015" becomes the last part of the cadastral number, 0015.
        auto document = addDocument({{0, 0}, {0, 20}, {20, 20}, {20, 0}}, owner, QStringLiteral("0000015"));
        // The neighbour's square shares the edge x = 20 with the act's square.
        addDocument({{20, 0}, {20, 20}, {40, 20}, {40, 0}}, neighbour, QStringLiteral("0000016"));
        const auto parcel = project->colPolygons.Item(1);
        // The area 0.04 is read back with four decimals, "0.0400", under code 101.
        parcel->AS_PlosadUch = 0.04;
        // Together with the three fields below, this makes the address "с. Колонщина, вул. Миру,
        // 5" of code 1.
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Колонщина");
        parcel->StreetType = QStringLiteral("вул.");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral("Миру");
        parcel->AD_AdressUch5_NomBud = QStringLiteral("5");
        // The padding is deliberate: code 10 is expected without the surrounding spaces.
        document->V10 = QStringLiteral(" для будівництва ");
        return document;
    }
    // The sheet of that template with the fields, opened in the CAD and attached as AutoCAD.
    void openSheet(const QString& templateLayer, std::initializer_list<TemplateField> fields)
    {
        const auto sheet = CadDocument::create();
        addTemplate(*sheet, templateLayer, fields);
        // The template is written to the same file on each call, then opened from disk, so the
        // attached drawing is the saved one.
        sheet->SaveAs(folder.filePath(QStringLiteral("Лист госакта.dxf")));
        app().cadHost().OpenDocument(folder.filePath(QStringLiteral("Лист госакта.dxf")));
        ASSERT_TRUE(Init::StartAutoCad());
    }
    void makeActOf(const mDocument& document)
    {
        // MakeGAkt targets the tree's selected item, here the document itself.
        treMan().noteSelectedItem(document.Doc_ID);
        // Answers the scale prompt.
        input.answerText(QString());
        mdlGAkt::MakeGAkt();
    }
    // Formats the scale with no decimals; for example, planScale 0.5 gives "500".
    static QString scaleText() { return VbNumber::Format(app().sheet.planScale * 1000, QStringLiteral("0")); }
    // Only the surname of the genitive form.
    static QString genitiveSurname(const QString& name) { return clsTextUtil().DeclineGenitive(name).surname; }
};

TEST_F(SheetFillTest, A4SheetFieldsByCodeAsEzdxfReadsThem)
{
    const auto document = squareBesideNeighbour();
    addLandUse({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, mUgodie::kLandUse)->CN_KodUgF6Zem = QStringLiteral("35.1");
    project->colUgodies.Item(1)->AL_PlosadUg = 0.01;
    // A field given a layer, such as "Текст" or "Прочее", lies on that layer; the others lie on
    // Template.
    openSheet(QStringLiteral("Формат А4(В)"),
              {{1, 30, 20}, {2, 30, 25}, {4, 30, 30, "Текст"}, {6, 30, 35}, {10, 30, 40}, {25, 30, 45}, {26, 30, 50},
               {27, 30, 55}, {71, 30, 60}, {72, 30, 65}, {100, 30, 70}, {101, 30, 75}, {-351, 30, 80},
               {-5, 30, 85}, {-6, 30, 90}, {0, 30, 95}, {102, 30, 100}, {1.5, 30, 105}, {7, 30, 110, "Прочее"},
               {8, 250, 20, "Текст"}});
    makeActOf(*document);
    // A normal fill tells nothing; on failure, gtest prints the messages.
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    const ReadFields fields(readSheet());
    // Code 4 keeps its Текст layer when filled; -351 prints the land-use area 0.01 as "0.0100"; -5
    // prints the "-" that PlanSheet sets for a stretch without a neighbour.
    const std::pair<double, std::pair<QString, QString>> filled[] = {
        {1, {Template, QStringLiteral("с. Колонщина, вул. Миру, 5")}},
        {2, {Template, QStringLiteral("гр.") + genitiveSurname(OwnerName)}},
        {4, {Text, OwnerName}},
        {6, {Template, QStringLiteral("Коваль")}},
        {10, {Template, QStringLiteral("для будівництва")}},
        {25, {Template, QStringLiteral("3222055100:01:002:0015")}},
        {26, {Template, QStringLiteral("Масштаб 1:") + scaleText()}},
        {100, {Template, Placeholder}},
        {101, {Text, QStringLiteral("0.0400")}},
        {-351, {Template, QStringLiteral("0.0100")}},
        {-5, {Template, QStringLiteral("-")}},
    };
    for (const auto& [code, expected] : filled) EXPECT_EQ(fields.one(code), expected) << code;
    // These codes are not filled: each keeps its placeholder on Template.
    for (const double untouched : {27.0, -6.0, 102.0, 1.5})
        EXPECT_EQ(fields.one(untouched), std::make_pair(Template, Placeholder)) << untouched;
    // Several fields may share code 0; at least one of them is expected to stay unfilled.
    const auto plain = fields.of(0);
    EXPECT_NE(std::find(plain.begin(), plain.end(), std::make_pair(Template, Placeholder)), plain.end());
    // The codes 7 on "Прочее" and 8 on Текст are left untouched.
    EXPECT_EQ(fields.one(7), std::make_pair(QStringLiteral("Прочее"), Placeholder));
    EXPECT_EQ(fields.one(8), std::make_pair(Text, Placeholder));
    EXPECT_EQ(fields.one(71).first, Text);
    // The adjacency text begins with the stretch's letters followed by two spaces.
    EXPECT_TRUE(fields.one(71).second.startsWith(QStringLiteral("А - Б  "))) << fields.one(71).second.toStdString();
    // The Template layer is switched off after the fill.
    EXPECT_FALSE(app().cad.acadDoc->Layers().Item(Template)->LayerOn());
    EXPECT_FALSE(wait.shown);
}

TEST_F(SheetFillTest, A3SheetOfAnOwnerNodeAndNoTemplate)
{
    const auto document = squareBesideNeighbour();
    openSheet(QStringLiteral("Формат А3(Г)"), {{4, 300, 200}, {101, 300, 210}, {8, 420, 200}});
    // Selecting the owner instead of the document still resolves to the owner's document, position
    // 1.
    treMan().noteSelectedItem(project->colOwners.Item(1)->Vl_ID);
    input.answerText(QString());
    mdlGAkt::MakeGAkt();
    EXPECT_EQ(gakt().gaCurDoc, 1);
    const ReadFields fields(readSheet());
    EXPECT_EQ(fields.one(4), std::make_pair(Template, OwnerName));
    EXPECT_EQ(fields.one(101), std::make_pair(Text, QStringLiteral("0.0400")));
    // Code 8 at x = 420 stays a placeholder.
    EXPECT_EQ(fields.one(8), std::make_pair(Template, Placeholder));
}

TEST_F(SheetFillTest, SheetWithoutA4OrA3LayerIsNotFilled)
{
    const auto document = squareBesideNeighbour();
    // A "Шаблон 8" sheet has neither an A4 nor an A3 layer, so a single act refuses it.
    openSheet(QStringLiteral("Шаблон 8"), {{4, 30, 20}});
    makeActOf(*document);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Ни один из шаблонов не найден")});
    EXPECT_EQ(ReadFields(readSheet()).one(4), std::make_pair(Template, Placeholder));
}

// The dative has two surname forms, the genitive one (a male owner in -енко): the owner
// check asks while declining, code 11 whatever the option, code 5 not at all. The act asks
// once however many of them decline the name, and the next act asks again.
TEST_F(SheetFillTest, NameWarningOncePerAct)
{
    struct Case {
        bool decline;
        int warnings;
    };
    // Owner and neighbour are swapped, so the act's owner is the -енко name described in the
    // comment above.
    const auto document = squareBesideNeighbour(NeighbourName, OwnerName);
    // Code 5 appears once and code 11 twice, so a single act would decline the name several times.
    openSheet(QStringLiteral("Формат А4(В)"), {{5, 30, 20}, {11, 30, 30}, {11, 30, 40}});
    for (const Case c : {Case{true, 1}, Case{false, 1}, Case{true, 1}}) {
        // The messages are cleared for each act, so every count is per act: one warning whether or
        // not declining is on.
        prompts.clear();
        app().settings.flagSklFio = c.decline;
        makeActOf(*document);
        EXPECT_EQ(messages().count(QStringLiteral("Проверьте правильность склонения ФИО владельца")), c.warnings)
            << c.decline;
    }
}

TEST_F(SheetFillTest, UnfitInputsAreRefusedNamingTheProject)
{
    // The file name is what the refusals are expected to contain.
    project->iFileName = QStringLiteral("квартал.in4");
    openSheet(QStringLiteral("Формат А4(В)"), {{4, 30, 20}});
    // This id is selected before any document exists.
    treMan().noteSelectedItem(QStringLiteral("D_00001"));
    mdlGAkt::MakeGAkt();
    // A document with no parcel: the third message names the file and says "нет участка".
    auto document = project->colDocuments.Add();
    treMan().noteSelectedItem(document->Doc_ID);
    mdlGAkt::MakeGAkt();
    // The second message is counted but not inspected.
    ASSERT_EQ(messages().size(), 3);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("квартал.in4")));
    EXPECT_TRUE(messages()[2].contains(QStringLiteral("квартал.in4")));
    EXPECT_TRUE(messages()[2].contains(QStringLiteral("нет участка")));
}

// The act drawn from an IN4 file whose texts held the apostrophe Ukrainian texts carry
// (U+02BC, which Windows-1251 lacks) prints "’" where it stood, never a control character.
TEST_F(SheetFillTest, AnActDrawnFromAnIn4FilePrintsTheApostrophesLookAlike)
{
    // U+02BC is put into both the owner's name and the village name.
    squareBesideNeighbour(QStringLiteral("П\u02BCятничук Олена Іванівна"));
    project->colPolygons.Item(1)->AD_AdressUch2_NasNaz = QStringLiteral("с. Підгір\u02BCя");
    QString in4 = folder.filePath(QStringLiteral("квартал.in4"));
    ASSERT_TRUE(SavingIn4().WriteIN4File(project, in4).ok());
    // The reloaded project replaces the fixture's project, and app().curProj is pointed at it so
    // the act reads it.
    project = LoadingIn4().OpenIn4(in4, ReaderOptions::in4()).project;
    ASSERT_TRUE(project);
    app().curProj = project;
    openSheet(QStringLiteral("Формат А4(В)"), {{1, 30, 20}, {4, 30, 30}, {6, 30, 40}});
    makeActOf(*project->colDocuments.Item(1));
    const ReadFields fields(readSheet());
    // Each U+02BC is expected to print as U+2019.
    EXPECT_EQ(fields.one(4), std::make_pair(Template, QStringLiteral("П\u2019ятничук Олена Іванівна")));
    EXPECT_EQ(fields.one(6), std::make_pair(Template, QStringLiteral("П\u2019ятничук")));
    EXPECT_TRUE(fields.one(1).second.startsWith(QStringLiteral("с. Підгір\u2019я, "))) << fields.one(1).second.toStdString();
    for (const double code : {1.0, 4.0, 6.0})
        EXPECT_FALSE(ControlCharacters::inText(fields.one(code).second)) << code;
}

class BatchActTest : public SheetFillTest {
protected:
    // Two open projects: the first with the neighbour's document last, the second with one
    // document of an owner with an address and a tax number.
    void SetUp() override
    {
        SheetFillTest::SetUp();
        // Gives the first project the square pair, with the neighbour's document added last.
        squareBesideNeighbour();
        first = project;
        second = std::make_shared<mProj>(&app());
        cadastre(*second);
        // The helpers work on `project`, so it is pointed at the second project while building it
        // and restored afterwards.
        project = second;
        // The number "0000021" names the second project's file, 3222055100_01_002_0021.dxf.
        addDocument({{100, 0}, {100, 30}, {130, 30}, {130, 0}}, Buyer, QStringLiteral("0000021"));
        describeSecond();
        project = first;
        app().colProjs = std::make_unique<cProjs>();
        app().colProjs->Add(first);
        app().colProjs->Add(second);
    }
    void describeSecond()
    {
        const auto parcel = second->colPolygons.Item(1);
        // Read back with four decimals as "0.0500" under code 10 of template 8.
        parcel->AS_PlosadUch = 0.05;
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гута");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral("Лісова");
        const auto owner = second->colOwners.Item(1);
        // Printed under code 11 as its digits separated by four spaces.
        owner->KF_INKfizOsobi = QStringLiteral("1234567890");
        // With the parts below, code 5 reads "Київська область, Макарівський район," and code 6
        // reads "с. Колонщина, вул. Миру, 5".
        owner->AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
        owner->AU_AdressVlasn4_Raion = QStringLiteral("Макарівський");
        owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Колонщина");
        owner->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Миру");
        owner->AU_AdressVlasn7_NomBud = QStringLiteral("5");
    }
    static QString dative(const QString& name)
    {
        const PersonName parts = clsTextUtil().DeclineDative(name);
        // The full dative name, joined with single spaces.
        return parts.surname + u' ' + parts.firstName + u' ' + parts.patronymic;
    }
    ReadFields saved(const QString& name) const
    {
        const QString path = folder.filePath(name);
        // A missing file is reported, and the read still goes ahead.
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        return ReadFields(SheetDxf::read(path));
    }
    // The owner check warns of the two dative forms of both owners' surnames.
    QStringList besideNameWarnings() const
    {
        // removeAll drops every copy of the declension warning and leaves all other messages.
        QStringList others = messages();
        others.removeAll(QStringLiteral("Проверьте правильность склонения ФИО владельца"));
        return others;
    }
    void TearDown() override
    {
        // The projects are released before the base teardown.
        app().colProjs.reset();
        SheetFillTest::TearDown();
    }
    QStringList drawingsInFolder() const { return QDir(folder.path()).entryList({QStringLiteral("*.dxf")}); }

    const QString Buyer = QStringLiteral("Бондар Олег Іванович");
    std::shared_ptr<mProj> first;
    std::shared_ptr<mProj> second;
};

TEST_F(BatchActTest, AutoCadFillsTemplate8PerProjectAndSavesUnderTheCadastralNumbers)
{
    // Code 1 appears three times, on Template, "Прочее" and Текст.
    openSheet(QStringLiteral("Шаблон 8"),
              {{25, 170, 20},  {202, 170, 30}, {1, 170, 40},   {5, 170, 50},   {6, 170, 60},
               {10, 170, 70},  {11, 170, 80},  {12, 170, 90},  {13, 170, 100}, {26, 170, 110},
               {200, 170, 120}, {71, 170, 130}, {100, 170, 140}, {27, 170, 150}, {0, 170, 160},
               {4, 100, 100},  {1, 170, 170, "Прочее"}, {1, 20, 220, "Текст"}});
    mdlGAkt::MakeAllGAkt();
    EXPECT_TRUE(besideNameWarnings().isEmpty()) << messages().join('\n').toStdString();
    // The batch lowers flagAllGAkt when it ends.
    EXPECT_FALSE(app().sheet.flagAllGAkt);
    EXPECT_FALSE(wait.shown);
    // The first project is saved under 0016, the number of its last document.
    EXPECT_EQ(saved(QStringLiteral("3222055100_01_002_0016.dxf")).one(25),
              std::make_pair(Text, QStringLiteral("3222055100:01:002:0016")));
    const ReadFields fields = saved(QStringLiteral("3222055100_01_002_0021.dxf"));
    const std::pair<double, std::pair<QString, QString>> expected[] = {
        {25, {Text, QStringLiteral("3222055100:01:002:0021")}},
        {202, {Template, Placeholder}},
        {5, {Template, QStringLiteral("Київська область, Макарівський район,")}},
        {6, {Text, QStringLiteral("с. Колонщина, вул. Миру, 5")}},
        {10, {Template, QStringLiteral("0.0500")}},
        {11, {Text, QStringLiteral("1    2    3    4    5    6    7    8    9    0")}},
        {12, {Template, Placeholder}},
        {13, {Template, QStringLiteral("с. Гута, Лісова")}},
        {26, {Template, scaleText()}},
        {200, {Template, Placeholder}},
        {100, {Template, Placeholder}},
        {27, {Template, Placeholder}},
        {4, {Template, Placeholder}},
    };
    for (const auto& [code, field] : expected) EXPECT_EQ(fields.one(code), field) << code;
    const auto names = fields.of(1);
    // Code 1's three fields keep the order they were placed in: the ones on Template and Текст get
    // the buyer's dative name, and the one on "Прочее" stays untouched.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], std::make_pair(Template, dative(Buyer)));
    EXPECT_EQ(names[1], std::make_pair(QStringLiteral("Прочее"), Placeholder));
    EXPECT_EQ(names[2], std::make_pair(Text, dative(Buyer)));
    EXPECT_EQ(fields.one(71).first, Text);
}

// Every drawing nanoCAD makes holds the A4(В) template with two fields, after the layer
// of another template when one is named.
class TemplateInNewDrawings : public CadHostListener {
public:
    explicit TemplateInNewDrawings(const QString& before = {}) : m_before(before) {}
    void documentsChanged() override
    {
        CadDocument& drawing = *app().cadHost().ActiveDocument();
        // A drawing with more than one layer is left alone, including one this listener has
        // already filled.
        if (drawing.Layers().Count() > 1) return;
        // The other template's layer is added before the A4(В) layer.
        if (!m_before.isEmpty()) drawing.Layers().Add(m_before);
        drawA4PortraitTemplate(drawing);
        addTemplate(drawing, QStringLiteral("Формат А4(В)"), {{4, 40, 30}, {101, 40, 40}});
    }

private:
    QString m_before;
};

class NanoBatchTest : public BatchActTest {
protected:
    // The batch on nanoCAD, whose new drawings hold the template: it ends with nothing told
    // but the name warnings, the flag down, the wait window closed and one drawing made.
    void runBatch(const QString& otherTemplate = {})
    {
        TemplateInNewDrawings templates(otherTemplate);
        // The listener lives on the stack, so it is removed before this scope ends.
        app().cadHost().addListener(&templates);
        mdlGAkt::MakeAllGAkt();
        app().cadHost().removeListener(&templates);
        EXPECT_TRUE(besideNameWarnings().isEmpty()) << messages().join('\n').toStdString();
        EXPECT_FALSE(app().sheet.flagAllGAkt);
        EXPECT_FALSE(wait.shown);
        EXPECT_EQ(app().cadHost().documentCount(), 1);
    }
};

TEST_F(NanoBatchTest, FillsOnlyTheFirstProjectAndSavesNothing)
{
    runBatch();
    // Nothing is saved to the folder; the first project's sheet stays in the drawing.
    EXPECT_TRUE(drawingsInFolder().isEmpty());
    const ReadFields fields(readSheet());
    // The first project's last document belongs to NeighbourName, and its area prints as "0.0000".
    EXPECT_EQ(fields.one(4), std::make_pair(Template, NeighbourName));
    EXPECT_EQ(fields.one(101), std::make_pair(Text, QStringLiteral("0.0000")));
}

TEST_F(NanoBatchTest, SheetOfAnotherTemplateEndsTheRunUnfilled)
{
    // "шаблон 3" comes before the A4(В) layer, and the run ends leaving code 4 unfilled.
    runBatch(QStringLiteral("шаблон 3"));
    EXPECT_EQ(ReadFields(readSheet()).one(4), std::make_pair(Template, Placeholder));
}

TEST_F(BatchActTest, ProjectWithoutDocumentsIsToldAndTheNextIsMade)
{
    // The first project is emptied and named, so its refusal can be found by the file name.
    first->colDocuments.Clear();
    first->iFileName = QStringLiteral("пустий.in4");
    openSheet(QStringLiteral("Шаблон 8"), {{25, 170, 20}});
    mdlGAkt::MakeAllGAkt();
    // Besides the declension warnings, only the refusal of the first project is told.
    ASSERT_EQ(besideNameWarnings().size(), 1);
    EXPECT_TRUE(besideNameWarnings()[0].contains(QStringLiteral("пустий.in4")));
    // Only the second project's sheet is saved, next to the template file.
    EXPECT_EQ(drawingsInFolder(), QStringList({QStringLiteral("3222055100_01_002_0021.dxf"),
                                               QStringLiteral("Лист госакта.dxf")}));
}

}  // namespace
