#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "editors/ExecutorValues.h"
#include "editors/FirmFields.h"
#include "editors/FirmRegister.h"
#include "editors/gui/frmFirm.h"
#include "model/mDocument.h"
#include "platform/xml/XmlOps.h"

namespace {

// A quarter with its header in the template, one document, shown in its editor. Numbers
// show with the decimal comma of the user's locale.
class QuarterEditorTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        ASSERT_TRUE(project->CreateXMLF());
        project->DS_KodKOATU = QStringLiteral("4622181200");
        project->AB_SQkv = 12.345678;
        project->PB_Perimetr = 1500.5;
        project->CS_Systkoord1Kod = QStringLiteral("0");
        document = project->colDocuments.Add();
        document->TD_TipTechDok3_PidprVikon = QStringLiteral("Геодезист");
        document->TD_TipTechDok4_PIBVikonav = QStringLiteral("Бондар Ганна");
        start();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        PanelFixture::TearDown();
    }

    void show() { click(QStringLiteral("Root")); }
    // The tree's write-back: the editor is written, cleared and read again.
    void writeAndReread() { tree().SaveSem(); }
    SemForm* quarter() { return panel->form(AttributePanel::Editor::Kvartal); }
    template <class Control>
    Control* named(const QString& name)
    {
        return inForm<Control>(AttributePanel::Editor::Kvartal, name);
    }
    QLineEdit* koatuu(int box) { return named<QLineEdit>(QStringLiteral("DSTCadastrKOATUU(%1)").arg(box)); }
    QLineEdit* exec(int index) { return named<QLineEdit>(QStringLiteral("txtExec(%1)").arg(index)); }
    QLineEdit* box(const char* name) { return named<QLineEdit>(QString::fromUtf8(name)); }
    jTComboD* list(const char* name) { return named<jTComboD>(QString::fromUtf8(name)); }
    QTreeWidget* view(const char* name) { return named<QTreeWidget>(QString::fromUtf8(name)); }
    // The user picks the row whose code is given.
    static void choose(jTComboD* list, const QString& code)
    {
        const int row = list->findData(code);
        ASSERT_GE(row, 0) << code.toStdString();
        list->setCurrentIndex(row);
        emit list->activated(row);
    }
    static QStringList codes(const jTComboD* list)
    {
        QStringList found;
        for (int row = 0; row < list->count(); ++row) found << list->itemData(row).toString();
        return found;
    }
    QString headerText(const QString& path) const
    {
        return XmlOps::text(XmlOps::selectSingle(project->mDOMDocument.root(), path));
    }

    std::shared_ptr<mDocument> document;
};

TEST_F(QuarterEditorTest, TheCodeShowsInItsPartsWithTheListsOfItsRegionAndDistrict)
{
    show();
    EXPECT_EQ(QStringList({koatuu(0)->text(), koatuu(1)->text(), koatuu(2)->text(), koatuu(3)->text()}),
              QStringList({"46", "221", "812", "00"}));
    EXPECT_EQ(list("KOATUU_Oblast")->Code(), QStringLiteral("46"));
    const QStringList districts = codes(list("KOATUU_Raion"));
    EXPECT_EQ(districts.size(), 29);
    for (const QString& code : districts) EXPECT_TRUE(code.startsWith(QStringLiteral("46"))) << code.toStdString();
    EXPECT_EQ(codes(list("KVkoatuu")).size(), 24);
    EXPECT_EQ(list("KOATUU_Raion")->Code(), QStringLiteral("46221"));
    EXPECT_EQ(box("TD4TDocPIBvikon")->text(), QStringLiteral("Бондар Ганна"));
    EXPECT_FALSE(app().flagModify) << "showing changes nothing";
}

// Box 1 one character short: the code is written shorter, without filling.
TEST_F(QuarterEditorTest, TheBoxesAreJoinedAsTyped)
{
    show();
    koatuu(1)->setText(QStringLiteral("22"));
    writeAndReread();
    EXPECT_EQ(project->DS_KodKOATU, QStringLiteral("4622812" "00"));
    for (int each = 0; each < 4; ++each) koatuu(each)->clear();
    writeAndReread();
    EXPECT_EQ(project->DS_KodKOATU, QString(10, u' '));
}

