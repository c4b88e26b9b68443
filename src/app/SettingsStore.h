#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "app/Settings.h"

class Prompts;
class QSettings;
class RecentFiles;

// Keeps the settings between runs in one section, "Startup", of a QSettings store, every
// value as text. Key names are compared without regard to letter case. The store is read
// once at start and written once at exit. A store kept in a file is written through the
// write helper, so a failed write leaves the old file; a file that cannot be read is set
// aside (see UserDataFile::setAside) and the defaults are used.
class SettingsStore {
public:
    static const QString section;

    // defaultPathBase is the base file used when none is stored.
    SettingsStore(QSettings& backend, QString defaultPathBase);

    // First start (or a file set aside): writes the in-memory values (the defaults) and
    // reads nothing. Later starts: reads every key; the keys whose text could not be read
    // keep their value and are reported once, by name, and so are the bounds out of their
    // range, which take their defaults.
    void load(Settings& settings, RecentFiles& recent, Prompts& prompts);
    bool initialised() const;
    // The reason, naming the file, when the values could not be written; else empty.
    QString writeDefaults(Settings& settings);
    // Returns the keys whose stored text did not convert.
    QStringList read(Settings& settings, RecentFiles& recent);
    // The bounds on outside input and on waits that are out of their range take their
    // defaults; one line for each, naming the key, its value and its range.
    static QStringList keepInRange(Settings& settings);
    QString save(const Settings& settings, const RecentFiles& recent);
    static void tellUnwritten(Prompts& prompts, const QString& error);

private:
    using Values = std::vector<std::pair<QString, QString>>;

    bool isFile() const;
    // Why the store's file cannot be read; empty when it can or the store is no file.
    QString unreadable() const;
    QString storedKey(const QString& key) const;
    QString fullKey(const QString& key) const;
    bool has(const QString& key) const;
    QString text(const QString& key) const;
    QString write(const Values& values);
    QString fileBytes(const Values& values, const QString& folder, QByteArray& bytes) const;
    // The most bytes the settings text with these values can take.
    qint64 greatestTextBytes(const Values& values) const;
    void applyCorrections(Settings& settings) const;

    QSettings& m_backend;
    QString m_defaultPathBase;
};
