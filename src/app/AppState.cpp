/*
 * Keeps the single application state behind app(); it is made on first use and replaced through
 * install, so a test can start from a fresh one. Services that need a platform or a window are
 * made or chosen when first asked for: the settings store, the CAD host, the wait window and
 * window activation. A missing wait window or window activation is answered by an object that does
 * nothing. Feature objects are kept untyped in a list keyed by type, in the order first asked for,
 * and let go in reverse.
 */
#include "app/AppState.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "SartolVersion.h"
#include "app/ProjectViews.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/ui/WaitWindow.h"
#include "platform/ui/WindowActivation.h"

namespace {
std::unique_ptr<AppState>& current()
{
    // The state lives until the program exits unless install swaps it out.
    static std::unique_ptr<AppState> state;
    return state;
}
}  // namespace

AppState::AppState()
{
    useSettings(settings);
    version = {SARTOL_VERSION_MAJOR, SARTOL_VERSION_MINOR, SARTOL_VERSION_PATCH};
}

AppState::~AppState()
{
    // A feature made later may lean on one made before it, never the other way.
    while (!m_features.empty()) m_features.pop_back();
}

std::shared_ptr<void>& AppState::featureSlot(const std::type_info& type)
{
    const std::type_index key(type);
    // A linear search by type. A first request appends a null slot, so later calls return that
    // same slot. An emplace_back may move the elements, so a reference returned earlier may not
    // outlive a later call that adds a slot.
    for (auto& [held, object] : m_features)
        if (held == key) return object;
    return m_features.emplace_back(key, nullptr).second;
}

void AppState::setCurrentProject(std::shared_ptr<mProj> project)
{
    // Setting the same project again does nothing, so no write-back happens.
    if (project == curProj) return;
    ProjectViews::writeBack();
    curProj = std::move(project);
}

std::unique_ptr<AppState> AppState::install(std::unique_ptr<AppState> state)
{
    // Installing null makes the next app() call build a fresh default state.
    std::swap(current(), state);
    return state;
}

QString AppState::userDataFolder() const
{
    QString folder = m_userDataFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Run on every call, so the folder exists when the path is returned wherever it can be
    // created.
    QDir().mkpath(folder);
    return folder;
}

QString AppState::caption() const
{
    return QStringLiteral("Сартол (версия %1)").arg(version.text());
}

QSettings& AppState::settingsBackend()
{
    // Made on first use; after setSettingsBackend(nullptr) the next call makes the default store
    // again.
    if (!m_settingsBackend)
        m_settingsBackend = std::make_unique<QSettings>(QStringLiteral("sartol"), QStringLiteral("sartol"));
    return *m_settingsBackend;
}

void AppState::setSettingsBackend(std::unique_ptr<QSettings> backend)
{
    m_settingsBackend = std::move(backend);
}

QString AppState::optionsFile() const
{
    return QDir(userDataFolder()).filePath(WindowLayout::fileName);
}

QString AppState::shippedOptionsFile() const
{
    return QDir(programFolder).filePath(WindowLayout::fileName);
}

// The base of exchange files is written by the program, so it lives in the user's folder.
QString AppState::defaultPathBase() const
{
    return QDir(userDataFolder()).filePath(QStringLiteral("main.mdb"));
}

void AppState::setFio(const PersonName& parts)
{
    fioFam = parts.surname;
    fioFam2 = parts.surname2;
    fioIm = parts.firstName;
    fioOtch = parts.patronymic;
}

AppState& app()
{
    // The first call builds a default state when nothing has been installed.
    if (!current()) current() = std::make_unique<AppState>();
    return *current();
}

namespace {

class NoWaitWindow : public WaitWindow {
public:
    void show(const QString&, const QString&) override {}
    void setLine2(const QString&) override {}
    void hide() override {}
};

class NoWindows : public WindowActivation {
public:
    // Reports that no window was found, so callers go on as if nothing was brought forward.
    bool activate(const QString&) override { return false; }
};

}  // namespace

CadApplication& AppState::cadHost()
{
    if (!m_cadHost) m_cadHost = CadApplication::create();
    return *m_cadHost;
}

WaitWindow& AppState::waitWindow() const
{
    // One shared do-nothing fallback serves every state. Installed windows are not owned and are
    // never deleted here.
    static NoWaitWindow none;
    return m_waitWindow ? *m_waitWindow : none;
}

WindowActivation& AppState::windows() const
{
    static NoWindows none;
    return m_windows ? *m_windows : none;
}
