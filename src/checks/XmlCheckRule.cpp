/*
 * Evaluates check paths from a target's base element and turns each failed check into one message
 * in the findings store, keyed by the target's id, kind word and name.
 */
#include "checks/XmlCheckRule.h"

#include "app/AppState.h"
#include "checks/CheckStore.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

XmlElem XmlCheckTarget::select(const char* path) const
{
    if (!base) return {};
    const QString query = QString::fromUtf8(path);
    // With ownBlock, "//Code" becomes ".//Code", so a document-wide search is kept inside the
    // base; paths that already start with ".//" pass unchanged.
    const bool inside = ownBlock && query.startsWith(QLatin1String("//"));
    const XmlElem found = XmlOps::selectSingle(base, inside ? QLatin1Char('.') + query : query);
    return doc && doc->standsForMissing(found) ? XmlElem() : found;
}

const XmlDoc* XmlCheckTarget::documentOf(const mProj* project)
{
    return project ? &project->mDOMDocument : nullptr;
}

bool XmlCheckTarget::absent() const
{
    return !base || (doc && doc->standsForMissing(base));
}

XmlCheckTarget XmlCheckTarget::below(const char* path) const
{
    XmlCheckTarget target = *this;
    // If the path finds nothing, the copy has a null base, and every check run from it then
    // reports its absent word.
    target.base = select(path);
    return target;
}

bool XmlCheckTarget::filled(XmlElem node)
{
    return node && !XmlOps::text(node).isEmpty();
}

void XmlCheckTarget::ErrorChecking(const XmlCheck& check) const
{
    const XmlElem node = select(check.path);
    if (filled(node)) return;
    // Example: the restriction code row on an empty node yields "Не указан код ограничения", and
    // on a missing node "Отсутствует код ограничения".
    const QString word = QString::fromUtf8(node ? check.emptyWord : check.absentWord);
    const QString text = word + QLatin1Char(' ') + QString::fromUtf8(check.text);
    checkStore().addMessage(msgId, msgObj, check.err, msgName, text, check.status);
}

void XmlCheckTarget::ErrorChecking(std::span<const XmlCheck> checks) const
{
    for (const XmlCheck& check : checks) ErrorChecking(check);
}

void XmlCheckTarget::ErrorCheckingParts(std::span<const XmlCheck> parts, const XmlCheck& whole) const
{
    ErrorCheckingBranch(whole.path, parts, whole);
}

void XmlCheckTarget::ErrorCheckingBranch(const char* presentPath, std::span<const XmlCheck> parts, const XmlCheck& otherwise) const
{
    if (has(presentPath))
        ErrorChecking(parts);
    else
        ErrorChecking(otherwise);
}

void XmlCheckTarget::report(qint32 err, const char* text, qint32 status) const
{
    checkStore().addMessage(msgId, msgObj, err, msgName, QString::fromUtf8(text), status);
}
