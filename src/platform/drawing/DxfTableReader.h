#pragma once

#include <QHash>
#include <QString>

#include "platform/drawing/CadView.h"
#include "platform/drawing/DxfReadContext.h"

// Reads the TABLES section: layers, linetypes, text styles and registered applications into
// the document; viewports, views, UCSs and dimension styles into what it keeps (not from R12
// files, whose entries lack what a later format needs). Block records are handed to the
// reader of the blocks.
class DxfTableReader {
public:
    explicit DxfTableReader(const DxfReadContext& context) : m_context(context) {}

    void read(const DxfSpan& section);

    QHash<QString, DxfRecord> blockRecords;  // by name, compared without regard to case
    std::optional<CadView> activeView;

private:
    void readLayer(const DxfRecord& record) const;
    void readLinetype(const DxfRecord& record) const;
    void readStyle(const DxfRecord& record) const;
    void readViewport(const DxfRecord& record);
    void noteTableHandle(const DxfSpan& head) const;

    const DxfReadContext& m_context;
};
