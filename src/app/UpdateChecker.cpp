#include "app/UpdateChecker.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "platform/clsUnzip.h"
#include "platform/io/AtomicFile.h"
#include "platform/net/BoundedGet.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitProgress.h"

namespace {
auto ordered(const AppState::Version& v)
{
    return std::tuple(v.major, v.minor, v.revision);
}

QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'f', 2);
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
        tell(QStringLiteral("Файл сведений об обновлениях с сервера %1 не принят: %2 (настройка UpdateInfoMaxBytes).")
                 .arg(m_host, overCap(result, cap)));
        return false;
    }
    // A server that holds the connection without answering would otherwise look like one
    // with nothing to offer.
    if (result.outcome == BoundedGet::Outcome::TimedOut) {
        tell(QStringLiteral("Сервер обновлений %1 не прислал сведения об обновлениях за %2 с.").arg(m_host).arg(seconds(m_timeouts.infoMs)));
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

// The new package and what it unpacks to wait in a folder of their own beside the earlier
// update, which is replaced only once the new one has unpacked whole: a package refused for
// any reason (its entries, its size, no room on the disk) leaves the earlier update as it was.
bool UpdateChecker::DownloadUpdateService()
{
    if (!QDir().mkpath(updateFolder())) return false;
    const QTemporaryDir incoming(QDir(updateFolder()).filePath(QStringLiteral(".incoming-XXXXXX")));
    if (!incoming.isValid()) {
        tell(QStringLiteral("Пакет обновления не загружен: в папке %1 не создать временную папку (%2).")
                 .arg(QDir::toNativeSeparators(updateFolder()), incoming.errorString()));
        return false;
    }
    const QString zipPath = incoming.filePath(QString::fromUtf8(PackageFileName));
    const QString unpacked = incoming.filePath(QStringLiteral("zvkUpdateService"));
    return savePackage(zipPath) && unpackPackage(zipPath, unpacked) && putInPlace(incoming.path());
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
        tell(QStringLiteral("Пакет обновления не сохранен в папке %1: %2")
                 .arg(QDir::toNativeSeparators(updateFolder()), package.errorString()));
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
    case BoundedGet::Outcome::TimedOut:
        tell(QStringLiteral("Ошибка соединения с сервером\nПакет обновления не получен за %1 с.").arg(seconds(m_timeouts.downloadMs)));
        return false;
    case BoundedGet::Outcome::Cancelled: return false;
    case BoundedGet::Outcome::Unreachable: tellUnreachable(result); return false;
    case BoundedGet::Outcome::BrokenOff: return tellIncomplete(result);
    case BoundedGet::Outcome::TooLarge:
        tell(QStringLiteral("Пакет обновления не загружен: %1 (настройка UpdatePackageMaxBytes).").arg(overCap(result, cap)));
        return false;
    case BoundedGet::Outcome::SinkFailed: return notSaved();
    case BoundedGet::Outcome::Received: break;
    }
    if (result.status != 200) {
        tellUnreachable(result);
        return false;
    }
    // A package received up to its announced length, or one that came whole without a
    // length (in chunks up to the last, or up to the close): a body cut short there is
    // caught by the package's own directory when it is unpacked.
    if (result.announcedLength && result.received != *result.announcedLength) return tellIncomplete(result);
    return package.commit() || notSaved();
}

bool UpdateChecker::unpackPackage(const QString& zipPath, const QString& folder)
{
    // A link in place of the unpack folder is not replaced: the update stays in the folder
    // the user knows.
    const QString refusal = AtomicFile::isLink(unpackFolder())
                                ? QStringLiteral("папка %1 — символическая ссылка").arg(QDir::toNativeSeparators(unpackFolder()))
                                : unpackWithProgress(zipPath, folder);
    if (refusal.isEmpty()) return true;
    tell(QStringLiteral("Пакет обновления отклонен и удален: %1.").arg(refusal));
    return false;
}

