#include "app/UpdateChecker.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <tuple>

#include "platform/clsUnzip.h"
#include "platform/io/AtomicFile.h"
#include "platform/net/BoundedGet.h"
#include "platform/ui/Prompts.h"

namespace {
auto ordered(const AppState::Version& v)
{
    return std::tuple(v.major, v.minor, v.revision);
}
}  // namespace

UpdateChecker::UpdateChecker(QString host, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
    , m_network(new QNetworkAccessManager(this))
{
}

UpdateChecker::~UpdateChecker() = default;

QString UpdateChecker::updateFolder() const
{
    return QDir(app().userDataFolder()).filePath(QStringLiteral("update"));
}

QString UpdateChecker::unpackFolder() const
{
    return QDir(updateFolder()).filePath(QStringLiteral("zvkUpdateService"));
}

void UpdateChecker::CheckUpdate()
{
    // The waits below let window events through; a second start meanwhile would download
    // into the same file.
    if (m_running) return;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });

    if (!GetUpdateInfo() || !IsNewVersion()) return;
    const auto answer = app().prompts().askYesNo(
        QStringLiteral("Обнаружена новая версия ПК ZVK,\nхотите установить обновление?"), QString::fromUtf8(Title));
    if (answer != Prompts::Answer::Yes) return;
    if (!DownloadUpdateService()) return;
    tell(QStringLiteral("Пакет обновления загружен и распакован в папку\n%1\n"
                        "Запустите службу обновления из этой папки.")
             .arg(QDir::toNativeSeparators(unpackFolder())));
}

bool UpdateChecker::GetUpdateInfo()
{
    const qint64 cap = app().settings.UpdateInfoMaxBytes;
    QByteArray body;
    BoundedGet request(*m_network, m_timeouts.infoMs, cap);
    const BoundedGet::Result result = request.run(urlOf(InfoPath), [&body](const char* data, qint64 size) {
        body.append(data, size);
        return true;
    });
    if (result.outcome == BoundedGet::Outcome::TooLarge) {
        tell(QStringLiteral("Файл сведений об обновлениях с сервера %1 не принят: он больше %2 байт "
                            "(настройка UpdateInfoMaxBytes).")
                 .arg(m_host)
                 .arg(cap));
        return false;
    }
    if (result.outcome != BoundedGet::Outcome::Received || result.status != 200 || body.isEmpty()) return false;
    m_updInfoText = QString::fromUtf8(body);
    return true;
}

std::optional<AppState::Version> UpdateChecker::parseVersion(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 3) return std::nullopt;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || numbers[i] < 0) return std::nullopt;
    }
    return AppState::Version{numbers[0], numbers[1], numbers[2]};
}

bool UpdateChecker::IsNewVersion(const QString& infoText, const AppState::Version& version)
{
    const QString major = QString::number(version.major);
    for (QString line : infoText.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields[0] != major) continue;
        // A malformed line for this version line ends the test: better no offer than a wrong one.
        if (fields.size() < 3) return false;
        const auto from = parseVersion(fields[1]);
        const auto to = parseVersion(fields[2]);
        if (!from || !to) return false;
        if (ordered(*from) <= ordered(version) && ordered(version) < ordered(*to)) return true;
    }
    return false;
}

bool UpdateChecker::DownloadUpdateService()
{
    if (!QDir().mkpath(updateFolder())) return false;
    const QString zipPath = QDir(updateFolder()).filePath(QString::fromUtf8(PackageFileName));
    return savePackage(zipPath) && unpackPackage(zipPath);
}

void UpdateChecker::startAutoCheck(std::function<bool()> autoUpdateOn, int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, autoUpdateOn = std::move(autoUpdateOn)] {
        if (autoUpdateOn()) CheckUpdate();
    });
}

QUrl UpdateChecker::urlOf(const char* path) const
{
    return QUrl(QStringLiteral("http://%1%2").arg(m_host, QString::fromUtf8(path)));
}

bool UpdateChecker::savePackage(const QString& zipPath)
{
    AtomicFile package(zipPath);
    const auto notSaved = [&] {
        tell(QStringLiteral("Пакет обновления не сохранен в %1: %2")
                 .arg(QDir::toNativeSeparators(zipPath), package.errorString()));
        return false;
    };
    if (!package.open()) return notSaved();
    const qint64 cap = app().settings.UpdatePackageMaxBytes;
    emit waitStarted(QStringLiteral("Проверка службы обновлений"), QStringLiteral("Пожалуйста, подождите..."));
    BoundedGet request(*m_network, m_timeouts.downloadMs, cap);
    const BoundedGet::Result result = request.run(
        urlOf(PackagePath), [&package](const char* data, qint64 size) { return package.write(data, size); });
    emit waitFinished();

    switch (result.outcome) {
    case BoundedGet::Outcome::TimedOut: tell(QStringLiteral("Ошибка соединения с сервером")); return false;
    case BoundedGet::Outcome::Unreachable: tellUnreachable(); return false;
    case BoundedGet::Outcome::BrokenOff: return tellIncomplete(result);
    case BoundedGet::Outcome::TooLarge:
        tell(QStringLiteral("Пакет обновления не загружен: он больше %1 байт (настройка UpdatePackageMaxBytes).").arg(cap));
        return false;
    case BoundedGet::Outcome::SinkFailed: return notSaved();
    case BoundedGet::Outcome::Received: break;
    }
    if (result.status != 200 || !result.announcedLength) {
        tellUnreachable();
        return false;
    }
    // Only a package received up to the announced length is unpacked.
    if (result.received != *result.announcedLength) return tellIncomplete(result);
    return package.commit() || notSaved();
}

bool UpdateChecker::unpackPackage(const QString& zipPath)
{
    const Settings& settings = app().settings;
    clsUnzip::Limits limits;
    limits.maxTotalBytes = settings.UpdateUnpackMaxBytes;
    limits.maxRatio = settings.UpdateUnpackMaxRatio;
    limits.totalSetting = QStringLiteral("UpdateUnpackMaxBytes");
    limits.ratioSetting = QStringLiteral("UpdateUnpackMaxRatio");
    // A link in its place is not emptied: it would empty the folder it points to. Unpacking
    // refuses it with the reason.
    if (!AtomicFile::isLink(unpackFolder())) QDir(unpackFolder()).removeRecursively();
    clsUnzip unzip;
    if (unzip.UnzipFiles(zipPath, QStringLiteral("*.*"), unpackFolder(), limits)) return true;
    QFile::remove(zipPath);
    tell(QStringLiteral("Пакет обновления отклонен и удален: %1.").arg(unzip.lastError()));
    return false;
}

void UpdateChecker::tell(const QString& text)
{
    app().prompts().message(text, QString::fromUtf8(Title));
}

bool UpdateChecker::tellIncomplete(const BoundedGet::Result& result)
{
    const QString announced = result.announcedLength ? QString::number(*result.announcedLength) : QStringLiteral("?");
    tell(QStringLiteral("Пакет обновления загружен не полностью: получено %1 из %2 байт.").arg(result.received).arg(announced));
    return false;
}

void UpdateChecker::tellUnreachable()
{
    tell(QStringLiteral("Не удалось подключиться к ") + m_host);
}
