/*
 * Keeps one lazily created frmMess behind the WaitWindow interface and turns its Esc into a cancel
 * request. form() builds the dialog on first use and hooks its rejected signal; show and setLine2
 * write the two labels and repaint at once; allowCancel sets whether Esc counts as a cancel and
 * switches the modality to match. hide also withdraws any cancel offer, so each job starts with
 * none.
 */
#include "app/gui/MessWaitWindow.h"

#include <QLabel>

#include "app/gui/frmMess.h"

// The form tells this object of Esc: it goes with it.
MessWaitWindow::~MessWaitWindow()
{
    delete m_form;
}

frmMess& MessWaitWindow::form()
{
    if (!m_form) {
        m_form = new frmMess(m_parent);
        // Esc rejects the dialog; the request flag is raised only while a cancel is allowed, so
        // Esc during plain work just closes the window.
        QObject::connect(m_form, &QDialog::rejected, m_form, [this] {
            if (m_cancellable) m_cancelRequested = true;
        });
    }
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
    if (!m_form) return;
    m_form->hide();
    allowCancel(false);
}

// Modality takes effect when the window is next shown.
void MessWaitWindow::allowCancel(bool allowed)
{
    m_cancellable = allowed;
    // Each new offer or withdrawal clears any earlier request, so a stale Esc cannot stop the next
    // job.
    m_cancelRequested = false;
    frmMess& window = form();
    const Qt::WindowModality modality = allowed ? Qt::ApplicationModal : Qt::NonModal;
    if (window.windowModality() == modality) return;
    // A visible window is hidden and shown again around the change so the new modality applies now
    // rather than on a later show.
    const bool visible = window.isVisible();
    if (visible) window.hide();
    window.setWindowModality(modality);
    if (visible) window.show();
}
