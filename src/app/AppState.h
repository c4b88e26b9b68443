#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "geometry/Katalog.h"
#include "plan/clsTransKoord.h"

class Prompts;

// The application-wide state: the one place for what every subsystem shares.
// Reached through app(); tests install a fresh one with AppState::install.
class AppState {
public:
    struct Version {
        int major = 0;
        int minor = 0;
        int revision = 0;
        QString text() const;  // "major.minor.revision"
    };

    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // Replaces the current state; returns the previous one (may be null).
    static std::unique_ptr<AppState> install(std::unique_ptr<AppState> state);

    // --- Injectable environment ---------------------------------------------------
    // "Today" for everything the program writes; fixed in tests so golden files hold.
    std::function<QDateTime()> clock;
    QDateTime now() const { return clock(); }
    Version version;
    // Where the shipped files lie (TemplateGis6.xml, Base/, Template/).
    QString programFolder;
    // Where the program writes its own files; created on first use.
    QString userDataFolder() const;
    void setUserDataFolder(const QString& folder) { m_userDataFolder = folder; }
    // The main window caption: "Сартол (версия 0.1.0)".
    QString caption() const;

    Prompts& prompts() const { return *m_prompts; }
    void setPrompts(Prompts* prompts) { m_prompts = prompts; }

    // --- Exchange-file model -------------------------------------------------------

    // --- Application shell ----------------------------------------------------------

    // --- Plan and geometry ----------------------------------------------------------
    // The one coordinate transformer (SK-63, WGS84, web tiles); it has no state to change.
    clsTransKoord transKoord;
    // The last coordinate catalogue computed; the metrics editor and the catalogue
    // outputs read it right after the run.
    Katalog katalog;

private:
    Prompts* m_prompts = nullptr;
    QString m_userDataFolder;
};

AppState& app();
