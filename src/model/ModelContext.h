#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "model/LookupDictionary.h"
#include "model/ModelSettings.h"
#include "platform/ui/Prompts.h"

class ModelObject;
class ModelObserver;

// What the model, the exchange formats and the geometry take from the program around
// them: the options they work by, the code dictionaries, who is told of selections and
// messages, "today", the program version and the folder of the shipped files.
//
// The program's application state is one (AppState derives from it, so it owns and
// fills it). A project holds the context it was made with and its objects reach it
// through the project; a project made without one, and an object outside any project,
// work with standalone(): the default options, empty dictionaries, nobody told.
class ModelContext {
public:
    struct Version {
        int major = 0;
        int minor = 0;
        int revision = 0;
        QString text() const;  // "major.minor.revision"
    };

    ModelContext();
    virtual ~ModelContext();
    ModelContext(const ModelContext&) = delete;
    ModelContext& operator=(const ModelContext&) = delete;

    // The context of nothing in particular: defaults only.
    static const ModelContext& standalone();

    const ModelSettings& modelSettings() const { return *m_settings; }

    // "Today" for everything written; fixed in tests so golden files hold.
    std::function<QDateTime()> clock;
    QDateTime now() const { return clock(); }
    Version version;
    // Where the shipped files lie (TemplateGis6.xml, Base/, Template/).
    QString programFolder;

    // The seam every message goes through; message() shows nothing while none is set.
    Prompts& prompts() const { return *m_prompts; }
    void setPrompts(Prompts* prompts) { m_prompts = prompts; }
    void message(const QString& text, const QString& title, Prompts::Icon icon = Prompts::Icon::Information) const;

    // The lookup dictionaries (mdlPreobr::LoadDictionaries fills them once at start):
    // region names by the first two characters of a KOATUU code, district names by its
    // first five, settlement (council) names by its first eight; identity-document type
    // descriptions by code and codes by description; basis-of-acquisition descriptions
    // by code; document-kind titles by key. The councils ("Бахмацька міська") by the code
    // of their unit in any of the three KOATUU dictionaries, held empty for a unit that
    // has no council of its own.
    LookupDictionary regionNames;
    LookupDictionary raionNames;
    LookupDictionary koatuNames;
    LookupDictionary councilNames;
    LookupDictionary tipPasportNames;
    LookupDictionary tipPasportCodes;
    LookupDictionary pidstavaNames;
    LookupDictionary documentTitles;

    // The window that shows what the model tells (the plan), or null.
    ModelObserver* modelObserver = nullptr;
    // The selected model objects; selecting a contour appends it, the tree renews the list.
    std::vector<std::shared_ptr<ModelObject>> colSelected;

protected:
    // The options live with the owner's own settings, which extend them.
    void useSettings(const ModelSettings& settings) { m_settings = &settings; }

private:
    ModelSettings m_defaultSettings;
    const ModelSettings* m_settings = &m_defaultSettings;
    Prompts* m_prompts = nullptr;
};
