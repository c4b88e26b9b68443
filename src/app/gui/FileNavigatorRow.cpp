/*
 * Shows one project's state in a tree row: showState writes the name and tooltip into column 0 and
 * sets an icon with its tooltip in each of columns 1 to 3 from the shared image list. Each icon's
 * key is stored under Qt::UserRole, so stateIcon can read it back.
 */
#include "app/gui/FileNavigatorRow.h"

namespace {
constexpr int IconKeyRole = Qt::UserRole;
}

FileNavigatorRow::FileNavigatorRow(const QString& key, const QHash<QString, QIcon>& images)
    : m_key(key)
    , m_images(images)
{
    setIcon(0, m_images.value(QStringLiteral("prj")));
}

QString FileNavigatorRow::stateIcon(int column) const
{
    return data(column, IconKeyRole).toString();
}

void FileNavigatorRow::showState(const StateIcon& changes, const StateIcon& baseState, const StateIcon& origin,
                                 const QString& text, const QString& tooltip)
{
    setText(0, text);
    setToolTip(0, tooltip);
    showIcon(1, changes);
    showIcon(2, baseState);
    showIcon(3, origin);
}

void FileNavigatorRow::showIcon(int column, const StateIcon& icon)
{
    setData(column, IconKeyRole, icon.key);
    // A key missing from the image list gives an empty icon, which leaves the column blank.
    setIcon(column, m_images.value(icon.key));
    setToolTip(column, icon.tooltip);
}
