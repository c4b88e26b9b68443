#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "formats/xml/XmlReadOptions.h"
#include "model/KeyedList.h"
#include "platform/xml/XmlDoc.h"

class mProj;
class XmlReadContext;

// The XML exchange-file reader: turns a state XML exchange file into a project. One
// instance, held by the holder of the readers and writers (mIOfile).
//
// The reading cores are callable without a window: they take what they need of the
// settings as XmlReadOptions, read once by the caller, and return an Outcome; the
// commands around them show it, make the new project current, list it and refresh the
// views.
class LoadingXML {
public:
    // The error stops the read (nothing is opened); the warnings name what could not be
    // read in a file that opened, each with the file's name.
    struct Outcome {
        QString error;
        QStringList warnings;
        bool ok() const { return error.isEmpty(); }
    };

    LoadingXML();
    ~LoadingXML();
    LoadingXML(const LoadingXML&) = delete;
    LoadingXML& operator=(const LoadingXML&) = delete;

    // Reads the file into a new project, made with the options' context. Null on failure.
    std::shared_ptr<mProj> OpenXml(const QString& fileName, const XmlReadOptions& options, Outcome* outcome = nullptr);

    // Reads the file into the project, which must be new and empty; sets its xmlLoad. A
    // file that is missing, unreadable or not well-formed leaves the project untouched
    // and gives the error "Ошибка открытия файла: " with the file and reason.
    Outcome LoadXml(const std::shared_ptr<mProj>& project, const QString& putKFile, const XmlReadOptions& options);

    // The polylines of the last file read, by ULID; kept until the next read.
    const KeyedList<XmlElem>& colPolylines() const { return m_colPolylines; }

private:
    void readProject(XmlReadContext& ctx) const;
    void makeDocumentAndParcel(XmlReadContext& ctx) const;
    void leaveOutFurtherParcels(XmlReadContext& ctx, const std::vector<XmlElem>& parcelInfos) const;
    void computeMissingLandUseAreas(XmlReadContext& ctx) const;

    KeyedList<XmlElem> m_colPolylines;
};
