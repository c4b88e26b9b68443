#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/drawing/DxfReadContext.h"

class CadEntity;
struct XDataItem;

// Reads entity records: LINE, CIRCLE, TEXT, LWPOLYLINE and HATCH into the engine's entities,
// every other type (and a modelled type with groups the engine does not know) into an
// entity that keeps its groups.
class DxfEntityReader {
public:
    explicit DxfEntityReader(const DxfReadContext& context) : m_context(context) {}

    // Model-space entities into the document, paper-space ones into what it keeps.
    void readEntities(const DxfSpan& section) const;
    // The entities of a block definition, kept as they are.
    std::vector<DxfRecord> keepEntities(const std::vector<DxfSpan>& records) const;

    // The parts of an entity record.
    struct Parts {
        QString type;
        QString handle;
        QString layer = QStringLiteral("0");
        QString linetype;
        int color = 256;
        int lineweight = -1;
        bool paperSpace = false;
        std::vector<DxfTag> keptCommon;
        std::vector<DxfTag> groups;  // 102: reactors, extension dictionary
        std::vector<const DxfRawTag*> body;
        std::vector<XDataItem> xdata;
    };
    Parts split(const DxfSpan& record) const;

private:
    void readOne(const DxfSpan& record, std::vector<DxfSpan> followers) const;
    std::shared_ptr<CadEntity> modelled(const Parts& parts) const;
    std::shared_ptr<CadEntity> foreign(const Parts& parts, std::vector<DxfSpan> followers) const;
    void finish(CadEntity& entity, const Parts& parts) const;
    DxfRecord keepWhole(const DxfSpan& record) const;
    std::vector<DxfTag> bodyTags(const Parts& parts) const;

    const DxfReadContext& m_context;
};
