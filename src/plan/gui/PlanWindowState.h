#pragma once

#include <QPoint>
#include <functional>
#include <memory>

class mPoint;

// The state of the plan window that its mouse and key handlers, its pick routines and its
// previews share. It lives as long as the window object, so it carries from one opening
// to the next; loading renews only the default mode and the vertex move.
struct PlanWindowState {
    // Modes of the canvas; the default one highlights points and selects on a double-click.
    bool flagPan = false;
    bool flagZoomWin = false;
    bool flagZoomIn = false;
    bool flagZoomOut = false;
    bool flagPick = true;
    bool flagSelRect = false;
    // The next left drag draws the area of web tiles to load; only its release ends it.
    bool flagTileArea = false;
    // A press on a highlighted vertex of the first selected object starts moving it.
    bool flagVertexDrag = true;

    // Waits of the pick routines, filled or ended by the handlers.
    bool flagWaitPoint = false;
    bool flagWaitMulti = false;
    bool flagWaitAddPoint = false;
    bool flagClicked = false;
    bool flagMouseUp = false;
    bool flagDblClick = false;
    bool flagCmdRunning = false;
    bool flagDragMove = false;
    bool flagDragRot = false;
    // Esc cancels a waiting pick; a right click ends it.
    bool flagEsc = false;
    bool flagBreak = false;
    // False while the window is closed: a pick that waits then ends as cancelled.
    bool open = false;

    // Positions in picture pixels: the last cursor, the last left or middle press, the last
    // left release, the last move with the left button down, the last pan step.
    QPoint mouse;
    QPoint down;
    QPoint up;
    QPoint drag;
    QPoint pan;
    // Corners of the rubber rectangle and the end of the rubber line, picture pixels.
    QPoint view1;
    QPoint view2;
    // A rubber line or preview is on screen and is to be erased before the next one.
    bool lineR = false;

    // The pool point under the cursor.
    std::shared_ptr<mPoint> lPoint;
    // A point outside every pool that receives the position of a press.
    std::shared_ptr<mPoint> freePnt;
    // The result of the pickers of existing points; the commands clear it before a pick.
    std::shared_ptr<mPoint> pickPnt;
    // The start of the rubber line while a point is read.
    std::shared_ptr<mPoint> lineBasePnt;
    // The vertex being moved, or the base point of the move and rotate commands.
    std::shared_ptr<mPoint> dragPnt;
    // The second point of the rotate command.
    std::shared_ptr<mPoint> rotRefPnt;

    // Shows the canvas's screen image again after something was drawn on it.
    std::function<void()> showScreen;

    // Every mode off, before one is switched on.
    void modesOff()
    {
        flagPan = flagZoomWin = flagZoomIn = flagZoomOut = flagPick = flagSelRect = false;
    }
};