TEST_F(QuarterEditorTest, KeypadDigitsCompleteThePartAndMainKeyboardDigitsOnlyType)
{
    project->DS_KodKOATU.clear();
    show();
    pane->show();
    const int allDistricts = list("KOATUU_Raion")->count();
    for (const bool keypad : {false, true}) {
        SCOPED_TRACE(keypad);
        koatuu(0)->clear();
        koatuu(0)->setFocus();
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(koatuu(0), Qt::Key_4, modifiers);
        QTest::keyClick(koatuu(0), Qt::Key_6, modifiers);
        EXPECT_EQ(koatuu(0)->text(), QStringLiteral("46"));
        EXPECT_EQ(pane->focusWidget() == koatuu(1), keypad);
        EXPECT_EQ(list("KOATUU_Raion")->count(), keypad ? 29 : allDistricts);
    }
}

TEST_F(QuarterEditorTest, ChoosingRegionDistrictAndCouncilSetsTheParts)
{
    show();
    choose(list("KOATUU_Oblast"), QStringLiteral("46"));
    EXPECT_EQ(QStringList({koatuu(0)->text(), koatuu(1)->text(), koatuu(2)->text(), koatuu(3)->text()}),
              QStringList({"46", "", "", ""}));
    choose(list("KOATUU_Raion"), QStringLiteral("46221"));
    EXPECT_EQ(koatuu(1)->text(), QStringLiteral("221"));
    EXPECT_EQ(codes(list("KVkoatuu")).size(), 24);
    koatuu(3)->setText(QStringLiteral("55"));
    choose(list("KVkoatuu"), QStringLiteral("46221553"));
    EXPECT_EQ(koatuu(2)->text(), QStringLiteral("553"));
    EXPECT_EQ(koatuu(3)->text(), QStringLiteral("00"));
}

TEST_F(QuarterEditorTest, TheParameterTakesTheZoneLetterInLatinCapitals)
{
    show();
    QLineEdit* parameter = box("CS2TsystKoordParam");
    choose(list("CS1CsystKoord"), QStringLiteral("2"));
    EXPECT_EQ(parameter->text(), QStringLiteral("X"));
    parameter->setText(QStringLiteral("C"));
    choose(list("CS1CsystKoord"), QStringLiteral("2"));
    EXPECT_EQ(parameter->text(), QStringLiteral("C"));
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"х", "X"}, {"c", "C"}, {"р", "Р"}};
    for (const auto& c : cases) {
        parameter->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(parameter->text(), QString::fromUtf8(c.shown));
    }
}

// The area shows with the decimals of the mask; left as shown it keeps its full value, and
// a box emptied or not a number keeps the stored value while the write goes on. An area
// typed is written.
TEST_F(QuarterEditorTest, AreaAndPerimeterShowInTheLocaleAndAreWrittenBack)
{
    show();
    EXPECT_EQ(box("ABTsqKv")->text(), QStringLiteral("12,3457"));
    EXPECT_EQ(box("PBTperimetrKv")->text(), QStringLiteral("1500,5"));
    writeAndReread();
    EXPECT_EQ(project->AB_SQkv, 12.345678);
    box("ABTsqKv")->clear();
    box("PBTperimetrKv")->setText(QStringLiteral("12 м"));
    exec(1)->setText(QStringLiteral("Директор"));
    writeAndReread();
    EXPECT_EQ(project->AB_SQkv, 12.345678);
    EXPECT_EQ(project->PB_Perimetr, 1500.5);
    EXPECT_EQ(headerText(QStringLiteral("//Executor/Chief/ChiefPosition")), QStringLiteral("Директор"));
    box("ABTsqKv")->setText(QStringLiteral("7,5"));
    writeAndReread();
    EXPECT_EQ(project->AB_SQkv, 7.5);
}

// A project without documents still reads and writes its header.
TEST_F(QuarterEditorTest, AProjectWithoutDocumentsKeepsItsHeader)
{
    project->colDocuments.Remove(1);
    ASSERT_EQ(project->colDocuments.Count(), 0);
    XmlOps::setText(XmlOps::selectSingle(project->mDOMDocument.root(), QStringLiteral("//License/LicenseNumber")),
                    QStringLiteral("АВ 123"));
    show();
    EXPECT_EQ(exec(5)->text(), QStringLiteral("АВ 123"));
    EXPECT_EQ(box("TD4TDocPIBvikon")->text(), QString());
    EXPECT_EQ(view("lstStatKv")->topLevelItemCount(), 11);
    writeAndReread();
    EXPECT_EQ(headerText(QStringLiteral("//License/LicenseNumber")), QStringLiteral("АВ 123"));
}

