#pragma once

#include <QString>
#include <QStringList>

// The symbolic links the user chose to write through: a project opened through a link,
// a name picked in a save dialog, the settings or the window layout kept as a link by a
// dotfile manager. While an object
// lives, the write helper takes a link at one of its names as the user's own and writes the
// file the link leads to, which replaces that file atomically and leaves the link in place.
// A link at any other name stays refused: names that come from outside input (a split's
// owner names, the base's rows, an update's entries) never name a chosen link.
class ChosenLinks {
public:
    explicit ChosenLinks(const QStringList& paths);
    ~ChosenLinks();
    ChosenLinks(const ChosenLinks&) = delete;
    ChosenLinks& operator=(const ChosenLinks&) = delete;

    // The names the user picked in the last save dialog, until the next save dialog
    // replaces them: the file saved under such a name is the user's own choice, a link
    // there included, whatever writes it after the dialog.
    static void pickedInSaveDialog(const QStringList& paths);

    // Whether a living object, or the last save dialog, names the path.
    static bool holds(const QString& path);
    // The file the link at path leads to, through every link on the way (it need not
    // exist yet); empty when the chain does not end.
    static QString resolved(const QString& path);

private:
    QStringList m_paths;
};
