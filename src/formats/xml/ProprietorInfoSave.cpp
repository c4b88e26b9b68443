#include "formats/xml/ProprietorInfoSave.h"

#include <QStringList>

#include "model/mOwner.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlOps.h"

namespace ProprietorInfoSave {

namespace {

const QString kJustification = QStringLiteral("PropertyAcquisitionJustification");

QStringList entries(const QString& joined)
{
    return joined.split(QLatin1Char('|'));
}

// Entry k of a list, or empty where the list is shorter: a document never takes the
// date or number of the one before it.
QString entry(const QStringList& list, qsizetype k)
{
    return k < list.size() ? list.at(k) : QString();
}

void keepOnlyFirstJustification(XmlElem block)
{
    const std::vector<XmlElem> found = XmlOps::selectNodes(block, QStringLiteral(".//") + kJustification);
    for (size_t i = 1; i < found.size(); ++i)
        XmlOps::remove(found[i]);
}

void writeJustification(XmlElem block, const QString& child, const QString& value)
{
    XmlOps::setText(XmlOps::selectSingle(block, QStringLiteral(".//%1/%2").arg(kJustification, child)), value);
}

void writeOwner(mOwner& owner, XmlElem proprietors)
{
    // The record getters bring the owner's identity, name, address, codes and share into
    // its block.
    const XmlElem block = owner.refreshedProprietorInfo();
    if (!block)
        return;

    const QString codeText = owner.PZO_PidstNad_KodXML.isEmpty() ? owner.PZO_PidstNad1_Kod : owner.PZO_PidstNad_KodXML;
    // A document without its kind still has its date and number to keep.
    if (codeText.isEmpty() && owner.PZO_PidstNad2_Data.isEmpty() && owner.PZO_PidstNad3_NomRih.isEmpty()) {
        XmlOps::appendChild(proprietors, block);
        return;
    }
    keepOnlyFirstJustification(block);
    const QStringList codes = entries(codeText);
    const QStringList dates = entries(owner.PZO_PidstNad2_Data);
    const QStringList numbers = entries(owner.PZO_PidstNad3_NomRih);
    const QStringList authorities = entries(owner.PZO_Dop);
    for (qsizetype k = 0; k < codes.size(); ++k) {
        QString date = entry(dates, k);
        writeJustification(block, QStringLiteral("Document"), codes.at(k));
        writeJustification(block, QStringLiteral("DocumentDate"), Init::DateToXml(date));
        writeJustification(block, QStringLiteral("DocumentNumber"), entry(numbers, k));
        writeJustification(block, QStringLiteral("ApprovalAuthority"), entry(authorities, k));
        XmlOps::appendChild(proprietors, XmlOps::cloneDetached(block));
    }
}

}  // namespace

void CreateXMLinfo(const std::vector<mOwner*>& owners, XmlElem proprietors)
{
    if (!proprietors)
        return;
    for (mOwner* owner : owners)
        writeOwner(*owner, proprietors);
}

}  // namespace ProprietorInfoSave
