#include <QApplication>

#include "app/AppState.h"
#include "app/gui/InitMain.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/ThemeIcons.h"
#include "platform/ui/gui/QtPrompts.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("sartol"));
    QCoreApplication::setApplicationName(QStringLiteral("sartol"));
    ThemeIcons::useProgramTheme();

    QtPrompts prompts;
    app().setPrompts(&prompts);
    std::unique_ptr<MDIfrmMain> window = Init::Main(QCoreApplication::arguments());
    prompts.setParent(window.get());
    QObject::connect(window.get(), &MDIfrmMain::unloaded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
