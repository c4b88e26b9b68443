#include "checks/XmlCheckRule.h"

#include "app/AppState.h"
#include "checks/CheckStore.h"
#include "platform/xml/XmlOps.h"

XmlElem XmlCheckTarget::select(const char* path) const
{
    if (!base) return {};
    return XmlOps::selectSingle(base, QString::fromUtf8(path));
}

bool XmlCheckTarget::filled(XmlElem node)
{
    return node && !XmlOps::text(node).isEmpty();
}

void XmlCheckTarget::ErrorChecking(const XmlCheck& check) const
{
    const XmlElem node = select(check.path);
    if (filled(node)) return;
    const QString word = QString::fromUtf8(node ? check.emptyWord : check.absentWord);
    const QString text = word + QLatin1Char(' ') + QString::fromUtf8(check.text);
    app().checkStore().addMessage(msgId, msgObj, check.err, msgName, text, check.status);
}

void XmlCheckTarget::ErrorChecking(std::span<const XmlCheck> checks) const
{
    for (const XmlCheck& check : checks) ErrorChecking(check);
}

void XmlCheckTarget::ErrorCheckingParts(std::span<const XmlCheck> parts, const XmlCheck& whole) const
{
    if (has(whole.path))
        ErrorChecking(parts);
    else
        ErrorChecking(whole);
}

void XmlCheckTarget::report(qint32 err, const char* text, qint32 status) const
{
    app().checkStore().addMessage(msgId, msgObj, err, msgName, QString::fromUtf8(text), status);
}
