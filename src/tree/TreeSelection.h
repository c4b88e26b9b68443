#pragma once

#include <QString>
#include <QStringList>

// What the object tree has selected, as keys: the edit commands work on the model by key
// and never touch the tree's nodes themselves.
struct TreeSelection {
    // Key of the selected node ("Root", "D_00001", "P_00003" ...); empty when none.
    QString key;
    // Key of its parent node; empty for a top-level node.
    QString parentKey;
    // The nodes taken with Shift or Ctrl, in the order they were taken.
    QStringList group;
};
