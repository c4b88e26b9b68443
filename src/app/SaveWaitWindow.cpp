#include "app/SaveWaitWindow.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/ui/WaitWindow.h"

namespace {

// The stage, with the share done in whole percent where the writer can tell.
QString progressLine(const QString& stage, qint64 done, qint64 total)
{
    if (total <= 0) return stage;
    return QStringLiteral("%1: %2%").arg(stage).arg(qBound(qint64(0), done * 100 / total, qint64(100)));
}

}  // namespace

SaveWaitWindow::SaveWaitWindow(const QString& fullFilename)
{
    app().waitWindow().show(QStringLiteral("Сохранение файла ") + QFileInfo(fullFilename).fileName(),
                            QStringLiteral("Пожалуйста, подождите..."));
    if (app().ioFiles)
        app().ioFiles->SavingIn4().setProgress([this](const QString& stage, qint64 done, qint64 total) {
            report(stage, done, total);
        });
    m_yield();
}

SaveWaitWindow::~SaveWaitWindow()
{
    if (app().ioFiles) app().ioFiles->SavingIn4().setProgress({});
    app().waitWindow().hide();
}

// The line is rewritten only when it changes, so a loop over thousands of objects
// repaints the window a hundred times at most.
void SaveWaitWindow::report(const QString& stage, qint64 done, qint64 total)
{
    const QString line = progressLine(stage, done, total);
    if (line != m_shown) {
        m_shown = line;
        app().waitWindow().setLine2(line);
    }
    m_yield();
}
