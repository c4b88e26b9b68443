#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <memory>

#include "formats/in4/In4ParserSink.h"
#include "formats/in4/In4PerOwnerRecords.h"
#include "model/In4Record.h"

class In4LineParser;
class LoadingIn4Progress;
class QIODevice;
class ModelContext;
class mDocument;
class mOwner;
class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;
template <class V>
class KeyedList;

// The IN4 reader: turns IN4 text into a project. One instance, held by the holder of the
// readers and writers (mIOfile).
//
// The open operations here are the reading cores, callable without a window: they take
// what they need of the settings as Options, read once by the caller, and return an
// Outcome. The program's side (In4Opening) tells a failure to the user, makes the
// project current and lists it. A failure leaves the model as it was before the call.
class LoadingIn4 : private In4ParserSink {
public:
    // What a load takes from the program, read once before it starts.
    struct Options {
        // Records of one parcel (same number and area) merge into the first (razrIdDubl).
        bool razrIdDubl = false;
        // New parcels and land uses are drawn filled.
        bool fillPolygons = false;
        // Given to the projects the reader makes; null leaves them the defaults.
        ModelContext* context = nullptr;
    };

    // A field line whose record no object took: a code its section does not take, or a
    // record before the first section.
    struct Unplaced {
        int line = 0;     // index from 0, as a failure names its line
        QString key;      // the line's code
        QString section;  // the section's key ("BL", "SR", "CL", "NB"); empty before the first
    };

    // What a load gives: the project read (or read into), or null and the reason.
    struct Outcome {
        std::shared_ptr<mProj> project;
        // Empty on success; otherwise why the load stopped, in words for the user.
        QString error;
        // The index (from 0) of the IN4 line read last, which a failure is told with.
        int line = 0;
        // On success, the records the project could not take; the rest is read.
        QList<Unplaced> unplaced;
        bool ok() const { return error.isEmpty(); }
    };

    LoadingIn4();
    ~LoadingIn4() override;
    LoadingIn4(const LoadingIn4&) = delete;
    LoadingIn4& operator=(const LoadingIn4&) = delete;

    // True while addData runs: the base service hands over no further text meanwhile.
    bool Busy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

    // The main window's progress bar; none for headless callers.
    void setProgress(LoadingIn4Progress* progress) { m_progress = progress; }

    // Every reading gives each land use its kind as it is read, from the records that tell
    // it (LS or LM a restriction, LE a lease, SL a sublease, else a land use): objects added
    // to a project, or read from the base, are as those of a file opened.

    // Reads an IN4 file into a new project, with the XML template loaded.
    Outcome OpenIn4(const QString& fileName, const Options& options);

    // Reads an IN4 file into the target project. On failure the project is exactly as
    // before.
    Outcome OpenIn4Add(const std::shared_ptr<mProj>& target, const QString& fileName, const Options& options);

    // IN4 text from the network base (lines end in CR LF), as a new project named
    // "Данные_Базы.in4"; matching it against the open projects is the caller's.
    Outcome addData(const QString& text, const Options& options);

private:
    // Reads the open file from its start into the project.
    void ParseIn4File(const std::shared_ptr<mProj>& project, QIODevice& file, Outcome& outcome);
    // Reads the lines (a list of lines, or In4FileLines) into the project; the outcome's
    // line is where the reading stopped.
    template <class Lines>
    void ParseIn4Lines(const std::shared_ptr<mProj>& project, Lines&& lines, Outcome& outcome);
    void resetCurrent();

    // In4ParserSink
    void sectionOpened(In4Section section) override;
    void fieldLine(In4Section section, const In4Line& line) override;
    void pointLine(In4Section section, const In4Line::Point& point) override;
    void lineOutsideSections(const In4Line& line) override;
    void linesEnded() override;

    void endContour();
    void noteKindRecord(const In4Line& line);
    void settleKind();
    void beginParcelRecord();
    void beginLandUse();
    void linkLandUse();
    void closeLandUse();
    void noteUnplaced(In4Section section, QStringView key);
    void finishParcelRecord();
    void mergeDuplicateParcel();
    void mergeInto(mPolygon& survivor, const std::shared_ptr<mDocument>& survivingDocument);
    size_t* recordHashOf(In4Section section, QStringView key);
    void hashRecordLine(In4Section section, QStringView key, const In4Record::PartList& parts);
    void rememberRecord();
    void rebuildDocument(const In4PerOwnerRecords::Document& written);
    void rebuildFrom(mDocument& document, const In4PerOwnerRecords::Record& record, bool firstBlock, bool firstParcel);
    void keepParcel(mDocument& document, mPolygon& parcel);
    void dropParcel(mPolygon& parcel);
    void keepOwner(mDocument& document, mOwner& owner);
    void rememberFirst(const QPair<QString, double>& numberAndArea, const QString& parcelKey);
    void moveRecordLandUsesTo(mPolygon& survivor);
    void SplitCoOwners(KeyedList<QString>& ownerList);

    // Each gives false when its section does not take the key.
    bool ReadSemBL(QStringView key, const In4Record::PartList& parts);
    bool ReadSemSR(QStringView key, const In4Record::PartList& parts);
    bool ReadSemCL(QStringView key, const In4Record::PartList& parts);
    bool ReadSemNB(QStringView key, const In4Record::PartList& parts);
    static QString JoinList(const In4Record::PartList& parts);

    bool m_busy = false;
    LoadingIn4Progress* m_progress = nullptr;

    // The options of the load under way and the project it fills.
    Options m_options;
    // The kinds whose records the land use being read holds any text in, blanks
    // included (KindRecord bits).
    unsigned m_kindRecords = 0;
    std::shared_ptr<mProj> m_project;

    std::shared_ptr<mDocument> curDocument;
    std::shared_ptr<mPolygon> curPolygon;
    std::shared_ptr<mOwner> curOwner;
    std::shared_ptr<mUgodie> curUgodie;
    std::shared_ptr<mSmejnik> curSmejnik;

    // The parts of the field line read last.
    In4Record::PartList m_parts;
    // The keys of the points read since the last other line, and the list they go to.
    QStringList m_contour;
    QStringList* m_contourOwner = nullptr;
    // The land uses made since the current parcel record began.
    QList<std::shared_ptr<mUgodie>> m_recordLandUses;
    // The land use being read until its CI line links it to its parcel.
    std::shared_ptr<mUgodie> m_unlinkedLandUse;
    // The parser of the load under way, which knows the line reached.
    const In4LineParser* m_parser = nullptr;
    QList<Unplaced> m_unplaced;
    // Parcels a later record may merge into, by number and area: the first of each.
    QHash<QPair<QString, double>, QString> m_parcelsByNumberAndArea;
    bool m_parcelIndexBuilt = false;
    // Hashes of the current parcel record's lines: its document's, its owner's, and its
    // parcel's with the land uses and the points; the records of this load so far.
    size_t m_documentHash = 0;
    size_t m_ownerHash = 0;
    size_t m_parcelHash = 0;
    In4PerOwnerRecords m_records;
};
