#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

#include "platform/drawing/DxfKept.h"
#include "platform/drawing/DxfText.h"
#include "platform/drawing/DxfTokenizer.h"

class CadDocument;

// A run of groups of the file: a section, or one record (from its code-0 group on).
struct DxfSpan {
    const DxfRawTag* first = nullptr;
    const DxfRawTag* last = nullptr;  // one past the end

    size_t size() const { return size_t(last - first); }
    bool empty() const { return first == last; }
    const DxfRawTag& operator[](size_t i) const { return first[i]; }
    const DxfRawTag* begin() const { return first; }
    const DxfRawTag* end() const { return last; }
    // The records of the run, each from a code-0 group to the next.
    std::vector<DxfSpan> records() const;
    // The value of the first group of that code, or an empty view.
    QByteArrayView valueOf(int code) const;
};

// A fault in the file, at the line of its group.
struct DxfReadFault : std::runtime_error {
    DxfReadFault(int line, const QString& what);
    int line;
    QString what;
};

// What the readers of the sections share: the document being filled, the codec of the file
// and whether it predates subclass markers (R12).
struct DxfReadContext {
    CadDocument& document;
    DxfTextCodec codec;
    bool legacy = false;

    QString text(const DxfRawTag& tag) const { return codec.decode(tag.value); }
    double real(const DxfRawTag& tag) const;
    int integer(const DxfRawTag& tag) const;
    // The groups of a record as the engine keeps them: without its type, handle and owner,
    // its application groups (reactors, extension dictionary) apart.
    DxfRecord keep(const DxfSpan& record) const;
    // An object of the OBJECTS section: every group after its type and handle, its owner and
    // application groups among them, in file order.
    DxfRecord keepObject(const DxfSpan& record) const;
};

namespace DxfCodes {

// Group codes whose values are handles of other objects, which the writer translates.
inline bool isPointer(int code)
{
    return (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481 || code == 1005;
}

}  // namespace DxfCodes
