/*
 * Finds documents written per owner in two passes. blocks groups consecutive records of the same
 * document and owner hashes, with each break on its own. documentsWrittenPerOwner then joins
 * consecutive blocks of the same document and the same parcels in the same order, and keeps runs
 * of two or more. For example, (D,O1,P1), (D,O1,P2), (D,O2,P1), (D,O2,P2) give two blocks of two
 * records and one Document.
 */
#include "formats/in4/In4PerOwnerRecords.h"

namespace {

bool isBreak(const In4PerOwnerRecords::Record& record)
{
    // add's records carry a parcel key; only addBreak's default record lacks one.
    return record.parcelKey.isEmpty();
}

bool sameBlock(const In4PerOwnerRecords::Record& a, const In4PerOwnerRecords::Record& b)
{
    return a.document == b.document && a.owner == b.owner;
}

bool sameParcels(const QList<In4PerOwnerRecords::Record>& a, const QList<In4PerOwnerRecords::Record>& b)
{
    // Blocks are never empty, so front() always has a record. Every record of a block shares its
    // document, so one comparison covers them all.
    if (a.size() != b.size() || a.front().document != b.front().document) return false;
    for (qsizetype j = 0; j < a.size(); ++j)
        if (a.at(j).parcel != b.at(j).parcel) return false;
    return true;
}

}  // namespace

// Runs of records of one document and one owner; a break stands alone.
QList<QList<In4PerOwnerRecords::Record>> In4PerOwnerRecords::blocks() const
{
    QList<QList<Record>> found;
    for (const Record& record : m_records) {
        // A record after a break also starts a new block, so a break never gathers others.
        if (isBreak(record) || found.isEmpty() || isBreak(found.last().front()) || !sameBlock(found.last().front(), record))
            found.append(QList<Record>{});
        found.last().append(record);
    }
    return found;
}

QList<In4PerOwnerRecords::Document> In4PerOwnerRecords::documentsWrittenPerOwner() const
{
    QList<Document> documents;
    Document run;
    const auto close = [&] {
        // A lone block is dropped: one owner with several parcels cannot be told from one-parcel
        // documents.
        if (run.blocks.size() > 1) documents.append(run);
        run.blocks.clear();
    };
    for (const QList<Record>& block : blocks()) {
        if (isBreak(block.front())) {
            close();
            continue;
        }
        // A block with other parcels ends the run and begins the next one.
        if (!run.blocks.isEmpty() && !sameParcels(run.blocks.front(), block)) close();
        run.blocks.append(block);
    }
    close();
    return documents;
}
