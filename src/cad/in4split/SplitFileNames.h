#pragma once

#include <QDir>
#include <QHash>
#include <QString>

class mPolygon;
class mProj;

// The names of the files a split writes into one folder: each after its parcel (the
// cadastral number, else the address, else the owner), never over a file already there.
class SplitFileNames {
public:
    explicit SplitFileNames(const QString& folder);

    // The name without its extension, by the first rule that applies:
    // - the quarter's KOATUU code, zone and quarter number and the last four characters of
    //   the parcel's seven-character number, joined (all trimmed, none empty);
    // - the street, " діл_" and the building (both trimmed, neither empty);
    // - the owner's trimmed name.
    // The address and the owner's name have "." and "/" made "_" and double quotes removed.
    // Whatever the rule, a character that cannot stand in a file name, or would lead out of
    // the folder ("\", ":", "*", "?", "<", ">", "|", control characters), becomes "_".
    // Empty when no rule gives a name.
    static QString baseName(const mProj& project, const mPolygon& parcel, const QString& ownerName);

    // The full path of name.in4 in the folder; when that file (or a link) exists, of the
    // first of name_1.in4, name_2.in4 … that does not. Suffixes already handed out for a
    // name are not tried again, so many files of one name cost no more than one each. A
    // name too long for the file system (a long owner's name) is cut, whole characters
    // only, so that it fits with its ending.
    QString freePath(const QString& name);

    QString folder() const { return m_folder.path(); }

private:
    QString fitted(const QString& name, const QString& ending) const;
    bool isTaken(const QString& fileName) const;

    QDir m_folder;
    int m_nameBytes;
    QHash<QString, int> m_lastSuffix;
};
