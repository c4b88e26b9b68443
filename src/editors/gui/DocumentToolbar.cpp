/*
 * Builds a named, icon-only toolbar for a document list from a small table of key and caption,
 * with one action per entry.
 */
#include "editors/gui/DocumentToolbar.h"

#include <QAction>
#include <QToolBar>

#include "app/gui/ThemeIcons.h"

namespace DocumentToolbar {

QToolBar* make(QWidget* parent, const char* name)
{
    auto* toolbar = new QToolBar(parent);
    toolbar->setObjectName(QLatin1String(name));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const struct {
        const char* key;
        const char* caption;
    } buttons[] = {{"add", "Добавить документ"}, {"del", "Удалить документ"}};
    for (const auto& button : buttons) {
        const QString key = QLatin1String(button.key);
        // The icon is looked up by "DocumentToolbar." plus the key, for example
        // "DocumentToolbar.del", so a new key needs its own theme icon.
        QAction* action = toolbar->addAction(ThemeIcons::icon(QStringLiteral("DocumentToolbar.") + key), QString::fromUtf8(button.caption));
        action->setObjectName(key);
        // The key is both the object name and the data, so a handler can tell the buttons apart by
        // either.
        action->setData(key);
    }
    return toolbar;
}

}  // namespace DocumentToolbar
