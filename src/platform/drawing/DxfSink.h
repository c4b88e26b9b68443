#pragma once

#include <QString>
#include <vector>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/DxfKept.h"

class DL_WriterA;
class DxfHandles;

// Writes groups through dxflib's writer: texts in Windows-1251 (see DxfText), reals in their
// shortest exact form with "." whatever the locale, handles in hexadecimal.
class DxfSink {
public:
    DxfSink(DL_WriterA& out, const DxfHandles& handles) : m_out(out), m_handles(handles) {}

    void text(int code, const QString& value);
    // A text cut to the format's limit on a character boundary.
    void textCut(int code, const QString& value, int maxBytes);
    void ascii(int code, const char* value);
    void real(int code, double value);
    void integer(int code, int value);
    void handle(int code, quint64 handle);
    // Groups code, code + 10 and code + 20.
    void point(int code, const CadPoint& p);
    // Kept groups as read, pointers translated; a pointer to an object not written is left
    // out (in extended data it becomes 0), a null pointer (0) stays.
    void kept(const std::vector<DxfTag>& tags);
    void kept(const DxfTag& tag);
    // The start of an object: type, handle (or 105 for dimension styles), the application
    // groups it was read with and its owner.
    void begin(const char* type, quint64 handle, quint64 owner, int handleCode = 5,
               const std::vector<DxfTag>& groups = {});
    void begin(const QString& type, quint64 handle, quint64 owner, int handleCode = 5,
               const std::vector<DxfTag>& groups = {});
    // Application groups (102) as read, pointers translated; a group left without a member
    // is left out whole.
    void applicationGroups(const std::vector<DxfTag>& tags);
    // Whether the group is no pointer, a null one, or one to an object that is written; and
    // whether every group of the list is.
    bool holds(const DxfTag& tag) const;
    bool pointersHold(const std::vector<DxfTag>& tags) const;
    void section(const char* name);
    void endSection() { ascii(0, "ENDSEC"); }
    // A header variable and its first group.
    void variable(const char* name) { ascii(9, name); }

private:
    DL_WriterA& m_out;
    const DxfHandles& m_handles;
};
