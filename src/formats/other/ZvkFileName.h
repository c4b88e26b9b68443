#pragma once

#include <QString>

// The naming convention of coordinate-catalogue files: "m" massive (tract) "d" parcel
// "u" land use, as in m12d5.zvk and m12d5u1 (001.01).zvk. The loader reads the kind and
// numbers of a new object from the name; the folder export builds the names.
namespace ZvkFileName {

struct Parts {
    QString massive;
    QString parcel;
    QString landUse;
};

// The parts of a file name without folder, extension included. The first "m", "d", "u"
// and "." are found in either case; the parts are cut from the name as it stands (case
// kept, no trimming). A part whose letters are missing or in another order stays empty;
// the parse never fails.
Parts ParseZvkName(const QString& fileName);

// "m" + massive + "d" + parcel, or "d" + parcel without a massive, then "u" + land use when
// there is one; each part trimmed first. The caller appends ".zvk".
QString MakeZvkName(const QString& massive, const QString& parcel, const QString& landUse);

// The name a parcel read from a catalogue carries and its land uses link by: "m" + massive
// + "d" + parcel, or "d" + parcel without a massive (the parts as parsed, not trimmed).
QString sourceName(const QString& massive, const QString& parcel);

// The name with every character a file name cannot hold ("\", "/", ":", "*", "?", '"',
// "<", ">", "|" and control characters) replaced by "_", so parcel data can never lead a
// file out of its folder.
QString safeFileName(const QString& name);

}  // namespace ZvkFileName
