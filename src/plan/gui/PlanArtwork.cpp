/*
 * Draws the plan window's icons and cursors in code on a transparent 24 by 24 pixmap, so no image
 * files are needed. A table maps each key to a drawing built from a few shared shapes: the
 * magnifier, the parcel outline, the four-way arrows, the tick box, the frame and the hand.
 * picture() paints a key's drawing once per call into a fresh pixmap. cursor() maps view-mode
 * numbers to the same drawings, centres the hot spot, and adds one hand shape that has no key.
 */
#include "plan/gui/PlanArtwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace PlanArtwork {

namespace {

// Width and height of every picture in pixels; all shape coordinates below assume this 24 by 24
// box.
constexpr int kSide = 24;
const QColor kInk(40, 40, 40);
const QColor kParcel(30, 110, 200);
const QColor kAccent(200, 40, 40);

using Drawing = std::function<void(QPainter&)>;

void magnifier(QPainter& p, const QString& sign)
{
    p.setPen(QPen(kInk, 2));
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
    // A "-" draws only the horizontal bar; a "+" draws the same bar and then adds the vertical one
    // through its middle at x 9.
    if (sign.contains('-') || sign.contains('+')) p.drawLine(QPointF(6, 9), QPointF(12, 9));
    if (sign.contains('+')) p.drawLine(QPointF(9, 6), QPointF(9, 12));
}

void parcel(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.setBrush(colour.lighter(170));
    p.drawPolygon(QPolygonF({{4, 18}, {8, 5}, {19, 4}, {20, 16}}));
    // The brush is reset so that shapes drawn after the parcel in the same picture are outlined,
    // not filled.
    p.setBrush(Qt::NoBrush);
}

void arrowHead(QPainter& p, QPointF tip, QPointF back1, QPointF back2)
{
    p.drawLine(tip, back1);
    p.drawLine(tip, back2);
}

void cross(QPainter& p)
{
    p.setPen(QPen(kAccent, 2));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    arrowHead(p, {12, 3}, {9, 6}, {15, 6});
    arrowHead(p, {12, 21}, {9, 18}, {15, 18});
    arrowHead(p, {3, 12}, {6, 9}, {6, 15});
    arrowHead(p, {21, 12}, {18, 9}, {18, 15});
}

void tick(QPainter& p, bool on)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    // The half-pixel offsets put the one-pixel pen on whole pixels, so the antialiased box edges
    // stay sharp.
    p.drawRect(QRectF(4.5, 4.5, 15, 15));
    if (!on) return;
    p.setPen(QPen(QColor(20, 140, 40), 3));
    p.drawPolyline(QPolygonF({{7, 12}, {11, 16}, {17, 7}}));
}

void frame(QPainter& p, const QColor& colour, Qt::PenStyle style)
{
    p.setPen(QPen(colour, 2, style));
    p.drawRect(QRectF(3, 5, 18, 14));
}

void hand(QPainter& p, bool closed)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(250, 220, 180));
    p.drawRoundedRect(QRectF(6, 10, 12, 10), 3, 3);
    const int fingers = closed ? 0 : 5;
    // Open hand: fingers is 5, so each finger is 8 - 1 = 7 high and starts at y 4. Closed: height
    // 8, starting 4 lower at y 8, which leaves only stubs above the palm.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(6 + 3 * i, 4 + (closed ? 4 : 0), 3, 8 - fingers / 5.0), 1, 1);
}

