#include <QApplication>

#include "BenchRun.h"

// Benchmarks of windows: a widget application, offscreen unless told otherwise.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchRun::setUpAsTheProgram(argc, argv);
    QApplication application(argc, argv);
    return BenchRun::main(argc, argv);
}
