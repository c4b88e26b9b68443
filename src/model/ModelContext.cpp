/*
 * Sets up the context's defaults: the clock reads the current time, programFolder comes from the
 * running application, and the version prints as dotted numbers.
 */
#include "model/ModelContext.h"

#include <QCoreApplication>

#include <charconv>

#include "model/ModelObject.h"

QString ModelContext::Version::text() const
{
    // Written digit by digit: every IN4 file's header names the version.
    char text[3 * 12];
    char* end = text;
    for (const int part : {major, minor, revision}) {
        if (end != text) *end++ = '.';
        end = std::to_chars(end, text + sizeof text, part).ptr;
    }
    return QString::fromLatin1(text, end - text);
}

ModelContext::ModelContext() : clock([] { return QDateTime::currentDateTime(); })
{
    // Without a QCoreApplication instance, programFolder stays empty.
    if (QCoreApplication::instance()) programFolder = QCoreApplication::applicationDirPath();
}

ModelContext::~ModelContext() = default;

const ModelContext& ModelContext::standalone()
{
    // Built on the first call and shared by every later caller.
    static const ModelContext context;
    return context;
}

void ModelContext::message(const QString& text, const QString& title, Prompts::Icon icon) const
{
    if (m_prompts) m_prompts->message(text, title, icon);
}