TEST_F(QuarterEditorTest, ExecutorFromTheOptionsAndFromTheChosenFirm)
{
    app().settings.NazvOrganiz = QStringLiteral("Кадастр");
    app().settings.ChiefName = QStringLiteral("Коваль Петро");
    app().settings.ZIP = QStringLiteral("01001");
    show();
    exec(14)->setText(QStringLiteral("5"));
    exec(17)->setText(QStringLiteral("ID"));
    named<QPushButton>(QStringLiteral("cmdReadOption(0)"))->click();
    EXPECT_EQ(list("TD3TDocNameOrgVikon")->Text(), QStringLiteral("Кадастр"));
    EXPECT_EQ(exec(0)->text(), QStringLiteral("Коваль Петро"));
    EXPECT_EQ(exec(7)->text(), QStringLiteral("01001"));
    EXPECT_EQ(exec(14)->text(), QString());
    EXPECT_EQ(box("TD4TDocPIBvikon")->text(), QString());
    EXPECT_EQ(exec(17)->text(), QStringLiteral("ID"));

    ASSERT_TRUE(firmRegister().domFirms().loadBytes(
        "<Firms><Firm><CompanyName>Геодезист</CompanyName><EDRPOU>12345678</EDRPOU>"
        "<ExecutorName><LastName>Мельник</LastName></ExecutorName></Firm></Firms>"));
    jTComboD* company = list("TD3TDocNameOrgVikon");
    company->AddItem(QStringLiteral("Геодезист"), QStringLiteral("0"));
    choose(company, QStringLiteral("0"));
    EXPECT_EQ(exec(6)->text(), QStringLiteral("12345678"));
    EXPECT_EQ(exec(0)->text(), QString());
    EXPECT_EQ(box("TD4TDocPIBvikon")->text(), QStringLiteral("Мельник"));
    writeAndReread();
    EXPECT_EQ(document->TD_TipTechDok3_PidprVikon, QStringLiteral("Геодезист"));
}

// "Сохранить в ..." hands the shown executor to the register window, which stores it only
// on its own "ОК"; without a chief's name nothing opens.
TEST_F(QuarterEditorTest, SaveToRegisterFillsTheFirmWindowWithoutStoring)
{
    show();
    auto openFirmWindow = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* firms = qobject_cast<frmFirm*>(top)) return QPointer<frmFirm>(firms);
        return QPointer<frmFirm>();
    };
    exec(0)->setText(QStringLiteral("   "));
    named<QPushButton>(QStringLiteral("cmdReadOption(2)"))->click();
    EXPECT_TRUE(openFirmWindow().isNull());

    list("TD3TDocNameOrgVikon")->setText(QStringLiteral("Нова фірма"));
    exec(0)->setText(QStringLiteral("Коваль Петро"));
    exec(6)->setText(QStringLiteral("12345678"));
    exec(14)->setText(QStringLiteral("5"));
    box("TD4TDocPIBvikon")->setText(QStringLiteral("Мельник"));
    named<QPushButton>(QStringLiteral("cmdReadOption(2)"))->click();
    const QPointer<frmFirm> firms = openFirmWindow();
    ASSERT_FALSE(firms.isNull());
    EXPECT_EQ(firms->companyName(), QStringLiteral("Нова фірма"));
    const FirmFields fields = firms->fields();
    EXPECT_EQ(fields.ChiefName, QStringLiteral("Коваль Петро"));
    EXPECT_EQ(fields.EDRPOU, QStringLiteral("12345678"));
    EXPECT_EQ(fields.BuildingUnit, QStringLiteral("5"));
    EXPECT_EQ(fields.Ispoln, QStringLiteral("Мельник"));
    EXPECT_FALSE(ExecutorFill::findFirm(firmRegister(), QStringLiteral("Нова фірма")));
    delete firms.data();
}

