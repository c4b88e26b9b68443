#include "app/UpdateChecker.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <tuple>

#include "platform/clsUnzip.h"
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
    app().prompts().message(QStringLiteral("Пакет обновления загружен и распакован в папку\n%1\n"
                                           "Запустите службу обновления из этой папки.")
                                .arg(QDir::toNativeSeparators(unpackFolder())),
                            QString::fromUtf8(Title));
}

bool UpdateChecker::GetUpdateInfo()
{
    const Fetched fetched = fetch(InfoPath, m_timeouts.infoMs);
    if (fetched.outcome != Fetched::Outcome::Received || fetched.status != 200 || fetched.body.isEmpty()) return false;
    m_updInfoText = QString::fromUtf8(fetched.body);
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
    emit waitStarted(QStringLiteral("Проверка службы обновлений"), QStringLiteral("Пожалуйста, подождите..."));
    const Fetched fetched = fetch(PackagePath, m_timeouts.downloadMs);
    emit waitFinished();

    switch (fetched.outcome) {
    case Fetched::Outcome::TimedOut:
        app().prompts().message(QStringLiteral("Ошибка соединения с сервером"), QString::fromUtf8(Title));
        return false;
    case Fetched::Outcome::Unreachable:
        tellUnreachable();
        return false;
    case Fetched::Outcome::BrokenOff:
        return false;
    case Fetched::Outcome::Received:
        break;
    }
    if (fetched.status != 200 || !fetched.announcedLength) {
        tellUnreachable();
        return false;
    }
    // Only a package received up to the announced length is unpacked.
    if (fetched.body.size() != *fetched.announcedLength) return false;

    const QString zipPath = QDir(updateFolder()).filePath(QString::fromUtf8(PackageFileName));
    QDir(unpackFolder()).removeRecursively();
    clsUnzip unzip;
    if (!savePackage(fetched.body, zipPath) || !unzip.UnzipFiles(zipPath, QStringLiteral("*.*"), unpackFolder())) {
        tellUnreachable();
        return false;
    }
    return true;
}

void UpdateChecker::startAutoCheck(std::function<bool()> autoUpdateOn, int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, autoUpdateOn = std::move(autoUpdateOn)] {
        if (autoUpdateOn()) CheckUpdate();
    });
}

UpdateChecker::Fetched UpdateChecker::fetch(const char* path, int timeoutMs)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://%1%2").arg(m_host, QString::fromUtf8(path))));
    // The announced length must be the length of the bytes received.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_network->get(request);

    bool timedOut = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished()) loop.exec();
    deadline.stop();

    Fetched fetched;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    fetched.status = status.toInt();
    if (timedOut)
        fetched.outcome = Fetched::Outcome::TimedOut;
    else if (reply->error() == QNetworkReply::NoError)
        fetched.outcome = Fetched::Outcome::Received;
    else
        fetched.outcome = fetched.status == 200 ? Fetched::Outcome::BrokenOff : Fetched::Outcome::Unreachable;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) fetched.announcedLength = length.toLongLong();
    if (reply->isOpen()) fetched.body = reply->readAll();
    reply->deleteLater();
    return fetched;
}

bool UpdateChecker::savePackage(const QByteArray& body, const QString& zipPath)
{
    QSaveFile file(zipPath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(body);
    return file.commit();
}

void UpdateChecker::tellUnreachable()
{
    app().prompts().message(QStringLiteral("Не удалось подключиться к ") + m_host, QString::fromUtf8(Title));
}
