#include "model/ModelContext.h"

#include <QCoreApplication>

#include "model/ModelObject.h"

QString ModelContext::Version::text() const
{
    return QString::asprintf("%d.%d.%d", major, minor, revision);
}

ModelContext::ModelContext() : clock([] { return QDateTime::currentDateTime(); })
{
    if (QCoreApplication::instance()) programFolder = QCoreApplication::applicationDirPath();
}

ModelContext::~ModelContext() = default;

const ModelContext& ModelContext::standalone()
{
    static const ModelContext context;
    return context;
}

void ModelContext::message(const QString& text, const QString& title, Prompts::Icon icon) const
{
    if (m_prompts) m_prompts->message(text, title, icon);
}
