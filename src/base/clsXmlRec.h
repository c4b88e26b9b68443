#pragma once

#include "base/BaseRecord.h"

class mProj;

// A record of a state XML exchange file: read whole by the XML reader into a project of
// its own (never one of the open projects), from whose fields the record takes its
// texts and parcel outlines; the project is let go once it is read.
class clsXmlRec : public BaseRecord {
public:
    // Reads the file; false when the XML reader refuses it.
    bool read(const QString& path);

    QString NameObject() const override { return QStringLiteral("xml"); }
    QString FieldList() const override { return m_fieldList; }
    SearchFields searchFields() const override;

    // The four texts are read with the file; true once they are there.
    bool ReadInfo() const { return m_infoRead; }
    QString OwnerText;
    QString AddressText;
    QString FirmText;
    QString ExecutorText;

private:
    void takeOutlines(const mProj& project);
    void takeTexts(const mProj& project);
    void makeFieldList(const mProj& project);

    QString m_fieldList;
    QString m_cadastralNumber;  // with its colons
    bool m_infoRead = false;
};
