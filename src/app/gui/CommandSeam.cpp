/*
 * Forms the single path commands take: run() writes the project views' pending edit back and then
 * calls the handler, and each bind overload connects a trigger or click to run(), moving the
 * handler into the lambda.
 */
#include "app/gui/CommandSeam.h"

#include <QAbstractButton>
#include <QAction>

#include "app/ProjectViews.h"

namespace CommandSeam {

void run(const std::function<void()>& handler)
{
    ProjectViews::writeBack();
    handler();
}

QMetaObject::Connection bind(QAction* action, QObject* context, std::function<void()> handler)
{
    return QObject::connect(action, &QAction::triggered, context, [handler = std::move(handler)] { run(handler); });
}

QMetaObject::Connection bind(QAbstractButton* button, QObject* context, std::function<void()> handler)
{
    return QObject::connect(button, &QAbstractButton::clicked, context, [handler = std::move(handler)] { run(handler); });
}

}  // namespace CommandSeam
