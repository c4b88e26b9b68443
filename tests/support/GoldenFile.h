#pragma once

#include <QByteArray>
#include <QString>

// The golden file at the path below the test data folder. With SARTOL_UPDATE_GOLDEN set in
// the environment it is first rewritten with the actual bytes; a missing file reads as a
// text that matches no output.
QByteArray goldenFile(const QString& relativePath, const QByteArray& actual);