// The outline list: the northing under "X"; a double click on X or Y opens the cell editor,
// Enter moves the shared point, leaving the list closes it without writing.
TEST_F(QuarterEditorTest, TheOutlineCellEditMovesTheSharedPoint)
{
    const auto point = project->colPoints.Add(12.346, 45.671);
    const auto other = project->colPoints.Add(20, 40);
    project->ColMetric = {point->p_Id, other->p_Id};
    auto parcel = project->colPolygons.Add();
    parcel->ColMetric = project->ColMetric;
    show();
    pane->resize(400, 800);
    pane->show();
    QTreeWidget* outline = view("lstVKvKoord");
    ASSERT_EQ(outline->topLevelItemCount(), 2);
    EXPECT_EQ(outline->topLevelItem(0)->text(1), QStringLiteral("45,67"));
    EXPECT_EQ(outline->topLevelItem(0)->text(2), QStringLiteral("12,35"));
    auto* editor = named<QLineEdit>(QStringLiteral("txtEdit"));
    for (int column : {0, 3}) {
        emit outline->itemDoubleClicked(outline->topLevelItem(0), column);
        EXPECT_FALSE(editor->isVisible()) << column;
    }
    emit outline->itemDoubleClicked(outline->topLevelItem(0), 1);
    ASSERT_TRUE(editor->isVisible());
    editor->setText(QStringLiteral("50,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(point->Y_Full(), 50.5);
    EXPECT_EQ(outline->topLevelItem(0)->text(1), QStringLiteral("50,5"));

    const struct {
        const char* typed;
        bool leave;
    } kept[] = {{"", false}, {"п'ять", false}, {"70", true}};
    for (const auto& c : kept) {
        emit outline->itemDoubleClicked(outline->topLevelItem(1), 2);
        editor->setText(QString::fromUtf8(c.typed));
        if (c.leave) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(outline->viewport(), &leave);
        } else {
            QTest::keyClick(editor, Qt::Key_Return);
        }
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(other->X_Full(), 20);
    }
}

TEST_F(QuarterEditorTest, CreatingTheQuarterOutlinesTwoParcels)
{
    QStringList keys;
    for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
             {3300000, 5600010}, {3300010, 5600010}, {3300010, 5600000}, {3300000, 5600000}, {3300020, 5600010}, {3300020, 5600000}})
        keys << project->colPoints.Add(x, y)->p_Id;
    project->colPolygons.Add()->ColMetric = {keys[0], keys[1], keys[2], keys[3]};
    project->colPolygons.Add()->ColMetric = {keys[1], keys[4], keys[5], keys[2]};
    show();
    named<QPushButton>(QStringLiteral("cmndCreateKv"))->click();
    EXPECT_EQ(view("lstVKvKoord")->topLevelItemCount(), 6);
    EXPECT_EQ(box("ABTsqKv")->text(), QStringLiteral("0,0200"));
    EXPECT_EQ(box("PBTperimetrKv")->text(), QStringLiteral("60"));
    box("ABTsqKv")->setText(QStringLiteral("1"));
    named<QToolButton>(QStringLiteral("lblCompSQkv"))->click();
    EXPECT_EQ(box("ABTsqKv")->text(), QStringLiteral("0,0200"));
}

TEST_F(QuarterEditorTest, TheLandUseListSwitchesViewsOnDoubleClick)
{
    auto landUse = project->colUgodies.Add();
    landUse->StrOpis = mUgodie::kLandUse;
    landUse->CN_KodUgF6Zem = QStringLiteral("01");
    landUse->AL_PlosadUg = 1.5;
    show();
    QTreeWidget* land = view("lstStatKvUg");
    auto* heading = named<QLabel>(QStringLiteral("Label3(2)"));
    EXPECT_EQ(land->topLevelItem(5)->text(1), QStringLiteral("1,5000"));
    emit land->itemDoubleClicked(land->topLevelItem(0), 0);
    EXPECT_EQ(heading->text(), QStringLiteral("Площадь угодий согласно ф.6-зем, га"));
    EXPECT_EQ(land->topLevelItem(0)->text(0), QStringLiteral("01 - 1 угод."));
    emit land->itemDoubleClicked(land->topLevelItem(0), 0);
    EXPECT_EQ(heading->text(), QStringLiteral("Площадь угодий, га"));
    EXPECT_EQ(land->topLevelItemCount(), 6);
}

TEST_F(QuarterEditorTest, TheJumpFlashesTheQuarterFieldsAndTheParcelsRegion)
{
    show();
    const struct {
        const char* kind;
        int number;
        const char* control;
    } cases[] = {{"Квартал", 54, "SDTCadastrZone"}, {"Квартал", 44, "txtExec(17)"},
                 {"Участок", 101, "KOATUU_Oblast"}, {"Участок", 102, "KOATUU_Raion"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        app().flagFlashing = false;
        panel->GoToSemField(c.number, QString::fromUtf8(c.kind));
        EXPECT_EQ(app().curSemForm.data(), quarter());
        EXPECT_EQ(quarter()->FlashControl.data(), named<QWidget>(QString::fromUtf8(c.control)));
        EXPECT_TRUE(quarter()->tmrFlash().isActive());
        quarter()->tmrFlash().stop();
    }
}

}  // namespace
