#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "formats/other/gnss/GNSSReceiverData.h"

namespace GnssFixtures {

// A file of tests/data/gnss.
inline QString path(const char* name)
{
    return QStringLiteral(SARTOL_TEST_DATA "/gnss/") + QLatin1String(name);
}

// The fixture read as the window reads it.
inline GNSSReceiverData read(const char* name)
{
    GNSSReceiverData data;
    data.read(path(name));
    return data;
}

// Writes the bytes to the file of that name in the folder; its path.
inline QString write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return file.fileName();
}

}  // namespace GnssFixtures
