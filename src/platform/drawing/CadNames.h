#pragma once

#include <QString>

// The rules a CAD holds names and values to, shared by every collection and entity.
namespace CadNames {

// Layer, linetype, text style, selection set and application names: not empty, at most 255
// characters, none of < > / \ " : ; ? * | = ` and no blank at either end. Refused otherwise.
void checkSymbolName(const QString& name, const QString& what);
// Lineweights in hundredths of a millimetre from the CAD's fixed list, or -3 (default);
// -1 (by layer) and -2 (by block) only where byLayerAllowed.
bool isLineweight(int value, bool byLayerAllowed);
// The key under which names are compared without regard to case.
QString key(const QString& name);

}  // namespace CadNames
