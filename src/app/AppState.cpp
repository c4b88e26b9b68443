#include "app/AppState.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "SartolVersion.h"
#include "model/cProjs.h"
#include "model/mIOfile.h"
#include "model/mProj.h"

namespace {
std::unique_ptr<AppState>& current()
{
    static std::unique_ptr<AppState> state;
    return state;
}
}  // namespace

QString AppState::Version::text() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

AppState::AppState()
    : clock([] { return QDateTime::currentDateTime(); })
    , version{SARTOL_VERSION_MAJOR, SARTOL_VERSION_MINOR, SARTOL_VERSION_PATCH}
{
    if (QCoreApplication::instance()) programFolder = QCoreApplication::applicationDirPath();
}

AppState::~AppState() = default;

std::unique_ptr<AppState> AppState::install(std::unique_ptr<AppState> state)
{
    std::swap(current(), state);
    return state;
}

QString AppState::userDataFolder() const
{
    QString folder = m_userDataFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString AppState::caption() const
{
    return QStringLiteral("Сартол (версия %1)").arg(version.text());
}

AppState& app()
{
    if (!current()) current() = std::make_unique<AppState>();
    return *current();
}
