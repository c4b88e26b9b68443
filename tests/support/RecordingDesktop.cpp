/*
 * Fakes the wait window and window activation by recording each call as text; hide also withdraws
 * any cancel offer.
 */
#include "support/RecordingDesktop.h"

void RecordingWaitWindow::show(const QString& line1, const QString& line2)
{
    events << QStringLiteral("show: %1 | %2").arg(line1, line2);
    shown = true;
}

void RecordingWaitWindow::setLine2(const QString& line2)
{
    events << QStringLiteral("line2: %1").arg(line2);
}

void RecordingWaitWindow::hide()
{
    events << QStringLiteral("hide");
    shown = false;
    cancelOffered = false;
}

bool RecordingWindowActivation::activate(const QString& title)
{
    asked << title;
    for (const QString& window : existing)
        if (!title.isEmpty() && window.startsWith(title, Qt::CaseInsensitive)) {
            activated << window;
            return true;
        }
    return false;
}
