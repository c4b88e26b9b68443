#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

#include "FirmRegisterFixture.h"

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/CommandBinder.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "editors/FirmRegister.h"
#include "editors/gui/frmFirm.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "shell/gui/InitMain.h"
#include "support/FullFilesystem.h"

namespace {

const QByteArray kRegister =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Firms>"
    "<Firm><CompanyName>Геодезист</CompanyName><EDRPOU>12345678</EDRPOU><Region>Київська</Region>"
    "<Licenses><License><LicenseIssuedDate>01.02.2003</LicenseIssuedDate></License></Licenses></Firm>"
    "<Firm><CompanyName>Кадастр</CompanyName><Chief><ChiefName><LastName>Коваль</LastName>"
    "<FirstName>Петро</FirstName></ChiefName><ChiefQualificationDate>__.__.____</ChiefQualificationDate></Chief>"
    "<ExecutorQualificationDate>2003</ExecutorQualificationDate><Street>Шевченка</Street></Firm></Firms>";

// The window over a register in the user's folder, the current company "Кадастр".
class FirmWindowTest : public FirmRegisterFixture {
protected:
    void SetUp() override
    {
        FirmRegisterFixture::SetUp();
        app().settings.NazvOrganiz = QStringLiteral("Кадастр");
        writeRegister(kRegister);
    }

    void TearDown() override
    {
        delete window.data();
        FirmRegisterFixture::TearDown();
    }

    void open() { window = frmFirm::showTheOne(); }

