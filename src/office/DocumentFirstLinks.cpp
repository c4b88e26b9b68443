/*
 * Holds a project and a document by reference and picks the document's first linked parcel and
 * first owner for a table row. It gives the user a message when a link is absent or points outside
 * the project. parcel() and owner() do not check the link counts themselves, so callers test
 * missingLink() first.
 */
#include "office/DocumentFirstLinks.h"

#include "model/mProj.h"

// Both are kept as references, so the project and the document must outlive this object.
DocumentFirstLinks::DocumentFirstLinks(const mProj& project, const mDocument& document)
    : m_project(project)
    , m_document(document)
{
}

QString DocumentFirstLinks::missingLink() const
{
    // The parcel is checked first, so a document linking neither gets the parcel message.
    if (m_document.LinkPolygon.Count() == 0) return QStringLiteral("документ %1 не связан ни с одним участком").arg(m_document.Doc_ID);
    if (m_document.LinkOwner.Count() == 0) return QStringLiteral("документ %1 не связан ни с одним владельцем").arg(m_document.Doc_ID);
    return {};
}

std::shared_ptr<mPolygon> DocumentFirstLinks::parcel(QString& reason) const
{
    const QString key = m_document.LinkPolygon.keyAt(1);
    auto found = m_project.colPolygons.Item(key);
    // When the parcel is found, reason is left untouched.
    if (!found) reason = QStringLiteral("участка %1, связанного с документом %2, нет в проекте").arg(key, m_document.Doc_ID);
    return found;
}

std::shared_ptr<mOwner> DocumentFirstLinks::owner(QString& reason) const
{
    const QString key = m_document.LinkOwner.keyAt(1);
    auto found = m_project.colOwners.Item(key);
    if (!found) reason = QStringLiteral("владельца %1, связанного с документом %2, нет в проекте").arg(key, m_document.Doc_ID);
    return found;
}
