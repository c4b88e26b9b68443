#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

using Editor = AttributePanel::Editor;

// A value typed into one box of an editor, left for another node and saved: the file holds
// the value where it belongs, and what the user did not touch is as the file had it,
// neither normalised nor made anew.
class WriteBackEditedTest : public PanelEndToEndFixture {
protected:
    QString openCopy()
    {
        // The copy opened before goes first: opened again, its file would only bring that
        // project forward.
        app().colProjs->Clear();
        commands.releaseCurrentProject();
        const QString file = path(QStringLiteral("Квартал.xml"));
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        prompts.answerFile(file);
        commands.Open();
        return file;
    }
};

struct Expected {
    const char* path;
    const char* text;
};

TEST_F(WriteBackEditedTest, OnlyTheTypedValueChanges)
{
    const struct {
        const char* node;
        Editor editor;
        const char* box;
        const char* typed;
        std::vector<Expected> expected;
    } cases[] = {
        {"Root", Editor::Kvartal, "txtExec(3)", "0449999999",
         {{"//Executor/Executor/ContactInfo/Phone", "0449999999"},
          {"//Executor/Address/Region", "Київська"},
          {"//Executor/Address/District", "Києво-Святошинський"}}},
        // A word the region already carries is not added again.
        {"Root", Editor::Kvartal, "txtExec(8)", "Вінницька область",
         {{"//Executor/Address/Region", "Вінницька область"}, {"//Executor/Address/District", "Києво-Святошинський"}}},
        // A fourth word goes to the middle name.
        {"Root", Editor::Kvartal, "TD4TDocPIBvikon", "Коваль Іван Петрович Молодший",
         {{"//Executor/ExecutorName/LastName", "Коваль"},
          {"//Executor/ExecutorName/FirstName", "Іван"},
          {"//Executor/ExecutorName/MiddleName", "Петрович Молодший"}}},
        {"Root", Editor::Kvartal, "txtExec(0)", "Коваль Олег Олегович Старший",
         {{"//Executor/Chief/ChiefName/LastName", "Коваль"},
          {"//Executor/Chief/ChiefName/FirstName", "Олег"},
          {"//Executor/Chief/ChiefName/MiddleName", "Олегович Старший"},
          {"//Executor/ExecutorName/LastName", "Прізвище виконавця №1"}}},
        {"P_00001", Editor::ZemDil, "AD3TBud", "15",
         {{"//ParcelAddress/Building", "15"},
          {"//ParcelAddress/StreetType", "вулиця"},
          {"//CategoryPurposeInfo/Purpose", "01.01"},
          {"//CategoryPurposeInfo/Use", ""}}},
        {"P_00001", Editor::ZemDil, "AD11TNazvaPunkt", "с. Нове", {{"//ParcelLocationInfo/Settlement", "с. Нове"}}},
        // The description goes where its setting sends it; the code stays as it was.
        {"P_00001", Editor::ZemDil, "TXTDopOpis", "для садівництва",
         {{"//CategoryPurposeInfo/Purpose", "для садівництва"}, {"//CategoryPurposeInfo/Use", ""}}},
        {"O_00001", Editor::ZemVla, "NMTVladName", "Іваненко Іван Петрович Старший Молодший",
         {{"//ProprietorInfo//FullName/LastName", "Іваненко"},
          {"//ProprietorInfo//FullName/FirstName", "Іван"},
          {"//ProprietorInfo//FullName/MiddleName", "Петрович Старший Молодший"}}},
        // A name typed alone leaves the passport as it was.
        {"S_00001", Editor::Smejnik, "txtSmejnik(0)", "Бондар Ганна",
         {{"//AdjacentUnitInfo[1]//FullName/LastName", "Бондар"},
          {"//AdjacentUnitInfo[1]//FullName/MiddleName", ""},
          {"//AdjacentUnitInfo[1]//PassportIssuedDate", "2001-02-03"}}},
        {"U_00002", Editor::Ugodie, "txtRestrictionName", "Охоронна зона ЛЕП",
         {{"//RestrictionName", "Охоронна зона ЛЕП"}, {"//RestrictionCode", "01.01"}}},
        {"U_00002", Editor::Ugodie, "txtRestrDuration", "7 років",
         {{"//RestrictionTerm/Time/Duration", "7 років"}, {"//RestrictionTerm/Time/StartDate", "2013-08-07"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " of " + c.node);
        const QString file = openCopy();
        click(QString::fromUtf8(c.node));
        QWidget* box = control<QWidget>(c.editor, QString::fromUtf8(c.box));
        ASSERT_TRUE(box);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(QString::fromUtf8(c.typed));
        click(QString::fromUtf8(c.node) == QStringLiteral("Root") ? QStringLiteral("P_00001") : QStringLiteral("Root"));
        EXPECT_TRUE(app().flagModify);
        const QByteArray xml = saved(file);
        for (const Expected& e : c.expected)
            EXPECT_EQ(textIn(xml, QString::fromUtf8(e.path)), QString::fromUtf8(e.text)) << e.path;
    }
}

// A neighbour whose proprietor the file leaves empty stays so while only its number is
// typed; the height system the file names is not replaced.
TEST_F(WriteBackEditedTest, WhatTheUserLeftIsNotMadeAnew)
{
    const QString file = openCopy();
    click(QStringLiteral("S_00002"));
    control<QLineEdit>(Editor::Smejnik, QStringLiteral("txtSmejnik(2)"))->setText(QStringLiteral("3222486201:01:012:0009"));
    click(QStringLiteral("Root"));
    control<QLineEdit>(Editor::Kvartal, QStringLiteral("txtExec(3)"))->setText(QStringLiteral("0441111111"));
    click(QStringLiteral("P_00001"));
    const QByteArray xml = saved(file);
    EXPECT_EQ(textIn(xml, QStringLiteral("//AdjacentUnitInfo[2]/CadastralNumber")), QStringLiteral("3222486201:01:012:0009"));
    EXPECT_EQ(countIn(xml, QStringLiteral("//AdjacentUnitInfo[2]/Proprietor/*")), 0);
    EXPECT_EQ(countIn(xml, QStringLiteral("//MetricInfo/HeightSystem/Baltic")), 1);
}

// A name typed for a neighbour whose proprietor the file leaves empty makes a person of
// that name and no empty passport; a passport typed later gets its place after the name.
TEST_F(WriteBackEditedTest, ANeighboursPersonHoldsWhatWasTyped)
{
    const QString file = openCopy();
    click(QStringLiteral("S_00002"));
    control<QLineEdit>(Editor::Smejnik, QStringLiteral("txtSmejnik(0)"))->setText(QStringLiteral("Мельник Петро"));
    click(QStringLiteral("Root"));
    QByteArray xml = saved(file);
    EXPECT_EQ(textIn(xml, QStringLiteral("//AdjacentUnitInfo[2]//FullName/LastName")), QStringLiteral("Мельник"));
    EXPECT_EQ(textIn(xml, QStringLiteral("//AdjacentUnitInfo[2]//FullName/FirstName")), QStringLiteral("Петро"));
    EXPECT_EQ(countIn(xml, QStringLiteral("//AdjacentUnitInfo[2]/Proprietor/NaturalPerson/*")), 1) << xml.toStdString();

    click(QStringLiteral("S_00002"));
    auto* number = control<QLineEdit>(Editor::Smejnik, QStringLiteral("txtSmejnik(10)"));
    ASSERT_TRUE(number->isEnabled()) << "a neighbour's passport is made when typed";
    number->setText(QStringLiteral("778899"));
    click(QStringLiteral("Root"));
    xml = saved(file);
    EXPECT_EQ(textIn(xml, QStringLiteral("//AdjacentUnitInfo[2]/Proprietor/NaturalPerson/*[2][self::Passport]/PassportNumber")),
              QStringLiteral("778899"));
    EXPECT_EQ(textIn(xml, QStringLiteral("//AdjacentUnitInfo[2]//FullName/LastName")), QStringLiteral("Мельник"));
}

// A box whose value the file has no place for takes no typing and says why.
TEST_F(WriteBackEditedTest, ABoxWithoutAPlaceInTheFileIsReadOnlyAndSaysWhy)
{
    openCopy();
    click(QStringLiteral("O_00002"));
    QWidget* authority = control<QWidget>(Editor::ZemVla, QStringLiteral("jTxtKemVydan"));
    ASSERT_TRUE(authority);
    EXPECT_FALSE(authority->isEnabled());
    EXPECT_TRUE(authority->toolTip().contains(QStringLiteral("Passport"))) << authority->toolTip().toStdString();
    click(QStringLiteral("O_00001"));
    EXPECT_TRUE(authority->isEnabled()) << "a person's passport has its place";
}

}  // namespace
