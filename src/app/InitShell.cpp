#include "app/InitShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/SettingsStore.h"
#include "app/ShellWindow.h"
#include "app/UserDataFile.h"
#include "platform/drawing/CadAttach.h"
#include "platform/io/ChosenLinks.h"
#include "platform/io/UnreadableFile.h"
#include "platform/ui/Prompts.h"

namespace Init {

void SetBusy(bool busy)
{
    if (app().mainWindow) app().mainWindow->setWorkingControlsEnabled(!busy);
    for (const auto& window : app().hooks.busyWindows)
        if (window) window(busy);
}

void AskUser(const QString& prompt, int mode)
{
    const QString title = AppTitle();
    Prompts::Answer answer;
    if (mode == 1)
        answer = app().prompts().askYesNoCancel(prompt, title);
    else if (mode == 2)
        answer = app().prompts().askYesNo(prompt, title);
    else
        return;
    switch (answer) {
    case Prompts::Answer::Yes: app().msgAnswer = 6; break;
    case Prompts::Answer::No: app().msgAnswer = 7; break;
    case Prompts::Answer::Cancel: app().msgAnswer = 2; break;
    }
}

// A monotonic clock, so a change of day or of the system time never stretches the wait.
void Pause(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < qint64(seconds * 1000)) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool StartAutoCad()
{
    AppState& state = app();
    if (CadAttach::attach(CadAttach::Flavour::AutoCad, state.cadHost(), state.cad, state.waitWindow())) return true;
    // With nanoCAD allowed the caller tries it next, and only its own failure is told.
    if (!state.settings.flagNanoCad)
        state.prompts().message(QStringLiteral("Ошибка инициализации AutoCad"), QStringLiteral("Внимание"),
                                Prompts::Icon::Critical);
    return false;
}

// A user's file that did not load is set aside, so that the exit does not write the
// shipped copy over it.
bool LoadOptionsXml()
{
    const QString user = app().optionsFile();
    const bool loaded = app().optionsDoc.LoadOptionsXml(user, app().shippedOptionsFile());
    if (!loaded && QFile::exists(user)) UserDataFile::setAside(user, UnreadableFile::whyNotXml(user));
    if (!loaded) app().settings.flagSaveForms = false;
    return loaded;
}

QString SaveOptionsXml()
{
    WindowLayout& layout = app().optionsDoc;
    // A layout file kept as a link (a dotfile manager's) is the user's: the file it leads
    // to is written, and the link stays.
    const ChosenLinks usersOwn({app().optionsFile()});
    QString reason;
    if (!layout.loaded() || layout.SaveOptionsXml(app().optionsFile(), &reason)) return {};
    return QStringLiteral("%1: файл не записан (%2), прежний оставлен как был")
        .arg(QDir::toNativeSeparators(app().optionsFile()), reason);
}

void LoadSettings()
{
    SettingsStore(app().settingsBackend(), app().defaultPathBase())
        .load(app().settings, app().recentFiles, app().prompts());
}

void SaveSettings()
{
    QStringList errors;
    errors << SettingsStore(app().settingsBackend(), app().defaultPathBase()).save(app().settings, app().recentFiles)
           << SaveOptionsXml();
    errors.removeAll(QString());
    if (!errors.isEmpty()) SettingsStore::tellUnwritten(app().prompts(), errors.join(u'\n'));
}

}  // namespace Init
