#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "formats/xml/XmlReadOptions.h"
#include "model/KeyedList.h"
#include "platform/xml/XmlDoc.h"

class mDocument;
class mPoint;
class mPolygon;
class mProj;

// What every reading step of one XML exchange file shares: the project being filled
// (new), the options of the load, its document and parcel once made, the polyline index
// of the file and the problems found on the way. The steps fill the project from
// XPath queries on its XML document and hand the elements they read to the objects
// that own them.
class XmlReadContext {
public:
    XmlReadContext(std::shared_ptr<mProj> project, QString fileName, const XmlReadOptions& options,
                   KeyedList<XmlElem>& colPolylines);
    XmlReadContext(const XmlReadContext&) = delete;
    XmlReadContext& operator=(const XmlReadContext&) = delete;

    mProj& project() const { return *m_project; }
    const std::shared_ptr<mProj>& projectPtr() const { return m_project; }
    XmlDoc& doc() const;
    // The document element of the file, the context of the quarter-level queries.
    XmlElem root() const;
    const QString& fileName() const { return m_fileName; }
    const XmlReadOptions& options() const { return m_options; }

    // The one document and the one parcel the reader makes for the file's first
    // ParcelInfo; null until the frame has made them.
    std::shared_ptr<mDocument> document;
    std::shared_ptr<mPolygon> polygon;
    // The parcel's ParcelInfo element; attached until the end of the read.
    XmlElem parcelInfo() const;

    // Every "PL" of the file under the text of its "ULID"; the first of a repeated
    // ULID stays.
    KeyedList<XmlElem>& colPolylines;
    // The parcel's outer boundary has other than exactly one line: inner contours of
    // the parcel and of its land uses are then assembled from their lines.
    bool flagSegments = false;

    // The pool point read from the "Point" whose UIDP is the given text; null when the
    // file has none.
    std::shared_ptr<mPoint> pointByUidp(const QString& uidp) const;

    // Shared query steps. Paths follow XmlOps: "//" on an attached element searches the
    // whole document, on a detached one only its own tree.
    // Copies the text of the element the path finds into field; false, field unchanged,
    // when there is none.
    static bool copyText(XmlElem context, const QString& path, QString& field);
    // "Last First Middle" from the three name elements below the path, trimmed; a
    // missing part counts as empty.
    static QString fullName(XmlElem context, const QString& path);
    // A new empty element appended to parent, marked as a placeholder (XmlDoc); nothing
    // (no element) without a parent.
    XmlElem create(XmlElem parent, const QString& name) const;

    // A number of the file, read as clsTextUtil::LeadingNumber reads it.
    static double number(const QString& text);

    // Problems that did not stop the read (a contour naming a missing point, ...),
    // each a complete message naming the file.
    const QStringList& messages() const { return m_messages; }
    void report(const QString& message);

private:
    std::shared_ptr<mProj> m_project;
    QString m_fileName;
    XmlReadOptions m_options;
    QStringList m_messages;
};
