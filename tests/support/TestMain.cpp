#include <QApplication>
#include <gtest/gtest.h>

#include "support/AreaFilter.h"

// Widget tests need an application object; the offscreen platform keeps them headless.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("sartol-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("sartol-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    if (!selectArea(argc, argv)) return 1;
    return RUN_ALL_TESTS();
}
