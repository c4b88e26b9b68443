/*
 * Starts the program inside a benchmark child with a fresh AppState. That state uses the
 * benchmark's prompts, wait window and window activation, and stores its settings in an INI file
 * in a temporary user folder. The start procedure then builds the main window. Menu items are
 * triggered through the main window's command set, and settle drains posted events after start-up
 * and after each click.
 */
#include "gui/ProgramUp.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>

#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/ThemeIcons.h"
#include "shell/gui/InitMain.h"
#include "support/ResidentMemory.h"

ProgramUp::ProgramUp()
{
    ThemeIcons::useProgramTheme();
    auto state = std::make_unique<AppState>();
    state->setUserDataFolder(m_userFolder.path());
    state->setPrompts(&prompts);
    state->setWaitWindow(&m_wait);
    state->setWindows(&m_windows);
    AppState::install(std::move(state));
    app().setSettingsBackend(
        std::make_unique<QSettings>(m_userFolder.filePath(QStringLiteral("store.ini")), QSettings::IniFormat));
    m_window = Init::Main({QStringLiteral("sartol")});
    m_wait.setParent(m_window.get());
    app().settings.autoUpdate = false;
    settle();
    m_startPeak = ResidentMemory::peak();
}

ProgramUp::~ProgramUp() = default;

void ProgramUp::settle()
{
    // Three rounds, since handling one batch of events can post more, such as deferred refreshes
    // and layouts.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void ProgramUp::click(const char* item, const QString& file)
{
    prompts.file = file;
    m_window->findChild<MainCommands*>()->commands().action(QLatin1String(item))->trigger();
    settle();
}