    jTComboD* combo() const { return window->findChild<jTComboD*>(QStringLiteral("cboNazvOrganiz")); }
    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString date(const char* name) const { return qobject_cast<MaskEdBox*>(box(name))->Text(); }
    void run(const char* name) const { window->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    void press(const char* name) const { window->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    // Chooses the item as the user does.
    void choose(const QString& shown)
    {
        const int item = combo()->findText(shown);
        ASSERT_GE(item, 0) << shown.toStdString();
        combo()->setCurrentIndex(item);
        emit combo()->activated(item);
    }
    QStringList items() const
    {
        QStringList shown;
        for (int i = 0; i < combo()->count(); ++i) shown << combo()->itemText(i) + u'=' + combo()->itemData(i).toString();
        return shown;
    }
    // Closing unloads the window once the deferred deletion runs.
    bool unloaded() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }
    bool fieldsEmpty() const { return window->fields() == FirmFields{}; }

    QPointer<frmFirm> window;
};

TEST_F(FirmWindowTest, OpeningSelectsTheCurrentCompanyWithoutFillingTheFields)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Справочник фирм"));
    EXPECT_EQ(items(), QStringList({"Геодезист=0", "Кадастр=1"}));
    EXPECT_EQ(combo()->Code(), QStringLiteral("1"));
    EXPECT_TRUE(fieldsEmpty());
    EXPECT_EQ(frmFirm::showTheOne(), window.data()) << "a second opening shows the same window";
}

// Choosing discards the edits and fills the fields from the first Firm of that name;
// Clear empties all 23 and keeps the name.
TEST_F(FirmWindowTest, ChoosingFillsTheFieldsAndClearEmptiesThem)
{
    open();
    box("txtZIP")->setText(QStringLiteral("01001"));
    choose(QStringLiteral("Геодезист"));
    EXPECT_EQ(box("txtEDRPOU")->text(), QStringLiteral("12345678"));
    EXPECT_EQ(box("txtRegion")->text(), QStringLiteral("Київська"));
    EXPECT_EQ(date("mskLicenseIssuedDate"), QStringLiteral("01.02.2003"));
    EXPECT_EQ(box("txtZIP")->text(), QString());
    choose(QStringLiteral("Кадастр"));
    EXPECT_EQ(box("txtChiefName")->text(), QStringLiteral("Коваль Петро"));
    EXPECT_EQ(box("txtEDRPOU")->text(), QString());
    EXPECT_EQ(date("mskQualificationDateChief"), QString()) << "an unfilled date reads back empty";
    EXPECT_EQ(date("mskQualificationDateExecutor"), QStringLiteral("2003")) << "a date the mask refuses is kept";

    run("mnuClear");
    EXPECT_TRUE(fieldsEmpty());
    EXPECT_EQ(window->companyName(), QStringLiteral("Кадастр"));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FirmWindowTest, ReadReloadsAndSelectsTheFirstFirm)
{
    open();
    choose(QStringLiteral("Кадастр"));
    writeRegister("<Firms><Firm><CompanyName>Нова</CompanyName></Firm><Firm><CompanyName>Кадастр</CompanyName></Firm></Firms>");
    run("mnuRead");
    EXPECT_EQ(items(), QStringList({"Нова=0", "Кадастр=1"}));
    EXPECT_EQ(window->companyName(), QStringLiteral("Нова"));
    EXPECT_TRUE(fieldsEmpty());
}

// The fields reach the settings on every save; a new name becomes the last item, as
// stored; OK with an empty name stores nothing in the register.
TEST_F(FirmWindowTest, SaveSetsTheSettingsAndStoresTheFirm)
{
    open();
    FirmFields typed;
    typed.Ispoln = QStringLiteral(" Мельник Олег ");
    typed.ExecutorQualificationDate = QStringLiteral("05.06.2007");
    window->setCompanyName(QStringLiteral(" Нова фірма "));
    window->setFields(typed);
    run("mnuSave");
    EXPECT_EQ(app().settings.NazvOrganiz, QStringLiteral(" Нова фірма "));
    EXPECT_EQ(app().settings.Ispoln, QStringLiteral(" Мельник Олег "));
    EXPECT_EQ(app().settings.ExecutorQualificationDate, QStringLiteral("05.06.2007"));
    EXPECT_EQ(items().last(), QStringLiteral("Нова фірма=2"));
    choose(QStringLiteral("Нова фірма"));
    EXPECT_EQ(box("txtIspoln")->text(), QStringLiteral("Мельник Олег"));

    const QByteArray before = bytes();
    window->setCompanyName(QString());
    press("cmdOK");
    EXPECT_EQ(app().settings.NazvOrganiz, QString());
    EXPECT_EQ(app().settings.Ispoln, QStringLiteral("Мельник Олег"));
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(unloaded()) << "OK closes the window";
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FirmWindowTest, CancelChangesNothing)
{
    open();
    const Settings before = app().settings;
    window->ReadReestrData();
    box("txtStreet")->setText(QStringLiteral("Інша"));
    press("cmdCancel");
    EXPECT_TRUE(unloaded());
    EXPECT_EQ(app().settings.Street, before.Street);
    EXPECT_EQ(bytes(), kRegister);
}

TEST_F(FirmWindowTest, DeleteRemovesTheSelectedFirmAtOnce)
{
    open();
    run("mnuDelete");
    EXPECT_EQ(items(), QStringList({"Геодезист=0"}));
    EXPECT_EQ(window->companyName(), QStringLiteral("Геодезист"));
    EXPECT_TRUE(prompts.shown().empty());
}

// A register that cannot be written is reported once and OK keeps the window open, so
// nothing typed is lost; the settings are set all the same.
TEST_F(FirmWindowTest, AFailedWriteIsReportedAndKeepsTheWindow)
{
    open();
    ASSERT_TRUE(QFile::remove(file()));
    ASSERT_TRUE(QDir().mkpath(file()));
    window->setCompanyName(QStringLiteral("Кадастр"));
    box("txtStreet")->setText(QStringLiteral("Франка"));
    press("cmdOK");
    ASSERT_FALSE(unloaded());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().front().title, QStringLiteral("Справочник фирм"));
    EXPECT_TRUE(prompts.shown().front().text.contains(file()));
    EXPECT_EQ(app().settings.Street, QStringLiteral("Франка"));
}

// On a full disk a new firm is not listed as appended: the register file stays byte for
// byte, the window stays open and the user is told once.
TEST_F(FirmWindowTest, AFullDiskListsNoNewFirm)
{
    FullFilesystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    app().setUserDataFolder(disk.path());
    writeRegister(kRegister);
    open();
    const QStringList listed = items();
    const FullFilesystem::Files before = disk.files();
    disk.fill();
    window->setCompanyName(QStringLiteral("Нова фірма"));
    press("cmdOK");
    EXPECT_FALSE(unloaded());
    EXPECT_EQ(items(), listed);
    EXPECT_EQ(disk.changesSince(before), "");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown().front().text.contains(file())) << prompts.shown().front().text.toStdString();
}

// The program as started: "Справочники" > "Фирмы" is enabled and opens the window.
class FirmMenuTest : public FirmWindowTest {};

TEST_F(FirmMenuTest, TheMenuItemOpensTheRegister)
{
    app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
    std::unique_ptr<MDIfrmMain> main = Init::Main({"sartol"});
    app().settings.autoUpdate = false;
    QAction* item = main->findChild<MainCommands*>()->commands().action("mnuSpravFirm");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmFirm*>(top)) window = found;
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    delete window.data();
    main.reset();
    app().colProjs.reset();
    app().curProj.reset();
}

}  // namespace
