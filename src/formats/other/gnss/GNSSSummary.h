#pragma once

#include <QStringList>

class GNSSReceiverData;

// The short account of a reading that the GNSS window lists.
namespace GNSSSummary {

// PreLoadInfo: the lines for a read whose document loaded (or the two failure lines when it
// did not), and flagRotation set from the datum transformation: a rotation whose value is
// not 0, among all its properties but the last.
QStringList PreLoadInfo(GNSSReceiverData& data, bool loaded);

}  // namespace GNSSSummary
