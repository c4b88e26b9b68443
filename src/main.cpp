/*
 * Starts the GUI program. It reserves heap pages, sets the Qt organization, application name and
 * icon theme, and installs the prompt, wait-window and window-activation services in the
 * application state. Only then does Init::Main build the main window, which may need those
 * services. The program leaves the event loop once the window emits unloaded.
 */
#include <QApplication>

#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MessWaitWindow.h"
#include "app/gui/ThemeIcons.h"
#include "platform/HeapPages.h"
#include "platform/ui/gui/QtPrompts.h"
#include "platform/ui/gui/QtTranslations.h"
#include "platform/ui/gui/QtWindowActivation.h"
#include "shell/gui/InitMain.h"

int main(int argc, char* argv[])
{
    HeapPages::reserve();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("sartol"));
    QCoreApplication::setApplicationName(QStringLiteral("sartol"));
    ThemeIcons::useProgramTheme();
    const QtTranslations qtTexts;

    QtPrompts prompts;
    app().setPrompts(&prompts);
    MessWaitWindow wait;
    app().setWaitWindow(&wait);
    QtWindowActivation windows;
    app().setWindows(&windows);
    std::unique_ptr<MDIfrmMain> window = Init::Main(QCoreApplication::arguments());
    // The prompt and wait objects can only be parented once the main window exists.
    prompts.setParent(window.get());
    wait.setParent(window.get());
    // Queued, so quit runs from the event loop after the unloaded emission has returned.
    QObject::connect(window.get(), &MDIfrmMain::unloaded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
