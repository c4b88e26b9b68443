#pragma once

#include <QIcon>
#include <QString>

class QToolBar;

// The pictures of the icon table (CommandIcons) as icons: the program's icon theme where
// it has the name, the style's standard picture otherwise.
namespace ThemeIcons {

// The theme the program draws with: breeze, looked up in the system's icon folders
// besides the places Qt already searches. Called once at start.
void useProgramTheme();

// The icon of a key of the table; null only for a key without a row.
QIcon icon(const QString& key);
QIcon command(const QString& handler, int index);
QIcon node(const QString& image);
// The picture of the program's windows.
QIcon program();

// The buttons of a window's own toolbar show their pictures only (key: the toolbar's name,
// ".", the action's name); their captions are their tooltips.
void showPictures(QToolBar& toolbar);

}  // namespace ThemeIcons
