#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <memory>

#include "formats/in4/In4ParserSink.h"
#include "model/In4Record.h"

class LoadingIn4Progress;
class mDocument;
class mOwner;
class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;
template <class V>
class KeyedList;

// The IN4 reader: turns IN4 text into a project. One instance, held by app().ioFiles.
//
// The open operations here are the reading cores, callable without a window: the
// commands around them ask for the file, list the new project (colProjs) and refresh
// the views. A failure is reported to the user ("Ошибка открытия файла: " with the file
// and the index of the line reached) and leaves the model as it was before the call.
class LoadingIn4 : private In4ParserSink {
public:
    LoadingIn4();
    ~LoadingIn4() override;
    LoadingIn4(const LoadingIn4&) = delete;
    LoadingIn4& operator=(const LoadingIn4&) = delete;

    // True while addData runs: the base service hands over no further text meanwhile.
    bool Busy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

    // The main window's progress bar; none for headless callers.
    void setProgress(LoadingIn4Progress* progress) { m_progress = progress; }

    // Reads an IN4 file into a new project, which is then current (the caller lists it).
    // With the land-use kinds tested and the XML template loaded. Null on failure, and
    // no project is current then.
    std::shared_ptr<mProj> OpenIn4(const QString& fileName);

    // Reads an IN4 file into the current project. False on failure: the project is then
    // exactly as before and still current. With no current project nothing is read.
    bool OpenIn4Add(const QString& fileName);

    // IN4 text from the network base (lines end in CR LF), as a new project named
    // "Данные_Базы.in4" that is then current; matching it against the open projects is
    // the caller's. Null on failure, and the previous project is current again.
    std::shared_ptr<mProj> addData(const QString& text);

private:
    // Reads the lines into the project, made current meanwhile.
    void ParseIn4Lines(const std::shared_ptr<mProj>& project, const QList<QStringView>& lines);
    void resetCurrent();
    void reportFailure(const QString& fileName) const;

    // In4ParserSink
    void sectionOpened(In4Section section) override;
    void fieldLine(In4Section section, const In4Line& line) override;
    void pointLine(In4Section section, const In4Line::Point& point) override;
    void linesEnded() override;

    void beginParcelRecord();
    void beginLandUse();
    void finishParcelRecord();
    void mergeDuplicateParcel();
    void rememberFirst(const QPair<QString, double>& numberAndArea, const QString& parcelKey);
    void moveRecordLandUsesTo(mPolygon& survivor);
    void SplitCoOwners(KeyedList<QString>& ownerList);

    void ReadSemBL(QStringView key, const In4Record::PartList& parts);
    void ReadSemSR(QStringView key, const In4Record::PartList& parts);
    void ReadSemCL(QStringView key, const In4Record::PartList& parts);
    void ReadSemNB(QStringView key, const In4Record::PartList& parts);
    static QString JoinList(const In4Record::PartList& parts);

    bool m_busy = false;
    LoadingIn4Progress* m_progress = nullptr;

    std::shared_ptr<mDocument> curDocument;
    std::shared_ptr<mPolygon> curPolygon;
    std::shared_ptr<mOwner> curOwner;
    std::shared_ptr<mUgodie> curUgodie;
    std::shared_ptr<mSmejnik> curSmejnik;

    // The land uses made since the current parcel record began.
    QList<std::shared_ptr<mUgodie>> m_recordLandUses;
    // Parcels a later record may merge into, by number and area: the first of each.
    QHash<QPair<QString, double>, QString> m_parcelsByNumberAndArea;
    bool m_parcelIndexBuilt = false;
};
