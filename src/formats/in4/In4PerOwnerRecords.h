#pragma once

#include <QList>
#include <QString>

// The parcel records of one load, in the order read, told apart by hashes of their lines,
// and the documents among them that were written once for each of their owners.
//
// A document of more owners than a joined record takes goes out as one record per owner
// and parcel: for each owner in turn, a block of records of every parcel of the document
// in the same order. Consecutive blocks of the same document lines and the same parcels,
// each of one owner, are such a document. A lone block (one owner with several parcels)
// is not: the file cannot tell it from documents of one parcel each.
class In4PerOwnerRecords {
public:
    struct Record {
        size_t document = 0;  // hash of the document's lines
        size_t owner = 0;     // of the owner's lines
        size_t parcel = 0;    // of the parcel's lines, its land uses' and their points
        QString documentKey;
        QString parcelKey;
        QString ownerKey;
    };

    // One document written per owner: blocks[i][j] is the record of owner i and parcel j.
    struct Document {
        QList<QList<Record>> blocks;
    };

    void clear() { m_records.clear(); }
    // A record of one owner with a parcel that can be told (a number or a contour); any
    // other record ends the run of blocks before it.
    void add(const Record& record) { m_records.append(record); }
    void addBreak() { m_records.append(Record{}); }

    QList<Document> documentsWrittenPerOwner() const;

private:
    QList<QList<Record>> blocks() const;

    QList<Record> m_records;
};
