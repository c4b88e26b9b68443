#pragma once

#include <QString>

#include "tree/TreeSelection.h"

class QMimeData;
class mProj;

// Links between documents and their parcels and owners, kept on both sides: the document
// lists the object's key, the object names the document in LinkDoc and is Linked. An
// object belongs to one document at a time, so linking it to another document moves it.
namespace Linking {

enum class Result {
    Linked,         // the document lists the object now (it may have left another one)
    AlreadyLinked,  // the document listed it before; nothing changed
    NoDocument,     // no document under that key
    NoObject,       // no parcel or owner under that key
};

Result linkParcel(mProj& project, const QString& documentKey, const QString& parcelKey);
Result linkOwner(mProj& project, const QString& documentKey, const QString& ownerKey);

// The document a tree node stands for: the node itself when its key names a document,
// otherwise its parent.
QString documentKeyOf(const QString& nodeKey, const QString& parentKey);

// The drag data of the navigators: the key of the dragged item under this program's own
// format (and as plain text for other programs). The caller owns the result.
QMimeData* dragData(const QString& key);
// The key a drag carries; empty unless the drag comes from this program's tree or
// navigators.
QString draggedKey(const QMimeData* data);
bool isOwnDrag(const QMimeData* data);

// A drop on a node of the object tree: a parcel or owner key links that object to the
// document of the node. Other keys, foreign data and nodes without a document do nothing.
// A key the document holds already is reported. True when the project changed; the
// project is then marked modified and the windows refreshed.
bool Drop(const QString& nodeKey, const QString& parentKey, const QMimeData* data);

// Links the parcel or owner of objectKey to the document selected in the object tree,
// reporting a missing document selection and a link the document holds already.
bool MoveToDoc(const TreeSelection& treeSelection, const QString& objectKey);

}  // namespace Linking
