#include "formats/xml/ProprietorInfoSave.h"

#include <QStringList>
#include <vector>

#include "model/mOwner.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlChildCursor.h"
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

// The block's justification k: one it holds, else a new one after those before it.
XmlElem justification(XmlElem block, std::vector<XmlElem>& held, std::size_t k)
{
    if (k < held.size()) return held[k];
    XmlElem made;
    if (held.empty()) {
        made = XmlChildCursor::atEnd(block).element("PropertyAcquisitionJustification");
        XmlChildCursor parts = XmlChildCursor::atEnd(made);
        for (const char* part : {"Document", "DocumentDate", "DocumentNumber", "ApprovalAuthority"}) parts.element(part);
    } else {
        made = XmlOps::insertBefore(block, XmlOps::cloneDetached(held.back()), held.back().next_sibling());
    }
    held.push_back(made);
    return made;
}

void writePart(XmlElem justification, const char* part, const QString& value)
{
    XmlOps::setText(justification.child(part), value);
}

// One justification for each document the owner acquired the right by, all in the
// owner's one block: the schema holds any number there, and a copy of the block for each
// would tell the owner's share once for each of them.
void writeJustifications(const mOwner& owner, const QString& codeText, XmlElem block)
{
    std::vector<XmlElem> held = XmlOps::selectNodes(block, QStringLiteral("./") + kJustification);
    const QStringList codes = entries(codeText);
    const QStringList dates = entries(owner.PZO_PidstNad2_Data);
    const QStringList numbers = entries(owner.PZO_PidstNad3_NomRih);
    const QStringList authorities = entries(owner.PZO_Dop);
    for (qsizetype k = 0; k < codes.size(); ++k) {
        const XmlElem entryElement = justification(block, held, std::size_t(k));
        QString date = entry(dates, k);
        writePart(entryElement, "Document", codes.at(k));
        writePart(entryElement, "DocumentDate", Init::DateToXml(date));
        writePart(entryElement, "DocumentNumber", entry(numbers, k));
        writePart(entryElement, "ApprovalAuthority", entry(authorities, k));
    }
    for (std::size_t k = std::size_t(codes.size()); k < held.size(); ++k) XmlOps::remove(held[k]);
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
    if (!codeText.isEmpty() || !owner.PZO_PidstNad2_Data.isEmpty() || !owner.PZO_PidstNad3_NomRih.isEmpty())
        writeJustifications(owner, codeText, block);
    XmlOps::appendChild(proprietors, block);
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
