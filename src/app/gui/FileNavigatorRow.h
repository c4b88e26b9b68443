#pragma once

#include <QHash>
#include <QIcon>
#include <QTreeWidgetItem>

#include "model/ProjectRow.h"

// A project's row in the file navigator: the file name with the project icon, the full
// path as its tooltip, then the three narrow state columns (changes, base state, origin),
// each an icon of the navigator's image list with its tooltip.
class FileNavigatorRow : public QTreeWidgetItem, public ProjectRow {
public:
    FileNavigatorRow(const QString& key, const QHash<QString, QIcon>& images);

    const QString& key() const { return m_key; }
    // The image-list key shown in a state column (1 to 3), "" when empty.
    QString stateIcon(int column) const;

    void showState(const StateIcon& changes, const StateIcon& baseState, const StateIcon& origin, const QString& text,
                   const QString& tooltip) override;

private:
    void showIcon(int column, const StateIcon& icon);

    QString m_key;
    const QHash<QString, QIcon>& m_images;
};
