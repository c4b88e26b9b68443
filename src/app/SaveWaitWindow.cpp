/*
 * Ties the in4 writer's progress callback to the object's lifetime: the constructor installs one
 * that rewrites the wait window's second line, and the destructor clears it so the writer never
 * calls into a destroyed window.
 */
#include "app/SaveWaitWindow.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"

namespace {

// The stage, with the share done in whole percent where the writer can tell.
QString progressLine(const QString& stage, qint64 done, qint64 total)
{
    if (total <= 0) return stage;
    // Done 50 of total 200 gives "stage: 25%"; qBound keeps counts past the total at 100.
    return QStringLiteral("%1: %2%").arg(stage).arg(qBound(qint64(0), done * 100 / total, qint64(100)));
}

}  // namespace

SaveWaitWindow::SaveWaitWindow(const QString& fullFilename)
    : m_progress(app().waitWindow(), QStringLiteral("Сохранение файла ") + QFileInfo(fullFilename).fileName())
{
    if (app().ioFiles)
        app().ioFiles->SavingIn4().setProgress([this](const QString& stage, qint64 done, qint64 total) {
            m_progress.tell(progressLine(stage, done, total));
        });
}

SaveWaitWindow::~SaveWaitWindow()
{
    if (app().ioFiles) app().ioFiles->SavingIn4().setProgress({});
}
