/*
 * Keeps a frameless tool window parked above the screen and passes its activation on to the tree.
 */
#include "app/gui/Form1.h"

#include <QEvent>

#include "app/gui/Twips.h"

Form1::Form1(QWidget* tree) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_tree(tree)
{
    setObjectName(QStringLiteral("Form1"));
    // The values are twips; a top of -10005 places the window out of sight.
    setGeometry(Twips::toPixels(QRect(0, -10005, 4680, 3090)));
}

void Form1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_tree) {
        m_tree->activateWindow();
        m_tree->setFocus();
    }
}
