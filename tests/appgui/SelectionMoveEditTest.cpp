#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "app/AppState.h"
#include "support/ThreeParcelsWindow.h"
#include "tree/mTreManipulate.h"

namespace {

class SelectionMoveEditTest;

// A way the user moves the object tree's selection with an edit pending, and what the
// window shows after it. Parcels 12, 13 and 14 are P_00001, P_00002 and P_00003, each
// under its own document D_00001 to D_00003.
struct Move {
    const char* name;
    // What the user selects and types before the move.
    void (*edit)(SelectionMoveEditTest&);
    void (*move)(SelectionMoveEditTest&);
    // The question the move asks, answered Yes; none when empty.
    const char* asked;
    // The tree's selected node, its group and the editor on show after the move.
    const char* selected;
    QStringList members;
    const char* editor;
    // What the parcel editor's "опис цільового використання" shows; not looked at when null.
    const char* shownDescription;
    // Typed into it after the move; nothing when null.
    const char* typedAfter;
    // The description of each parcel number in the file saved at the end.
    std::map<std::string, std::string> saved;
};

// How the user ends: Ctrl+S, or closing the main window with "Да" to the save question.
enum class Finish { CtrlS, CloseWindowSaving };

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.name;
}

class SelectionMoveEditTest : public ThreeParcelsWindow,
                              public ::testing::WithParamInterface<std::tuple<Move, Finish>> {
public:
    // The user's acts the moves are made of.
    void click(const char* key, Qt::MouseButton button = Qt::LeftButton)
    {
        clickNode(tree(), QString::fromLatin1(key), {}, button);
    }
    void ctrlClick(const char* key) { clickNode(tree(), QString::fromLatin1(key), Qt::ControlModifier); }
    void type(const char* text) { typeDescription(QString::fromUtf8(text)); }
    void press(const char* toolbar, const char* key) { pressButton(toolbar, key); }
    void keyOnTree(Qt::Key key)
    {
        tree()->setFocus();
        QTest::keyClick(tree(), key);
        QCoreApplication::processEvents();
    }
    void answerYes() { prompts.answer(Prompts::Answer::Yes); }

protected:
    // The nodes the tree paints as the group's, in the order of the tree.
    QStringList paintedMembers() const
    {
        QStringList keys;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if ((*it)->background(0).color() == QColor(Qt::blue)) keys << (*it)->data(0, Qt::UserRole).toString();
        return keys;
    }
    static QStringList sorted(QStringList keys)
    {
        keys.sort();
        return keys;
    }

    void finish(Finish how)
    {
        if (how == Finish::CtrlS) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : window.get(), Qt::Key_S, Qt::ControlModifier);
            QCoreApplication::processEvents();
            return;
        }
        answerYes();
        window->close();
        EXPECT_TRUE(prompts.texts().join('\n').contains(QStringLiteral("Сохранить изменения ?")));
    }
};

void typed12(SelectionMoveEditTest& user)
{
    user.click("P_00001");
    user.type("Typed12");
}

void rightClick13(SelectionMoveEditTest& user)
{
    user.click("P_00002", Qt::RightButton);
}

void middleClick13(SelectionMoveEditTest& user)
{
    user.click("P_00002", Qt::MiddleButton);
}

void arrangeByParcels(SelectionMoveEditTest& user)
{
    user.press("ToolTreStyle", "uch");
}

