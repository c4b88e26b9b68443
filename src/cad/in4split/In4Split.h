#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "cad/stateact/ActGathering.h"
#include "formats/in4/SavingIn4.h"

class AdjacentBlocks;
class SplitFileNames;
class In4TextSink;
class mDocument;
class mPolygon;
class mProj;

// Splits a project into one stand-alone IN4 file per document, written into the folder of
// the project's file. A document's file describes its first parcel as the quarter (the
// parcel's area, perimeter and boundary in the BL block) and holds every parcel record the
// whole-project writer writes for the document, with the document's basis (PZ) and without
// its free values V1 to V10: one record per owner and parcel when the document has one
// owner or more than maxSumj, else one record per parcel with the co-owners joined. Its
// adjacent-parcel blocks name the neighbours along its first parcel's boundary, computed
// from the parcels of every document and the project's adjacent parcels (AdjacentBlocks).
//
// Each file is built whole and then put in its place, so a document that fails leaves no
// file. The project keeps its name and modified state; its contours lose repeated point
// keys (the gathering's cleaning). What the adjacency determination finds for a document
// (no neighbour at all, a failure) is kept for the one report, never told per document.
class In4Split {
public:
    struct Outcome {
        // The files written, in the order of the documents.
        QStringList written;
        // One line per document that left no file: its path, or the folder, and why.
        QStringList failures;
        // The documents whose parcel or owner the adjacency could not take.
        mdlGAkt::GatherOutcome gathering;
        // Why the adjacency determination failed, with the documents it failed for: one
        // line of the report per reason, however many documents share it.
        std::vector<std::pair<QString, QStringList>> adjacencyFailures;
        // The documents whose parcel borders no other.
        QStringList withoutNeighbours;
        // For each file whose records could not carry a character of a value, the fields
        // so changed (In4ChangedValues).
        QStringList changedValues;
        // The points whose number from an exchange file the files do not carry
        // (In4PointNumbers); empty when they carry every one.
        QString pointNumbers;
        // The documents, owners and parcels no file carries (In4WrittenObjects); empty
        // when the files carry every one.
        QString objectsNotWritten;
        // The contours read from lines the exchange file read cannot place, as the files
        // hold them (In4UnplacedContours); empty when there are none.
        QString unplacedContours;
        // The land uses whose kind the files give back as another (In4LandUseKinds).
        QString landUseKinds;

        // The failures and the gathering's report, for one message; empty when all went well.
        QString report() const;
    };

    explicit In4Split(SavingIn4& writer) : m_writer(writer) {}

    // Writes the files of every document of the project. The wait window shows the
    // progress and the program keeps repainting meanwhile.
    Outcome WriteIN4Razdel(mProj& project);

private:
    // The owner records of a document's parcels and the owner its file is named after.
    struct Owners {
        std::vector<SavingIn4::OwnerSource> sources;
        QString namingOwner;
    };

    // The contours and names of every document and adjacent parcel, for the adjacency.
    mdlGAkt::GatherOutcome LoadFioAutomat_Razdel(mProj& project);
    // The document at the position (from 1): its file's path. Throws what stops it, the
    // file not written.
    QString WriteIN4Doc(mProj& project, int position, SplitFileNames& names, AdjacentBlocks& blocks, Outcome& outcome);
    static Owners ownersOf(const mProj& project, const mDocument& document);
    // The adjacency of the document at the position; a failure joins the outcome's others.
    void determineAdjacency(int position, const QString& document, Outcome& outcome);
    // The records of every parcel of the document with the owner fields of the source.
    void writeParcels(In4TextSink& out, mProj& project, mDocument& document,
                      const std::vector<std::shared_ptr<mPolygon>>& parcels, const SavingIn4::OwnerSource& source) const;

    SavingIn4& m_writer;
};
