#pragma once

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

}  // namespace GnssFixtures