const Move kMoves[] = {
    {"RightClick", typed12, rightClick13, "", "P_00002", {}, "frmZemDil", "Присадибна ділянка", "Typed13",
     {{"0012", "Typed12"}, {"0013", "Typed13"}, {"0014", "Город"}}},
    {"MiddleClick", typed12, middleClick13, "", "P_00002", {}, "frmZemDil", "Присадибна ділянка", "Typed13",
     {{"0012", "Typed12"}, {"0013", "Typed13"}, {"0014", "Город"}}},
    {"DownAfterARightClick", typed12,
     [](SelectionMoveEditTest& user) {
         rightClick13(user);
         user.type("Typed13");
         user.keyOnTree(Qt::Key_Down);
     },
     "", "D_00003", {}, "frmTehDoc", nullptr, nullptr,
     {{"0012", "Typed12"}, {"0013", "Typed13"}, {"0014", "Город"}}},
    {"ArrangedByParcels", typed12, arrangeByParcels, "", "P_00001", {}, "frmZemDil", "Typed12", nullptr,
     {{"0012", "Typed12"}, {"0013", "Присадибна ділянка"}, {"0014", "Город"}}},
    {"ArrangedByParcelsWithAGroup",
     [](SelectionMoveEditTest& user) {
         user.ctrlClick("P_00002");
         user.ctrlClick("P_00003");
         user.type("Group");
     },
     [](SelectionMoveEditTest& user) {
         arrangeByParcels(user);
         user.ctrlClick("P_00001");
     },
     "", "P_00001", {"P_00002", "P_00003", "P_00001"}, "frmZemDil", "", nullptr,
     {{"0012", "Присадибна ділянка"}, {"0013", "Group"}, {"0014", "Group"}}},
    {"LinksViewAndBack", typed12,
     [](SelectionMoveEditTest& user) {
         rightClick13(user);
         user.press("Toolbar1", "link");
         user.press("Toolbar1", "input");
     },
     "", "P_00002", {}, "frmZemDil", "Присадибна ділянка", "Typed13",
     {{"0012", "Typed12"}, {"0013", "Typed13"}, {"0014", "Город"}}},
    {"TreeToolbarDeletesAGroupOfDocuments",
     [](SelectionMoveEditTest& user) {
         typed12(user);
         user.ctrlClick("D_00002");
         user.ctrlClick("D_00003");
     },
     [](SelectionMoveEditTest& user) {
         user.answerYes();
         user.press("ToolTreStyle", "del_all");
     },
     "Удалить документы (2) вместе с их участками и владельцами?", "Root", {}, "frmKvartal", nullptr, nullptr,
     // 13 and 14 went with their documents.
     {{"0012", "Typed12"}}},
};

// Whatever moves the selection, the value typed lands in the object (or the group) it was
// typed for, the editor then shows what the tree selects, and a value typed after the move
// lands in that; Ctrl+S and closing the window with a save both write them.
TEST_P(SelectionMoveEditTest, TheTypedValueLandsWhereItWasTypedAndTheEditorShowsTheSelection)
{
    const auto& [move, how] = GetParam();
    move.edit(*this);
    prompts.clear();
    move.move(*this);
    const QStringList asked = prompts.texts();
    EXPECT_EQ(asked, *move.asked ? QStringList{QString::fromUtf8(move.asked)} : QStringList());

    EXPECT_EQ(treMan().SelectedItem(), move.selected);
    EXPECT_EQ(members(), move.members);
    EXPECT_EQ(paintedMembers(), sorted(move.members));
    EXPECT_EQ(shownEditor(), move.editor);
    EXPECT_TRUE(app().flagSemLoaded) << "the editor holds the selection's values";
    const auto* editor = qobject_cast<const QWidget*>(app().curSemForm.data());
    EXPECT_TRUE(editor && editor->isEnabled());
    if (move.shownDescription) {
        EXPECT_EQ(description()->text(), QString::fromUtf8(move.shownDescription));
    }
    if (move.typedAfter) type(move.typedAfter);

    finish(how);
    std::map<std::string, std::string> saved;
    for (const auto& [number, text] : savedDescriptions().asKeyValueRange())
        saved[number.toStdString()] = text.toStdString();
    EXPECT_EQ(saved, move.saved);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Move, Finish>>& info)
{
    const Finish how = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) + (how == Finish::CtrlS ? "_CtrlS" : "_CloseWindowSaving");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SelectionMoveEditTest,
                         ::testing::Combine(::testing::ValuesIn(kMoves),
                                            ::testing::Values(Finish::CtrlS, Finish::CloseWindowSaving)),
                         caseName);

}  // namespace
