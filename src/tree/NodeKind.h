#pragma once

#include <QString>

#include "tree/AttributePanel.h"

// The kinds of the object tree's nodes. A node key tells its kind by its first letter:
// "Root" the quarter, "D_00001" a document, "O_…" an owner, "P_…" a parcel, "U_…" a land
// use, "S_…" an adjacent parcel; the group keys of the arrangement by types ("Doc", "Own",
// "Plg") read as the kind of their members.
enum class NodeKind { None, Root, Document, Owner, Parcel, LandUse, Adjacent };

// One row per kind: its letter, the word the attribute pane knows it by (CurSem::semKind),
// the image of its node and the editor that shows it.
namespace NodeKinds {

struct Row {
    NodeKind kind;
    char16_t letter;
    const char* word;
    const char* image;
    AttributePanel::Editor editor;
};

// The kind of a node key: the first letter of the part before the first "_"; None for
// any other letter or an empty part.
NodeKind ofKey(const QString& key);
// The kind of a letter ("R", "D", ...) or of a word ("Root", "Document", ...); None else.
NodeKind ofLetter(const QString& letter);
NodeKind ofWord(const QString& word);

// The row of a kind other than None.
const Row& row(NodeKind kind);
// The kind word; empty for None.
QString word(NodeKind kind);
QString image(NodeKind kind);

}  // namespace NodeKinds
