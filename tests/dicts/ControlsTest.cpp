/*
 * Tests for the dictionary controls. jTComboD is a code list that pairs each shown text with a
 * code and keeps a code that is not in its list. ControlTag attaches a name to any control.
 * jTxtGreyD is the grey text box, and MaskEdBox is the masked date box. The CodeListTest fixture
 * fills one list with an indented hierarchy. The other tests use default-built controls, and a
 * default jTComboD is editable.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/ui/gui/ControlTag.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "platform/ui/gui/jTxtGreyD.h"

namespace {

// A dictionary list as the editors have it: list style, an indented hierarchy.
class CodeListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.settcstyle(2);
        // This index is the one valueChosen carries, as OnlyTheUsersChoiceRaisesValueChosen
        // checks.
        combo.setIndex(4);
        combo.AddItem("01. Охоронна зона", "01");
        // This item is indented by four blanks. Text and setText work with the item text with
        // those blanks stripped.
        combo.AddItem("    01.01. Охоронна зона навколо об'єкта транспорту", "01.01");
        combo.AddItem("02. Зона санітарної охорони", "02");
    }
    jTComboD combo;
};

TEST_F(CodeListTest, StartsEmptyAndChoosesTheItemOfACode)
{
    EXPECT_EQ(combo.Code(), "");
    EXPECT_EQ(combo.Text(), "");
    combo.setCode("01.01");
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.Code(), "01.01");
    EXPECT_EQ(combo.Text(), "01.01. Охоронна зона навколо об'єкта транспорту") << "without the indentation";
}

TEST_F(CodeListTest, ACodeOutsideTheListIsKeptAndShown)
{
    // A code with no matching item is kept: no item is chosen and the code shows as placeholder
    // text. Refilling the list keeps the code, but Clear empties both the code and the text.
    combo.setCode("07.03");
    EXPECT_EQ(combo.Code(), "07.03");
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.placeholderText(), "07.03");
    combo.AddItem("03. Водоохоронна зона", "03");
    EXPECT_EQ(combo.Code(), "07.03") << "refilling the list keeps the value";
    combo.setCode("02");
    EXPECT_EQ(combo.Code(), "02");
    combo.Clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.Code(), "");
    EXPECT_EQ(combo.Text(), "");
}

TEST_F(CodeListTest, TextSetChoosesTheItemShowingItOrKeepsIt)
{
    combo.setText("02. Зона санітарної охорони");
    EXPECT_EQ(combo.Code(), "02");
    combo.setText("01.01. Охоронна зона навколо об'єкта транспорту");
    EXPECT_EQ(combo.Code(), "01.01") << "an indented item is found by its text without the blanks";
    // Text that matches no item is kept as the text, and it carries no code.
    combo.setText("B.02.01 Для будівництва житлового будинку");
    EXPECT_EQ(combo.Text(), "B.02.01 Для будівництва житлового будинку");
    EXPECT_EQ(combo.Code(), "");
    combo.setText("");
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(CodeListTest, OnlyTheUsersChoiceRaisesValueChosen)
{
    // Setting code or text, clearing and refilling raise no valueChosen. Only the key press raises
    // it. After the refill the list is 01 and 02, so Key_Down from 01 lands on 02.
    QSignalSpy chosen(&combo, &jTComboD::valueChosen);
    combo.setCode("01");
    combo.setText("02. Зона санітарної охорони");
    combo.setCode("99");
    combo.Clear();
    combo.AddItem("01. Охоронна зона", "01");
    combo.AddItem("02. Зона санітарної охорони", "02");
    EXPECT_EQ(chosen.count(), 0);

    combo.setCode("01");
    QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 4) << "the index in the control array";
    EXPECT_EQ(combo.Code(), "02");
}

TEST_F(CodeListTest, ChoosingAnItemDropsAKeptCode)
{
    combo.setCode("99");
    // setCurrentIndex does not emit activated, so the test emits it itself, as a user's choice
    // would. That choice drops the kept code 99.
    combo.setCurrentIndex(0);
    emit combo.activated(0);
    EXPECT_EQ(combo.Code(), "01");
}

TEST(CodeListEditable, TypedTextIsTheTextAndAStoredCodeSurvives)
{
    jTComboD combo;
    combo.AddItem("Іваненко Іван", "0");
    combo.AddItem("Петренко Петро", "1");
    EXPECT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.Text(), "") << "filling chooses nothing";
    // In the editable list, setCode with a known code shows its text and an unknown code is kept.
    // Typing into the line edit makes the typed text the value and clears the code.
    combo.setCode("1");
    EXPECT_EQ(combo.Text(), "Петренко Петро");
    combo.setCode("5");
    EXPECT_EQ(combo.Code(), "5");
    combo.setText("ТОВ Агро");
    EXPECT_EQ(combo.Text(), "ТОВ Агро");
    QTest::keyClicks(combo.lineEdit(), " plus");
    EXPECT_EQ(combo.Text(), "ТОВ Агро plus");
    EXPECT_EQ(combo.Code(), "");
}

TEST(ControlTag, AnyControlCarriesATag)
{
    jTComboD combo;
    MaskEdBox date;
    EXPECT_EQ(ControlTag::of(&combo), "");
    ControlTag::set(&combo, "Purpose");
    ControlTag::set(&date, "LicenseIssuedDate");
    EXPECT_EQ(ControlTag::of(&combo), "Purpose");
    EXPECT_EQ(ControlTag::of(&date), "LicenseIssuedDate");
}

TEST(GreyTextBox, ShowsItsTextInGreyItalics)
{
    jTxtGreyD box;
    EXPECT_TRUE(box.font().italic());
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::darkGray));
    box.setText("X");
    EXPECT_EQ(box.text(), "X");
}

TEST(DateBox, IsEmptyUntilADigitIsThere)
{
    MaskEdBox date;
    // With the mask, an empty box shows underscores but Text returns "" until a digit is there.
    EXPECT_EQ(date.Mask(), "##.##.####");
    EXPECT_EQ(date.displayText(), "__.__.____");
    EXPECT_EQ(date.Text(), "");
    date.setText("");
    EXPECT_EQ(date.Text(), "");
}

TEST(DateBox, LaysOutDatesThatFitTheMask)
{
    // Eight digits are laid out with dots. Text of any other shape is kept as given, partly filled
    // masks included. Only the fully blank mask reads back as empty.
    const struct {
        const char* set;
        const char* text;
    } cases[] = {
        {"12052003", "12.05.2003"},
        {"12.05.2003", "12.05.2003"},
        {"1.2.2003", "1.2.2003"},  // kept as it is
        {"2003", "2003"},
        {"2003-05-12", "2003-05-12"},
        {"12.0_.____", "12.0_.____"},
        {"__.__.____", ""},  // an unfilled box as stored
    };
    for (const auto& c : cases) {
        MaskEdBox date;
        date.setText(c.set);
        EXPECT_EQ(date.Text(), QString::fromUtf8(c.text)) << c.set;
    }
}

TEST(DateBox, TypingLaysOutDigitsAndReplacesAKeptText)
{
    MaskEdBox date;
    date.setText("1.2.2003");
    // Moving the cursor keeps a kept text that does not fit the mask. Typing from position 0
    // replaces it and fills the mask digit by digit.
    QTest::keyClick(&date, Qt::Key_Right);
    EXPECT_EQ(date.Text(), "1.2.2003") << "moving the cursor keeps it";
    date.setCursorPosition(0);
    QTest::keyClicks(&date, "0102");
    EXPECT_EQ(date.Text(), "01.02.____");
    QTest::keyClicks(&date, "2003");
    EXPECT_EQ(date.Text(), "01.02.2003");
    date.setText("");
    EXPECT_EQ(date.Text(), "");
    EXPECT_EQ(date.displayText(), "__.__.____");
}

}  // namespace
