/*
 * Splits the tag stream into records and turns raw groups into values. real and integer throw
 * DxfReadFault at the group's line when the text is not a number. keep and keepObject copy a
 * record's groups into a DxfRecord, decoding each through the file's codec.
 */
#include "platform/drawing/DxfReadContext.h"

#include <cmath>

std::vector<DxfSpan> DxfSpan::records() const
{
    std::vector<DxfSpan> out;
    for (const DxfRawTag* tag = first; tag != last; ++tag) {
        // A new record starts at each code-0 group, and groups before the first one form a record
        // of their own. Groups [0 LINE, 8, 10, 0 CIRCLE, 40] give spans of three and two.
        if (tag->code == 0 || out.empty()) out.push_back({tag, tag});
        out.back().last = tag + 1;
    }
    return out;
}

QByteArrayView DxfSpan::valueOf(int code) const
{
    for (const DxfRawTag& tag : *this)
        if (tag.code == code) return tag.value;
    return {};
}

DxfReadFault::DxfReadFault(int line, const QString& what)
    : std::runtime_error(what.toStdString())
    , line(line)
    , what(what)
{
}

double DxfReadContext::real(const DxfRawTag& tag) const
{
    const std::optional<double> value = DxfTokenizer::real(tag);
    // The reported line is the group's line plus one.
    if (!value) throw DxfReadFault(tag.line + 1, QStringLiteral("ожидалось число (код %1)").arg(tag.code));
    return *value;
}

int DxfReadContext::integer(const DxfRawTag& tag) const
{
    std::optional<int> value = DxfTokenizer::integer(tag);
    if (!value) {
        // Some writers put reals where integers belong.
        const std::optional<double> number = DxfTokenizer::real(tag);
        // A real within int range is truncated toward zero: "3.7" gives 3 and "-2.0" gives -2.
        // Anything else throws.
        if (number && std::abs(*number) < 2147483647.0) value = int(*number);
    }
    if (!value) throw DxfReadFault(tag.line + 1, QStringLiteral("ожидалось целое число (код %1)").arg(tag.code));
    return *value;
}

// The owner (330) stands before the first subclass marker; later 330 groups are pointers.
DxfRecord DxfReadContext::keep(const DxfSpan& record) const
{
    DxfRecord kept;
    kept.type = text(record[0]);
    bool inGroup = false;
    bool marked = false;
    for (size_t i = 1; i < record.size(); ++i) {
        const DxfRawTag& tag = record[i];
        // Everything from a 102 "{" to its closing 102, both included, goes to groups wherever it
        // stands in the record.
        if (tag.code == 102 || inGroup) {
            if (tag.code == 102) inGroup = tag.value.startsWith("{");
            kept.groups.push_back({tag.code, text(tag)});
            continue;
        }
        marked = marked || tag.code == 100;
        // Only a 330 before the first marker is dropped; later ones stay in tags as pointers.
        if (tag.code == 330 && !marked) continue;
        // A DIMSTYLE's handle comes in group 105; where a record has several handle groups, the
        // last one read is kept.
        if (tag.code == 5 || (tag.code == 105 && kept.type == QLatin1String("DIMSTYLE")))
            kept.sourceHandle = text(tag);
        else
            kept.tags.push_back({tag.code, text(tag)});
    }
    return kept;
}

DxfRecord DxfReadContext::keepObject(const DxfSpan& record) const
{
    DxfRecord kept;
    kept.type = text(record[0]);
    for (size_t i = 1; i < record.size(); ++i) {
        // Only the first 5 group becomes the handle; any later one stays in tags.
        if (record[i].code == 5 && kept.sourceHandle.isEmpty()) kept.sourceHandle = text(record[i]);
        else kept.tags.push_back({record[i].code, text(record[i])});
    }
    return kept;
}
