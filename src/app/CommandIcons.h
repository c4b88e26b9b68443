#pragma once

#include <QString>
#include <vector>

// The picture of every command of the command table and of every kind of node of the
// object tree, chosen by meaning: a name of the freedesktop icon theme the program uses,
// and the name of the style's standard picture (a QStyle::StandardPixmap, "SP_...") that
// stands in where the theme lacks the name, so that no button is ever left empty.
//
// A command is named by its handler as the command table gives it, with "(index)" where
// the entries of one array mean different things ("mnuViewTools(0)"); a tree node by
// "TreUni." and its image name ("TreUni.Polygon"); a button of a window's own toolbar by
// the toolbar's and the button's names ("ToolbarPoly.add_uch"); the program's windows by
// "Program". A subsystem that adds commands adds one row for each.
namespace CommandIcons {

struct Row {
    const char* key;
    const char* themeName;
    const char* fallback;
};

const std::vector<Row>& rows();

// The row of a key; "name(index)" without a row of its own takes the row of "name".
// Null when there is none.
const Row* find(const QString& key);

// The key of a command: its handler, followed by "(index)" when index is not negative.
QString commandKey(const QString& handler, int index);
// The key of a tree node's image ("Root", "Docum", "Piple", "Polygon", "Ugodie",
// "Smejnik", "Err").
QString nodeKey(const QString& image);

}  // namespace CommandIcons
