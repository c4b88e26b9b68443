#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "formats/in4/LoadingIn4.h"

class mProj;

// The IN4 reader as the program runs it: the options read from the settings at the start
// of each load, the project that was read made current, and a failure told to the user
// ("Ошибка открытия файла: " with the file, the index of the line reached and the reason).
// A load that read the file but could not place some of its records says which lines they
// were; a text from the network base hands them to the base instead (BaseText). While a
// load runs flagIn4Loading is set; lineNumIn4 then holds the line it stopped at.
class In4Opening {
public:
    explicit In4Opening(LoadingIn4& reader) : m_reader(reader) {}

    // A new project that is then current (the caller lists it). Null on failure, and no
    // project is current then.
    std::shared_ptr<mProj> OpenIn4(const QString& fileName);

    // Into the current project. False on failure: the project is then exactly as before
    // and still current. With no current project nothing is read.
    bool OpenIn4Add(const QString& fileName);

    // What a text from the network base gave: its project, and the lines naming the records
    // it could not place (unplacedLines), which the base reports with its own warnings
    // rather than in a message of their own.
    struct BaseText {
        std::shared_ptr<mProj> project;
        QStringList unplaced;
    };

    // Text from the network base, read while the program is marked busy. When a parcel of
    // it has the centre of a parcel of an open project, that project takes its base number
    // and is marked as from the base, and the text's project is dropped; otherwise the
    // project joins the open projects and becomes current with the views refreshed. The
    // plan is zoomed to all either way. No project on failure ("Ошибка открытия файла") and
    // when the text matched an open project; the previous project then stays current.
    BaseText addData(const QString& text);

    // "строка - 4: код NM не относится к разделу BL" for each record, the first few listed
    // and the rest counted.
    static QStringList unplacedLines(const QList<LoadingIn4::Unplaced>& unplaced);

    // True while the base's text is read.
    bool Busy() const { return m_reader.Busy(); }

private:
    template <class Read>
    LoadingIn4::Outcome load(Read read);
    void tellOutcome(const QString& fileName, const LoadingIn4::Outcome& outcome) const;
    void tellFailure(const QString& fileName, const QString& reason) const;
    void tellUnplaced(const QString& fileName, const QList<LoadingIn4::Unplaced>& unplaced) const;

    LoadingIn4& m_reader;
};
