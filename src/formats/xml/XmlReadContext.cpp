/*
 * Holds the shared state of one XML read and the query helpers the reading steps call. The project
 * owns the XML document, so doc() and root() reach through it. The document and parcel start null
 * until the frame makes them. Each element a step adds through create() is marked as a placeholder
 * in that document, so it can be told apart from the file's own elements.
 */
#include "formats/xml/XmlReadContext.h"

#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/clsTextUtil.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

XmlReadContext::XmlReadContext(std::shared_ptr<mProj> project, QString fileName, const XmlReadOptions& options,
                               KeyedList<XmlElem>& polylines)
    : colPolylines(polylines)
    , m_project(std::move(project))
    , m_fileName(std::move(fileName))
    , m_options(options)
{
}

XmlDoc& XmlReadContext::doc() const
{
    return m_project->mDOMDocument;
}

XmlElem XmlReadContext::root() const
{
    return doc().root();
}

XmlElem XmlReadContext::parcelInfo() const
{
    // A null element until the parcel has been made.
    return polygon ? polygon->ParcelInfo() : XmlElem();
}

std::shared_ptr<mPoint> XmlReadContext::pointByUidp(const QString& uidp) const
{
    return m_project->colPoints.Item_ID(uidp);
}

void XmlReadContext::report(const QString& message)
{
    // A repeated message is kept once, in the order it was first reported.
    if (!m_messages.contains(message)) m_messages.append(message);
}

double XmlReadContext::number(const QString& text)
{
    return clsTextUtil().LeadingNumber(text);
}

bool XmlReadContext::copyText(XmlElem context, const QString& path, QString& field)
{
    const XmlElem element = XmlOps::selectSingle(context, path);
    if (!element) return false;
    field = XmlOps::text(element);
    return true;
}

QString XmlReadContext::fullName(XmlElem context, const QString& path)
{
    QStringList parts;
    // A missing part still takes its place in the join, so "Smith", "", "" trims to "Smith", but a
    // missing first part between two present ones leaves a double space.
    for (const char* part : {"LastName", "FirstName", "MiddleName"})
        parts.append(XmlOps::text(XmlOps::selectSingle(context, path + QLatin1Char('/') + QLatin1String(part))));
    return parts.join(QLatin1Char(' ')).trimmed();
}

XmlElem XmlReadContext::create(XmlElem parent, const QString& name) const
{
    const XmlElem made = XmlElementHelpers::cXMLelem(doc(), parent, name, XmlElementHelpers::ParentRule::Required);
    doc().markPlaceholder(made);
    return made;
}
