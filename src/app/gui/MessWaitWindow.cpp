#include "app/gui/MessWaitWindow.h"

#include <QLabel>

#include "app/gui/frmMess.h"

frmMess& MessWaitWindow::form()
{
    if (!m_form) m_form = new frmMess(m_parent);
    return *m_form;
}

void MessWaitWindow::show(const QString& line1, const QString& line2)
{
    frmMess& window = form();
    window.Label1->setText(line1);
    window.Label2->setText(line2);
    window.show();
    window.repaint();
}

void MessWaitWindow::setLine2(const QString& line2)
{
    form().Label2->setText(line2);
    form().Label2->repaint();
}

void MessWaitWindow::hide()
{
    if (m_form) m_form->hide();
}
