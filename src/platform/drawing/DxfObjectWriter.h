#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

#include "platform/drawing/DxfKept.h"

class DxfHandles;
class DxfSink;

// The handles of the objects the writer makes itself, by DxfOwn::Object.
using DxfOwnHandles = std::array<quint64, DxfOwn::Count>;

// The OBJECTS section. A drawing read from a file writes the file's objects back as they were
// read: dictionaries, layouts, groups, image definitions, extension dictionaries and whatever
// else, each with its handle; an object whose owner is no longer written (the extension
// dictionary of an erased entity) goes with it, and so does a dictionary's entry for it. A
// drawing of the program's own gets a root dictionary, a dictionary of groups and the model
// and paper layouts.
class DxfObjectWriter {
public:
    explicit DxfObjectWriter(const DxfKept& kept) : m_kept(kept) {}

    // After everything else has its handle: the objects' handles, and the layouts' in `own`.
    void plan(DxfHandles& handles, DxfOwnHandles& own);
    void write(DxfSink& sink, const DxfOwnHandles& own) const;

private:
    static QString ownerOf(const DxfRecord& object);
    void writeKept(DxfSink& sink, const DxfRecord& object) const;
    void writeOwn(DxfSink& sink, const DxfOwnHandles& own) const;
    void layout(DxfSink& sink, const DxfOwnHandles& own, DxfOwn::Object layout, const char* name,
                DxfOwn::Object record, int order) const;

    const DxfKept& m_kept;
    const DxfHandles* m_handles = nullptr;
    std::vector<const DxfRecord*> m_written;
};
