#include <QApplication>
#include <QMainWindow>

#include "app/AppState.h"
#include "platform/ui/gui/QtPrompts.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("sartol"));
    QCoreApplication::setApplicationName(QStringLiteral("sartol"));

    QtPrompts prompts;
    app().setPrompts(&prompts);

    QMainWindow window;
    window.setWindowTitle(app().caption());
    prompts.setParent(&window);
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
