/*
 * Builds the fixed-size, two-line wait dialog as a tool window with a title bar, two bold, centred
 * labels in a column, and centres it on the primary screen on every show. The labels are public so
 * the caller writes them directly.
 */
#include "app/gui/frmMess.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/gui/Twips.h"

frmMess::frmMess(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMess"));
    // 4500 by 795 twips, 300 by 53 pixels at 96 DPI.
    setFixedSize(Twips::toPixels(4500), Twips::toPixels(795));
    auto* column = new QVBoxLayout(this);
    // Looping over the members' addresses fills Label1 and Label2 themselves, so both are set
    // before the constructor returns.
    for (QLabel** line : {&Label1, &Label2}) {
        *line = new QLabel(this);
        (*line)->setAlignment(Qt::AlignCenter);
        QFont font = (*line)->font();
        font.setBold(true);
        (*line)->setFont(font);
        column->addWidget(*line);
    }
}

void frmMess::showEvent(QShowEvent* event)
{
    // The window is centred on the primary screen each time, whatever its parent.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}
