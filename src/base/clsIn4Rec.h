#pragma once

#include "base/BaseRecord.h"
#include "base/In4Content.h"

// A record of an IN4 file: its fields, read with the IN4 line parser, and the outlines
// of its parcel records (the points of each "SR" section).
class clsIn4Rec : public BaseRecord {
public:
    // Reads the file; false when it cannot be read or a point line is broken.
    bool read(const QString& path);

    QString NameObject() const override { return QStringLiteral("in4"); }
    QString FieldList() const override { return m_content.FieldList(); }
    SearchFields searchFields() const override;

    const In4Content& Content() const { return m_content; }
    // "NM" asked without join gives the first owner's name; "AD" and "TD" with join give
    // the address and the technical documentation whole.
    QString FieldValue(const QString& code, bool join) const { return m_content.FieldValue(code, join); }

private:
    friend class In4RecordSink;
    In4Content m_content;
};