// The wait window shows how far the unpacking got and takes Esc; it is gone before the
// user is told anything. The reason the package did not unpack, or empty.
QString UpdateChecker::unpackWithProgress(const QString& zipPath, const QString& folder)
{
    const Settings& settings = app().settings;
    clsUnzip::Limits limits;
    limits.maxTotalBytes = settings.UpdateUnpackMaxBytes;
    limits.maxRatio = settings.UpdateUnpackMaxRatio;
    limits.totalSetting = QStringLiteral("UpdateUnpackMaxBytes");
    limits.ratioSetting = QStringLiteral("UpdateUnpackMaxRatio");
    WaitProgress progress(app().waitWindow(), QStringLiteral("Распаковка пакета обновления"), WaitProgress::Cancel::Offered);
    clsUnzip unzip;
    unzip.setProgress(progress.report());
    unzip.setStopRequested([&progress] { return progress.cancelled(); });
    if (unzip.UnzipFiles(zipPath, QStringLiteral("*.*"), folder, limits)) return {};
    // The package unpacks in a hidden folder of its own until it has come whole: the user is
    // told of the folder it was meant for.
    return QString(unzip.lastError()).replace(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(unpackFolder()));
}

// The unpacked update takes the place of the earlier one, and its package that of the
// earlier package; the earlier update goes only then. False, the user told why, when the
// earlier update could not be moved aside (it then stays).
bool UpdateChecker::putInPlace(const QString& incoming)
{
    const QDir staged(incoming);
    const QString package = QDir(updateFolder()).filePath(QString::fromUtf8(PackageFileName));
    const bool hadEarlier = QFileInfo::exists(unpackFolder());
    if (hadEarlier && !moved(unpackFolder(), staged.filePath(QStringLiteral("earlier")))) return false;
    if (!moved(staged.filePath(QStringLiteral("zvkUpdateService")), unpackFolder())) {
        if (hadEarlier) moved(staged.filePath(QStringLiteral("earlier")), unpackFolder());
        return false;
    }
    return moved(staged.filePath(QString::fromUtf8(PackageFileName)), package);
}

// Renames in one step, replacing a file at to; false, the user told why, when it fails.
bool UpdateChecker::moved(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    const int code = errno;
    tell(QStringLiteral("Пакет обновления распакован, но не перенесен в %1: %2. Прежнее обновление оставлено как было.")
             .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(code))));
    return false;
}

void UpdateChecker::tell(const QString& text)
{
    app().prompts().message(text, QString::fromUtf8(Title));
}

bool UpdateChecker::tellIncomplete(const BoundedGet::Result& result)
{
    if (!result.announcedLength) {
        tell(QStringLiteral("Пакет обновления загружен не полностью: получено %1 байт, передача оборвалась (%2).")
                 .arg(result.received)
                 .arg(result.error));
        return false;
    }
    tell(QStringLiteral("Пакет обновления загружен не полностью: получено %1 из %2 байт.").arg(result.received).arg(*result.announcedLength));
    return false;
}

// A server that answered is named with its answer; "Не удалось подключиться к" and the host,
// as the message has always begun, is kept for a server that gave none.
void UpdateChecker::tellUnreachable(const BoundedGet::Result& result)
{
    if (result.status != 0) {
        tell(QStringLiteral("Пакет обновления не получен: сервер обновлений %1 ответил кодом HTTP %2.").arg(m_host).arg(result.status));
        return;
    }
    tell(QStringLiteral("Не удалось подключиться к ") + m_host + (result.error.isEmpty() ? QString() : QStringLiteral(": ") + result.error));
}

QString UpdateChecker::overCap(const BoundedGet::Result& result, qint64 cap)
{
    if (result.announcedLength) return QStringLiteral("он больше %1 байт").arg(cap);
    return QStringLiteral("сервер не сообщил его длину, а прислал больше %1 байт").arg(cap);
}
