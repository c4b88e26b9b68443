#pragma once

#include <QString>
#include <QStringList>

#include "app/Settings.h"

class Prompts;
class QSettings;
class RecentFiles;

// Keeps the settings between runs in one section, "Startup", of a QSettings store, every
// value as text. Key names are compared without regard to letter case. The store is read
// once at start and written once at exit.
class SettingsStore {
public:
    static const QString section;

    // defaultPathBase is the base file used when none is stored.
    SettingsStore(QSettings& backend, QString defaultPathBase);

    // First start: writes the in-memory values (the defaults) and reads nothing.
    // Later starts: reads every key; the keys whose text could not be read keep their
    // value and are reported once.
    void load(Settings& settings, RecentFiles& recent, Prompts& prompts);
    bool initialised() const;
    void writeDefaults(Settings& settings);
    // Returns the keys whose stored text did not convert.
    QStringList read(Settings& settings, RecentFiles& recent);
    void save(const Settings& settings, const RecentFiles& recent);

private:
    QString storedKey(const QString& key) const;
    bool has(const QString& key) const;
    QString text(const QString& key) const;
    void write(const QString& key, const QString& value);
    void applyCorrections(Settings& settings) const;

    QSettings& m_backend;
    QString m_defaultPathBase;
};
