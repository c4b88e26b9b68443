/*
 * Tests ClientAreaFit on a QMdiArea sized like the space a small screen leaves. Children too large
 * for the area, or placed past its edge, must end up inside the viewport, while smaller ones keep
 * their geometry. A shrinking area must pull children in but leave a maximised one maximised.
 * Nothing is fitted while the area is hidden. Helpers process events after each change, so any
 * fitting done on events has happened before the checks.
 */
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "app/gui/ClientAreaFit.h"

namespace {

// A client area as a 1024 x 768 screen leaves it beside the tool pane and the attribute
// panel, and child windows of the sizes the program's windows are designed with.
class ClientAreaFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(462, 600);
        new ClientAreaFit(area);
        area.show();
        QApplication::processEvents();
    }
    QMdiSubWindow* child(QSize size, QPoint place = QPoint(0, 0))
    {
        QMdiSubWindow* sub = area.addSubWindow(new QLabel(QStringLiteral("Редактор метрики")));
        sub->setGeometry(QRect(place, size));
        sub->show();
        QApplication::processEvents();
        return sub;
    }
    QRect room() const { return area.viewport()->rect(); }

    QMdiArea area;
};

TEST_F(ClientAreaFitTest, AChildIsShownWithinTheArea)
{
    const struct {
        QSize size;
        QPoint place;
    } cases[] = {{QSize(760, 467), QPoint(0, 0)}, {QSize(600, 267), QPoint(100, 40)}, {QSize(300, 200), QPoint(300, 500)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        QMdiSubWindow* sub = child(c.size, c.place);
        EXPECT_TRUE(room().contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().width();
        EXPECT_EQ(sub->height(), std::min(c.size.height(), room().height()));
    }
}

TEST_F(ClientAreaFitTest, AChildSmallerThanTheAreaKeepsItsPlaceAndSize)
{
    QMdiSubWindow* sub = child(QSize(300, 200), QPoint(20, 30));
    EXPECT_EQ(sub->geometry(), QRect(20, 30, 300, 200));
}

TEST_F(ClientAreaFitTest, AShrinkingAreaTakesItsChildrenInButNotAMaximisedOne)
{
    QMdiSubWindow* sub = child(QSize(400, 300), QPoint(40, 40));
    QMdiSubWindow* maximised = child(QSize(200, 200));
    maximised->showMaximized();
    // 330 is narrower than the 400-wide child, so that child must be taken in.
    area.resize(330, 600);
    QApplication::processEvents();
    EXPECT_TRUE(room().contains(sub->geometry()));
    EXPECT_TRUE(maximised->isMaximized());
}

TEST_F(ClientAreaFitTest, NothingIsFittedWhileTheAreaIsHidden)
{
    area.hide();
    QMdiSubWindow* sub = area.addSubWindow(new QLabel);
    sub->setGeometry(0, 0, 760, 467);
    sub->show();
    QApplication::processEvents();
    // Still 760 while hidden; the fit must come only once the area is shown.
    EXPECT_EQ(sub->width(), 760);
    area.show();
    QApplication::processEvents();
    EXPECT_TRUE(room().contains(sub->geometry()));
}

}  // namespace
