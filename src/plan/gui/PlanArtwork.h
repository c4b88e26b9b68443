#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

// The plan window's own pictures, drawn here: the toolbar pictures by their keys, the
// ticks of the layer list ("onchk", "offchk") and the cursors of the view modes.
namespace PlanArtwork {

// A null icon for a key without a picture.
QIcon picture(const QString& key);

// 101 pan mode, 102 a pan drag, 103 zoom window, 104 zoom in, 105 zoom out; any other
// number gives the crosshair.
QCursor cursor(int number);

}  // namespace PlanArtwork
