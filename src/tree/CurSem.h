#pragma once

#include <QString>
#include <memory>

class ModelObject;

// The object on show in the attribute pane: its kind word, its node key and the object
// itself (the project for the quarter).
struct CurSem {
    // "Root", "Document", "Vlasnik", "Polygon", "Ugodie" or "Smejnik"; empty before the
    // first read and while the pane shows a group.
    QString semKind;
    QString key;
    // Null when the key named no object.
    std::shared_ptr<ModelObject> object;
};
