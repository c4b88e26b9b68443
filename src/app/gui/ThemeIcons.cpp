/*
 * Resolves icon keys through the CommandIcons table: the row's theme name is tried in the current
 * icon theme, and when that gives nothing drawable the row's fallback is looked up as a QStyle
 * standard pixmap name. Command, node and program icons only build the key and call icon();
 * showPictures applies the same lookup to every non-separator action of a toolbar.
 */
#include "app/gui/ThemeIcons.h"

#include <QApplication>
#include <QMetaEnum>
#include <QStyle>
#include <QToolBar>

#include "app/CommandIcons.h"

namespace ThemeIcons {

namespace {

const QString ProgramTheme = QStringLiteral("breeze");
const QString SystemIconFolder = QStringLiteral("/usr/share/icons");

// A theme entry whose picture cannot be drawn (an SVG theme without the SVG plugin)
// counts as missing.
QIcon fromTheme(const char* name)
{
    const QString themeName = QString::fromLatin1(name);
    if (!QIcon::hasThemeIcon(themeName)) return {};
    QIcon themed = QIcon::fromTheme(themeName);
    // Rendering at 16 pixels shows whether the theme's file can be drawn at all; a null pixmap
    // yields a null icon so the caller falls back.
    return themed.pixmap(16).isNull() ? QIcon() : themed;
}

QIcon standard(const char* name)
{
    bool known = false;
    // The fallback is an enum key name of QStyle::StandardPixmap; a name the enum does not know
    // gives a null icon.
    const int value = QMetaEnum::fromType<QStyle::StandardPixmap>().keyToValue(name, &known);
    return known ? QApplication::style()->standardIcon(QStyle::StandardPixmap(value)) : QIcon();
}

}  // namespace

void useProgramTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    // The folder is added only when absent, so repeated calls do not grow the search list.
    if (!paths.contains(SystemIconFolder)) paths.append(SystemIconFolder);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(ProgramTheme);
}

QIcon icon(const QString& key)
{
    const CommandIcons::Row* row = CommandIcons::find(key);
    if (!row) return {};
    const QIcon themed = fromTheme(row->themeName);
    // A row whose theme name is missing and whose fallback is unknown still yields a null icon.
    return themed.isNull() ? standard(row->fallback) : themed;
}

QIcon command(const QString& handler, int index)
{
    return icon(CommandIcons::commandKey(handler, index));
}

QIcon node(const QString& image)
{
    return icon(CommandIcons::nodeKey(image));
}

QIcon program()
{
    return icon(QStringLiteral("Program"));
}

void showPictures(QToolBar& toolbar)
{
    toolbar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Example: a toolbar named "tbMain" with an action named "cmdOpen" looks up the key
    // "tbMain.cmdOpen"; unknown keys set a null icon.
    for (QAction* action : toolbar.actions())
        if (!action->isSeparator()) action->setIcon(icon(toolbar.objectName() + u'.' + action->objectName()));
}

}  // namespace ThemeIcons
