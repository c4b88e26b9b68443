#pragma once

#include <QCursor>
#include <QPointF>
#include <QString>
#include <functional>

class PlanPicks;
class PlanPreviews;
class QWidget;
class memObj;
struct PlanWindowState;

// The mouse on the plan's picture: view operations of the modes, points for waiting
// commands, the start of a vertex move, the tile area, the hover test and the cursor
// read-out. Positions are picture pixels; the canvas's offset makes them bitmap pixels.
class PlanMouse {
public:
    struct Outlets {
        QWidget* picture = nullptr;                                   // pointer and mouse grab
        std::function<void(const QString&)> status;                   // the read-out panel
        std::function<void(double x1, double y1, double x2, double y2)> loadTiles;  // world corners
    };

    PlanMouse(PlanWindowState& state, PlanPreviews& previews, PlanPicks& picks, Outlets outlets);

    void press(Qt::MouseButton button, QPointF at);
    void move(Qt::MouseButtons buttons, QPointF at);
    void release(Qt::MouseButton button, QPointF at);
    void doubleClick();

    // The text of the read-out for a bitmap position.
    QString readOut(const memObj& canvas, QPoint bitmap) const;
    // The hover test at a bitmap position over the points of every open project (or the
    // current one's), stopping at the first point that lights up.
    static void hoverTest(QPoint bitmap);

    void setTileLoader(std::function<void(double, double, double, double)> loader) { m_out.loadTiles = std::move(loader); }

private:
    void fillFreePoint(memObj& canvas, QPointF at);
    void startVertexMove();
    void rubberRectangle(QPoint to);
    void rubberLine(QPoint to);
    // The rubber rectangle, once more (which erases it); false when it has no area.
    bool closeRectangle();
    // Zooms, selects or hands on the tile area of a released rectangle; false when the
    // rectangle had no area.
    bool finishRectangles();
    void clickInMode(QPointF at);
    void tileArea(memObj& canvas);
    void backToDefaultMode();
    void setCursor(const QCursor& cursor);

    PlanWindowState& m_state;
    PlanPreviews& m_previews;
    PlanPicks& m_picks;
    Outlets m_out;
    QCursor m_savedCursor;
    QPoint m_curPos;
};
