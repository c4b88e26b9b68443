/*
 * Reads the expected output from the test data folder. When SARTOL_UPDATE_GOLDEN is set, the file
 * is first rewritten with the actual bytes.
 */
#include "support/GoldenFile.h"

#include <QFile>

QByteArray goldenFile(const QString& relativePath, const QByteArray& actual)
{
    QFile file(QStringLiteral(SARTOL_TEST_DATA "/") + relativePath);
    if (qEnvironmentVariableIsSet("SARTOL_UPDATE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(actual);
        file.close();
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}
