#pragma once

#include <QString>
#include <QStringList>

#include "formats/SaveProgress.h"
#include "formats/in4/CoOwnerJoin.h"
#include "formats/in4/In4EmptyForms.h"
#include "formats/in4/In4NumberTexts.h"
#include "formats/in4/In4PointNumbers.h"
#include "formats/in4/In4WrittenObjects.h"
#include "model/KeyedList.h"

class In4TextSink;
class SavingXML;
class mDocument;
class mOwner;
class mPoint;
class mPolygon;
class mProj;

// Writes a project as an IN4 exchange file, or, for an XML target, writes its IN4 text
// beside it (extension "tmp") and hands the project to the XML writer. What it needs of
// the settings, the clock and the version it takes from the project's context. The
// text goes into a temporary file that takes the file's place only once it is whole, so
// an old file is never left half-written; an IN4 file about to be overwritten is first
// copied to the extension "bak".
class SavingIn4 {
public:
    struct Outcome {
        // Empty on success; otherwise what went wrong, with the file name.
        QString error;
        // What the user should know although the file was written (what the format
        // could not hold).
        QStringList warnings;
        // The backup that holds what an IN4 file written over another held; empty when it
        // replaced none.
        QString backup;
        bool ok() const { return error.isEmpty(); }
    };

    // The XML writer an XML target is handed to; without one such a save fails.
    void setXmlWriter(SavingXML* writer) { m_xmlWriter = writer; }
    // Told the stages of the next writes, the XML writer's included; empty: none.
    void setProgress(SaveProgress progress) { m_progress = std::move(progress); }
    // Whether each IN4 file written is synced to the disk on its own (it is unless told
    // otherwise): a writer of many files syncs them all at once at the end instead
    // (AtomicFile::FolderSync).
    void setSyncToDisk(bool sync) { m_syncToDisk = sync; }

    // Writes the project (the current one, as the commands pass it; nothing when there
    // is none) to fullFilename: IN4 unless the name ends in "xml". On success the name's
    // last three characters become "in4" or "xml" (Квартал.IN4 is written and named
    // Квартал.in4); on failure the name is left exactly as it was.
    Outcome WriteIN4File(const std::shared_ptr<mProj>& project, QString& fullFilename);

    // The project's IN4 text as its file would hold it (every line ended by CR LF), built in
    // memory for the network base; on failure the text is left as it was.
    Outcome In4Text(mProj& project, QString& text);

    // Fills the joined owner values of a co-owner record from the project's owners under
    // the keys, in order.
    void JoinCoOwners(const mProj& project, const KeyedList<QString>& ownerKeys);
    const CoOwnerJoin::Joined& joinedOwners() const { return m_joined; }

    // The mode of the last write.
    bool xmlMode() const { return m_xmlMode; }

    // --- The blocks of a file, for writers of another layout (one file per document) ---

    // Where a parcel record takes its owner fields from: one owner, the co-owners joined
    // by the last JoinCoOwners, or nothing (a document without owners).
    struct OwnerSource {
        mOwner* owner = nullptr;
        bool joined = false;
    };
    // A parcel record of the whole project carries the owner's basis (PZ) and the
    // document's free values V1 to V10; one in a file of its own document carries the
    // document's basis and no free values.
    enum class ParcelForm { InProject, OfDocument };

    // The executor line when the document has an executing organisation, then the
    // creator line, dated by the project's clock.
    void writeHeader(In4TextSink& out, mProj& project, const mDocument* document) const;
    // "BL," and the quarter's records, with the area and perimeter texts given (the
    // quarter's own, or those of the parcel a file stands for); no points.
    void writeQuarterRecords(In4TextSink& out, mProj& project, const QString& area, const QString& perimeter) const;
    // The parcel block: "SR,", its records, its points and its land-use blocks; the objects
    // whose values it carries are noted (writtenObjects).
    void writeParcel(In4TextSink& out, mProj& project, mDocument& document, mPolygon& parcel,
                     const OwnerSource& source, ParcelForm form = ParcelForm::InProject);
    // Readies the writer for the texts of the project that follow: decides the numbers (NP)
    // its points are written under (In4PointNumbers) and forgets the objects earlier texts
    // carried. Every text written, or every set of files, calls it first.
    void startText(const mProj& project);
    const In4PointNumbers& pointNumbers() const { return m_pointNumbers; }
    // The documents, owners and parcels the texts since startText carried.
    const In4WrittenObjects& writtenObjects() const { return m_written; }
    // The point lines of a contour, numbered from 1.
    void writePoints(In4TextSink& out, const mProj& project, In4EmptyForms::Holder holder,
                     const QStringList& keys) const;
    // One point line of the pool's point at a position of a contour.
    void writePoint(In4TextSink& out, const mProj& project, In4EmptyForms::Holder holder, int position,
                    const mPoint& point, bool last) const;

private:
    // Empty when the text was built, else why not.
    QString tryWriteText(In4TextSink& out, mProj& project);
    void writeText(In4TextSink& out, mProj& project);
    void writeQuarter(In4TextSink& out, mProj& project) const;
    void writeDocument(In4TextSink& out, mProj& project, mDocument& document);
    static bool coOwnersFitOneRecord(const mProj& project, const KeyedList<QString>& ownerKeys);
    void writeParcelsOf(In4TextSink& out, mProj& project, mDocument& document, const OwnerSource& source);
    void writeJoinedIds(In4TextSink& out) const;
    QString joinedValue(const char* code, const QString& joined) const;
    static void nameParcelRecord(In4TextSink& out, const mPolygon& parcel, const OwnerSource& source);
    void writeLandUses(In4TextSink& out, mProj& project, mPolygon& parcel) const;
    void writeAdjacentParcels(In4TextSink& out, mProj& project) const;

    // The IN4 text written to textFile as it is built (an IN4 file about to be overwritten
    // backed up first; the text beside an XML file takes that file's rights). Empty on
    // success, else why not; a backup that failed is a warning of the outcome.
    QString writeTextFile(mProj& project, const QString& textFile, const QString& fullFilename, Outcome& outcome);

    void warnOfWhatIn4CannotHold(const mProj& project, const QString& file, Outcome& outcome) const;

    SavingXML* m_xmlWriter = nullptr;
    SaveProgress m_progress;
    bool m_xmlMode = false;
    bool m_syncToDisk = true;
    CoOwnerJoin::Joined m_joined;
    // Kept from one file to the next: a writer of many files writes shared coordinates.
    In4NumberTexts m_numbers;
    In4PointNumbers m_pointNumbers;
    In4WrittenObjects m_written;
};
