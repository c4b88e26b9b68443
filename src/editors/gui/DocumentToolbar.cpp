#include "editors/gui/DocumentToolbar.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

namespace DocumentToolbar {

QToolBar* make(QWidget* parent, const char* name)
{
    auto* toolbar = new QToolBar(parent);
    toolbar->setObjectName(QLatin1String(name));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const struct {
        const char* key;
        const char* icon;
        const char* fallback;
        const char* tip;
    } buttons[] = {{"add", "list-add", "+", "Добавить документ"}, {"del", "list-remove", "−", "Удалить документ"}};
    for (const auto& button : buttons) {
        QAction* action = toolbar->addAction(QIcon::fromTheme(QLatin1String(button.icon)), QString::fromUtf8(button.fallback));
        action->setObjectName(QLatin1String(button.key));
        action->setData(QLatin1String(button.key));
        action->setToolTip(QString::fromUtf8(button.tip));
    }
    return toolbar;
}

}  // namespace DocumentToolbar
