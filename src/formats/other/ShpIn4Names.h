#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class mPolygon;
class mProj;

// The names of the IN4 files one conversion writes, one per record: the record's KOATUU
// code without its blanks, its cadastral zone without outer blanks and the first three and
// the last four characters of its parcel number (the two overlap when the number is
// shorter than seven).
// A name never leaves the folder, is never hidden, and a run never overwrites a file it
// wrote itself.
class ShpIn4Names {
public:
    // shapeStem: the shapefile's name without its folder and ".shp", which names the files
    // of records that give no stem.
    explicit ShpIn4Names(QString shapeStem) : m_shapeStem(std::move(shapeStem)) {}

    // The name stem of the record's project; "/" and "\" become "_".
    static QString stemOf(const mProj& project, const mPolygon& parcel);

    // The stem for record number record: stem itself, or, when the run has already
    // taken that stem, stem + "_" + record. An empty stem, or one that would hide the file
    // (a leading "."), gives the shapefile's stem + "_" + record instead. A stem taken
    // stays the run's, whether its file is written or not.
    QString take(const QString& stem, int record);
    // The file of the stem take gave last could not be written: it is listed neither in
    // renamed() nor in byRecordNumber().
    void notWritten();
    // "stem → stem_n" for every stem that take had to change, in record order.
    const QStringList& renamed() const { return m_renamed; }
    // The names given to records without a stem of their own, in record order.
    const QStringList& byRecordNumber() const { return m_byRecordNumber; }

private:
    QString m_shapeStem;
    QSet<QString> m_taken;
    QStringList m_renamed;
    QStringList m_byRecordNumber;
    bool m_lastRenamed = false;
    bool m_lastByRecordNumber = false;
};