const std::map<QString, Drawing>& drawings()
{
    // Built once, on the first call; both picture() and cursor() look keys up here.
    static const std::map<QString, Drawing> table = {
        {"z_all", [](QPainter& p) { frame(p, kInk, Qt::SolidLine); parcel(p, kParcel); }},
        {"z_window", [](QPainter& p) { frame(p, kAccent, Qt::DashLine); magnifier(p, "+"); }},
        {"z_in", [](QPainter& p) { magnifier(p, "+"); }},
        {"z_out", [](QPainter& p) { magnifier(p, "-"); }},
        {"pan", [](QPainter& p) { hand(p, false); }},
        {"select", [](QPainter& p) { parcel(p, kParcel); frame(p, kInk, Qt::DotLine); }},
        {"fig", [](QPainter& p) { parcel(p, kAccent); magnifier(p, "+"); }},
        {"prj1", [](QPainter& p) { parcel(p, kParcel); p.translate(-2, 3); parcel(p, kParcel); }},
        {"prj3", [](QPainter& p) { parcel(p, kParcel); }},
        {"move", [](QPainter& p) { parcel(p, kParcel); cross(p); }},
        {"rotate", [](QPainter& p) {
             parcel(p, kParcel);
             p.setPen(QPen(kAccent, 2));
             // Qt measures these angles in sixteenths of a degree: the arc starts at 30 degrees
             // and sweeps 280, leaving a gap where the arrow head sits.
             p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
             arrowHead(p, {19, 8}, {15, 8}, {19, 4});
         }},
        {"movePP", [](QPainter& p) {
             parcel(p, kParcel);
             p.setPen(QPen(kAccent, 2));
             p.drawEllipse(QPointF(4, 18), 2, 2);
             p.drawEllipse(QPointF(8, 5), 2, 2);
         }},
        {"addPoint", [](QPainter& p) {
             parcel(p, kParcel);
             p.setPen(QPen(kAccent, 3));
             p.drawPoint(QPointF(14, 4.5));
             p.drawLine(QPointF(16, 14), QPointF(22, 14));
             p.drawLine(QPointF(19, 11), QPointF(19, 17));
         }},
        {"smj", [](QPainter& p) {
             parcel(p, kParcel);
             p.setPen(QPen(kAccent, 2, Qt::DashLine));
             p.drawPolyline(QPolygonF({{19, 4}, {22, 12}, {20, 16}}));
         }},
        {"image", [](QPainter& p) {
             frame(p, kInk, Qt::SolidLine);
             p.setPen(QPen(QColor(30, 140, 60), 2));
             p.drawPolyline(QPolygonF({{4, 18}, {10, 11}, {14, 15}, {20, 8}}));
         }},
        {"imageSel", [](QPainter& p) {
             frame(p, kInk, Qt::SolidLine);
             p.setPen(QPen(kParcel, 2));
             p.drawEllipse(QRectF(7, 7, 10, 10));
             p.drawLine(QPointF(12, 7), QPointF(12, 17));
             p.drawLine(QPointF(7, 12), QPointF(17, 12));
         }},
        {"rastrSel", [](QPainter& p) {
             p.setPen(QPen(QColor(30, 140, 60), 2));
             p.drawPolyline(QPolygonF({{4, 18}, {10, 11}, {14, 15}, {20, 8}}));
             frame(p, kAccent, Qt::DashLine);
         }},
        {"izmer", [](QPainter& p) {
             p.setPen(QPen(kInk, 2));
             p.drawLine(QPointF(3, 16), QPointF(21, 16));
             for (int x = 3; x <= 21; x += 6) p.drawLine(QPointF(x, 16), QPointF(x, 11));
         }},
        {"rastrRem", [](QPainter& p) {
             frame(p, kInk, Qt::SolidLine);
             p.setPen(QPen(kAccent, 2.5));
             p.drawLine(QPointF(7, 8), QPointF(17, 16));
             p.drawLine(QPointF(17, 8), QPointF(7, 16));
         }},
        {"rastrSave", [](QPainter& p) {
             frame(p, kInk, Qt::SolidLine);
             p.setPen(QPen(kParcel, 2));
             p.drawLine(QPointF(12, 7), QPointF(12, 16));
             arrowHead(p, {12, 17}, {8, 13}, {16, 13});
         }},
        {"onchk", [](QPainter& p) { tick(p, true); }},
        {"offchk", [](QPainter& p) { tick(p, false); }},
    };
    return table;
}

QPixmap canvas()
{
    QPixmap pixmap(kSide, kSide);
    // Without this fill the pixmap starts with undefined pixels; transparent makes the area around
    // the figure invisible on toolbars and cursors.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A cursor picture: the mode's figure with the hot spot at its middle.
QCursor drawnCursor(const Drawing& draw)
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    // Hot spot at (12, 12), the middle of the 24-pixel square.
    return QCursor(pixmap, kSide / 2, kSide / 2);
}

}  // namespace

QIcon picture(const QString& key)
{
    const auto found = drawings().find(key);
    // An unknown key returns a null icon; no pixmap is drawn.
    if (found == drawings().end()) return QIcon();
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    painter.end();
    return QIcon(pixmap);
}

QCursor cursor(int number)
{
    static const std::map<int, QString> modes = {
        {101, "pan"}, {103, "z_window"}, {104, "z_in"}, {105, "z_out"}};
    // The drag cursor (the closed hand) has no table entry, so it is drawn here directly.
    if (number == 102) return drawnCursor([](QPainter& p) { hand(p, true); });
    const auto mode = modes.find(number);
    // Every number not listed, including 102, which is handled above, falls back to Qt's
    // crosshair.
    if (mode == modes.end()) return QCursor(Qt::CrossCursor);
    return drawnCursor(drawings().at(mode->second));
}

}  // namespace PlanArtwork
