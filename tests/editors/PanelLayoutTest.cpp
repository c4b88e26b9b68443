#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "editors/gui/SemPages.h"

namespace {

using Editor = AttributePanel::Editor;

constexpr Editor kEditors[] = {Editor::Kvartal, Editor::TehDoc, Editor::ZemVla,
                               Editor::ZemDil,  Editor::Ugodie, Editor::Smejnik};

// The panel's editors in a pane as the user sizes it.
class PanelLayoutTest : public PanelFixture {
protected:
    void showIn(Editor editor, QSize paneSize)
    {
        pane->resize(paneSize);
        pane->show();
        panel->ShowSemForm(editor);
        QApplication::processEvents();
    }
    QScrollArea* scroll() const { return pane->findChild<QScrollArea*>(); }
};

// A wide, tall pane: the editor takes its whole width and height, with nothing to scroll.
// A short, narrow one: the editor keeps what its contents need and the pane scrolls.
TEST_F(PanelLayoutTest, EditorsFillThePaneAndScrollWhereTheyNeedMore)
{
    start();
    for (Editor editor : kEditors) {
        SCOPED_TRACE(int(editor));
        SemForm* form = panel->form(editor);
        showIn(editor, QSize(700, 1000));
        const QSize room = scroll()->viewport()->size();
        EXPECT_EQ(form->width(), room.width());
        EXPECT_GE(form->height(), room.height());
        EXPECT_FALSE(scroll()->verticalScrollBar()->isVisible());

        showIn(editor, QSize(200, 260));
        EXPECT_GE(form->height(), form->minimumSizeHint().height());
        EXPECT_TRUE(scroll()->verticalScrollBar()->isVisible() || scroll()->horizontalScrollBar()->isVisible());
    }
}

// The adjacent-parcel editor in the attribute pane of a 1024-pixel-wide window 520, 640 and
// 768 pixels high: no control lies over another, no caption is cut, and where the pane is
// too short the editor scrolls as the others do.
TEST_F(PanelLayoutTest, TheAdjacentParcelEditorScrollsInAShortPane)
{
    start();
    const struct {
        QSize pane;
        bool scrolls;
    } cases[] = {{QSize(279, 430), true}, {QSize(279, 550), true}, {QSize(279, 680), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane.height());
        showIn(Editor::Smejnik, c.pane);
        auto* frame = smejnik()->findChild<QGroupBox*>(QStringLiteral("FraSmejnik"));
        ASSERT_NE(frame, nullptr);
        std::vector<QWidget*> shown;
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) shown.push_back(child);
        ASSERT_GT(shown.size(), 20u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " over " << shown[j]->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(shown[i])) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            }
        }
        if (c.scrolls) {
            EXPECT_TRUE(scroll()->verticalScrollBar()->isVisible());
        }
    }
}

// A long text read into a box is shown from its beginning, not its end.
TEST_F(PanelLayoutTest, ReadTextsShowTheirBeginning)
{
    const auto owner = project->colOwners.Add();
    owner->NM_PibVlasn = QStringLiteral("Коваленко-Добровольська Олександра Володимирівна");
    owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("Новоолександрівка-Верхньодніпровська");
    start();
    // The tree by types lists every owner under its group.
    app().treeMode = 4;
    tree().Refresh();
    showIn(Editor::ZemVla, QSize(280, 700));
    click(owner->Vl_ID);
    int long_texts = 0;
    for (const QLineEdit* box : panel->form(Editor::ZemVla)->findChildren<QLineEdit*>()) {
        if (box->text().size() < 20) continue;
        ++long_texts;
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
    EXPECT_GT(long_texts, 0);
}

// Every tab caption is shown whole; tabs that do not fit are reached by the strip's arrows.
TEST_F(PanelLayoutTest, TabsKeepTheirWholeCaptions)
{
    start();
    showIn(Editor::ZemDil, QSize(280, 700));
    auto* tabs = panel->form(Editor::ZemDil)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_TRUE(tabs->usesScrollButtons());
    EXPECT_LE(tabs->width(), panel->form(Editor::ZemDil)->width());
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_GE(tabs->tabRect(tab).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)))
            << tabs->tabText(tab).toStdString();
}

// A list narrower than its text shows the whole text as its tooltip, above the list's
// own hint, and drops down as wide as its longest row.
TEST_F(PanelLayoutTest, ANarrowListShowsItsWholeText)
{
    start();
    showIn(Editor::ZemDil, QSize(280, 700));
    auto* purpose = inForm<jTComboD>(Editor::ZemDil, QStringLiteral("CelevoeNew"));
    ASSERT_NE(purpose, nullptr);
    const QString longest = QStringLiteral("A.01.01 Для ведення товарного сільськогосподарського виробництва");
    purpose->addItem(longest);
    purpose->setCurrentIndex(purpose->count() - 1);
    purpose->setFixedWidth(120);
    EXPECT_EQ(purpose->shownToolTip(),
              longest + u'\n' + QStringLiteral("Целевое использование по новому классификатору"));
    purpose->showPopup();
    EXPECT_GE(purpose->view()->width(), purpose->view()->fontMetrics().horizontalAdvance(longest));
    purpose->hidePopup();
}

// The captions the user is meant to see: the adjacent parcel's frame title and the hint of
// the purpose list on the list itself.
TEST_F(PanelLayoutTest, CaptionsSitWhereTheUserSeesThem)
{
    start();
    showIn(Editor::Smejnik, QSize(400, 700));
    auto* frame = smejnik()->findChild<QGroupBox*>(QStringLiteral("FraSmejnik"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Суміжник"));
    EXPECT_TRUE(frame->isVisible());
    auto* purpose = inForm<jTComboD>(Editor::ZemDil, QStringLiteral("CelevoeNew"));
    ASSERT_NE(purpose, nullptr);
    EXPECT_EQ(purpose->toolTip(), QStringLiteral("Целевое использование по новому классификатору"));
}

}  // namespace
