#pragma once

#include <QString>
#include <vector>

#include "platform/drawing/DxfKept.h"

class CadDocument;

// An entry of one of the document's named tables (layers, linetypes, text styles).
class CadTableRecord {
public:
    CadTableRecord(CadDocument& document, const QString& name);
    virtual ~CadTableRecord() = default;
    CadTableRecord(const CadTableRecord&) = delete;
    CadTableRecord& operator=(const CadTableRecord&) = delete;

    QString Name() const { return m_name; }
    CadDocument& document() const { return *m_document; }

    // From a file: the entry's handle there, the groups the engine does not model (extended
    // data included), written back after the modelled ones, and its application groups
    // (reactors, extension dictionary).
    QString sourceHandle;
    std::vector<DxfTag> keptTags;
    std::vector<DxfTag> keptGroups;

protected:
    void changed();

private:
    CadDocument* m_document;
    QString m_name;
};
