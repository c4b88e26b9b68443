/*
 * Draws the findings window's small pictures on demand, making a fresh 16 by 16 pixmap on each
 * call.
 */
#include "checks/gui/StatusPictures.h"

#include <QPainter>
#include <QPixmap>

namespace StatusPictures {

namespace {

QIcon disc(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    // An 11-pixel circle starting at 2.5 sits centred in the 16-pixel square, with an outline in a
    // darker shade of the fill.
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(pixmap);
}

// Three bars of growing length: the list sorted by status.
QIcon sortBars()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor colours[] = {QColor(220, 40, 40), QColor(230, 190, 30), QColor(40, 160, 60)};
    // Bars 4, 8 and 12 pixels long at heights 2, 7 and 12, coloured red, yellow and green.
    for (int i = 0; i < 3; ++i) painter.fillRect(2, 2 + i * 5, 4 + i * 4, 3, colours[i]);
    return QIcon(pixmap);
}

}  // namespace

QIcon picture(int number)
{
    switch (number) {
    case 1: return disc(QColor(220, 40, 40));
    case 2: return disc(QColor(240, 200, 30));
    case 3: return disc(QColor(40, 170, 60));
    case 4: return sortBars();
    default: return {};
    }
}

}  // namespace StatusPictures
