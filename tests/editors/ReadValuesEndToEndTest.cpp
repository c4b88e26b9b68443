#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "model/mPolygon.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/ProjectEdit.h"

namespace {

using Editor = AttributePanel::Editor;

// The format description's example with a quarter unit and a lease unit written "га." and a
// parcel whose stated area (3,1000) is not what its 50 m square gives (0,2500).
class ReadValuesEndToEndTest : public PanelEndToEndFixture {
protected:
    void SetUp() override
    {
        PanelEndToEndFixture::SetUp();
        const QString file = path(QStringLiteral("Квартал.in4"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/editors/example_units_and_area.in4"), file));
        prompts.answerFile(file);
        commands.Open();
        ASSERT_TRUE(app().curProj);
        parcel = app().curProj->colPolygons.Item(1);
        ASSERT_TRUE(parcel);
    }

    template <class Control>
    Control* in(Editor editor, const char* name)
    {
        auto* found = control<Control>(editor, QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString area(double hectares) { return VbNumber::FormatLocale(hectares, app().settings.okrSquare); }

    std::shared_ptr<mPolygon> parcel;
};

// A unit the list holds only in another form shows the list's row, and a save of what was
// not edited keeps the file's own form.
TEST_F(ReadValuesEndToEndTest, AUnitWrittenWithAFullStopShowsItsRow)
{
    click(QStringLiteral("Root"));
    jTComboD* quarterUnit = in<jTComboD>(Editor::Kvartal, "SZCedinImer");
    ASSERT_NE(quarterUnit, nullptr);
    EXPECT_EQ(quarterUnit->Text(), QStringLiteral("гектари"));
    EXPECT_EQ(quarterUnit->Code(), QStringLiteral("га"));

    click(parcel->Pol_ID);
    jTComboD* leaseUnit = in<jTComboD>(Editor::ZemDil, "LE8COrEdIzm");
    ASSERT_NE(leaseUnit, nullptr);
    EXPECT_EQ(leaseUnit->Text(), QStringLiteral("гектари"));
    click(QStringLiteral("Root"));
    EXPECT_EQ(parcel->LE_Or8_EdIzmer, QStringLiteral("га."));
}

// "Пересчитать все площади" with the parcel on show: the editor shows the new area at once,
// an edit typed before the command is kept, and leaving the parcel keeps the new area.
TEST_F(ReadValuesEndToEndTest, RecomputedAreasShowInTheEditorAtOnce)
{
    click(parcel->Pol_ID);
    QLineEdit* shownArea = in<QLineEdit>(Editor::ZemDil, "ASTDAreaDil");
    ASSERT_NE(shownArea, nullptr);
    EXPECT_EQ(shownArea->text(), area(3.1));
    in<QLineEdit>(Editor::ZemDil, "AD3TBud")->setText(QStringLiteral("15"));

    ProjectEdit::RecomputeAreas();

    EXPECT_EQ(shownArea->text(), area(0.25));
    EXPECT_EQ(in<QLineEdit>(Editor::ZemDil, "AD3TBud")->text(), QStringLiteral("15"));
    click(QStringLiteral("Root"));
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 0.25);
    EXPECT_EQ(parcel->AD_AdressUch5_NomBud, QStringLiteral("15"));
}

}  // namespace
