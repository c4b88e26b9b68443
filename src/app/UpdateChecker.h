#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/AppState.h"
#include "platform/net/BoundedGet.h"

class QNetworkAccessManager;
class QUrl;

// Asks the update server whether a newer version exists for this program's version line,
// asks the user and downloads the update-service package. The package is unpacked, with
// every entry path checked, into the per-user update folder; nothing from it is started:
// the user is told where it lies.
//
// What the server sends is bounded by the settings: the information file by
// UpdateInfoMaxBytes, the package by UpdatePackageMaxBytes (streamed into its file, never
// held in memory), the unpacked files by UpdateUnpackMaxBytes and UpdateUnpackMaxRatio.
// Each refusal tells the user its own reason; a refused package leaves nothing behind, and
// the earlier update stays until a new one has unpacked whole.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr const char* InfoPath = "/update/updateinfo14.txt";
    static constexpr const char* PackagePath = "/update/zvkUpdateService.zip";
    static constexpr const char* PackageFileName = "zvkUpdateService.zip";
    static constexpr const char* Title = "Сообщение системы обновления";

    struct Timeouts {
        int infoMs = 20000;
        // Counted from the start of the download, as one deadline for the whole transfer.
        int downloadMs = 17280;
    };

    // host: the update server, "name" or "name:port", reached over plain HTTP.
    explicit UpdateChecker(QString host, QObject* parent = nullptr);
    ~UpdateChecker() override;

    void setTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }
    // The per-user folder the package is saved and unpacked in.
    QString updateFolder() const;
    QString unpackFolder() const;

    // The whole check with the question; quiet when there is nothing to offer.
    void CheckUpdate();
    // Fetches the information file into updInfoText(); false when it is empty, unreachable
    // or larger than its cap (which the user is told).
    bool GetUpdateInfo();
    // True when a line of updInfoText() offers an update to this program's version.
    bool IsNewVersion() const { return IsNewVersion(m_updInfoText, app().version); }
    static bool IsNewVersion(const QString& infoText, const AppState::Version& version);
    // "14.7.0" as its major, minor and revision numbers; missing trailing parts are 0.
    static std::optional<AppState::Version> parseVersion(const QString& text);
    // Downloads and unpacks the package; true when it is unpacked in unpackFolder().
    bool DownloadUpdateService();

    // Runs CheckUpdate once, delayMs after the call, when autoUpdateOn() says so then.
    void startAutoCheck(std::function<bool()> autoUpdateOn, int delayMs = 10000);

    const QString& updInfoText() const { return m_updInfoText; }

signals:
    // The two lines of the wait window shown while the package downloads, and its end.
    void waitStarted(const QString& line1, const QString& line2);
    void waitFinished();

private:
    QUrl urlOf(const char* path) const;
    // Streams the package into its file; false, the user told why where there is a reason
    // to tell, when it did not arrive whole.
    bool savePackage(const QString& zipPath);
    // Unpacks it within the limits into the folder, with progress and a cancel; the user is
    // told why a package is refused.
    bool unpackPackage(const QString& zipPath, const QString& folder);
    QString unpackWithProgress(const QString& zipPath, const QString& folder);
    bool putInPlace(const QString& incoming);
    bool moved(const QString& from, const QString& to);
    void tell(const QString& text);
    // A server that gave no answer, or one that is not the package.
    void tellUnreachable(const BoundedGet::Result& result);
    // A package whose transfer stopped short; false.
    bool tellIncomplete(const BoundedGet::Result& result);
    // Why an answer over the cap was refused: its announced length, or no length and more
    // bytes than the cap.
    static QString overCap(const BoundedGet::Result& result, qint64 cap);

    QString m_host;
    Timeouts m_timeouts;
    QNetworkAccessManager* m_network;
    QString m_updInfoText;
    bool m_running = false;
};
