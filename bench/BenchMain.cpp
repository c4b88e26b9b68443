/*
 * Runs BenchRun's setup before the Qt application exists, then its main.
 */
#include <QCoreApplication>

#include "BenchRun.h"

int main(int argc, char** argv)
{
    BenchRun::setUpAsTheProgram(argc, argv);
    QCoreApplication application(argc, argv);
    return BenchRun::main(argc, argv);
}
