#pragma once

#include "platform/drawing/CadTableRecord.h"

// A linetype. One added by name draws continuous; one read from a file keeps its pattern.
class CadLinetype : public CadTableRecord {
public:
    using CadTableRecord::CadTableRecord;

    QString Description() const { return m_description; }
    void setDescription(const QString& text);

    // The pattern groups (72 onwards) as read; empty for a continuous line.
    std::vector<DxfTag> patternTags;
    int flags = 0;

private:
    QString m_description;
};
