/*
 * Formats groups for a dxflib ASCII writer, one call per group: texts through DxfText's
 * Windows-1251 encoding, reals in shortest round-trip form, and handles as uppercase hexadecimal.
 * Groups read from the file and kept go back out through kept and applicationGroups. These ask the
 * handle table for each pointer, write the translated handle, and drop pointers whose target is
 * not written. begin writes the type, handle, application groups and owner that open an object.
 */
#include "platform/drawing/DxfSink.h"

#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/drawing/DxfHandles.h"
#include "platform/drawing/DxfReadContext.h"
#include "platform/drawing/DxfText.h"

void DxfSink::text(int code, const QString& value)
{
    m_out.dxfString(code, DxfText::encode(value).toStdString());
}

void DxfSink::textCut(int code, const QString& value, int maxBytes)
{
    m_out.dxfString(code, DxfText::encodeCut(value, maxBytes).toStdString());
}

void DxfSink::ascii(int code, const char* value)
{
    m_out.dxfString(code, value);
}

void DxfSink::real(int code, double value)
{
    char buffer[32];
    // NaN or infinity is written as 0.0.
    if (!std::isfinite(value)) value = 0.0;
    // Three bytes are held back for a possible ".0" and the terminating null. std::to_chars with
    // no format gives the shortest text that reads back to the same double and ignores the locale.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 3, value);
    if (error != std::errc()) end = buffer + std::snprintf(buffer, sizeof buffer, "0.0");
    // A real must not look like an integer: 3 comes out as "3" and is written "3.0", while "0.5"
    // and "1e+20" stay as they are.
    if (!std::memchr(buffer, '.', size_t(end - buffer)) && !std::memchr(buffer, 'e', size_t(end - buffer))) {
        *end++ = '.';
        *end++ = '0';
    }
    *end = '\0';
    m_out.dxfString(code, buffer);
}

void DxfSink::integer(int code, int value)
{
    m_out.dxfInt(code, value);
}

void DxfSink::handle(int code, quint64 handle)
{
    // Hexadecimal, uppercase, with no prefix: 255 becomes "FF".
    m_out.dxfString(code, QByteArray::number(handle, 16).toUpper().toStdString());
}

void DxfSink::point(int code, const CadPoint& p)
{
    // Code 10 gives groups 10, 20 and 30.
    real(code, p.x);
    real(code + 10, p.y);
    real(code + 20, p.z);
}

void DxfSink::kept(const std::vector<DxfTag>& tags)
{
    for (const DxfTag& tag : tags) kept(tag);
}

void DxfSink::kept(const DxfTag& tag)
{
    // Non-pointer groups and null pointers ("0", spaces allowed) are written back as read.
    if (!DxfCodes::isPointer(tag.code) || tag.value.trimmed() == QLatin1String("0")) {
        text(tag.code, tag.value);
        return;
    }
    // A pointer whose target is not written is dropped. The exception is extended-data handle
    // 1005, which is written as the null handle 0.
    if (const auto translated = m_handles.translate(tag.value)) handle(tag.code, *translated);
    else if (tag.code == 1005) ascii(tag.code, "0");
}

void DxfSink::begin(const char* type, quint64 handle, quint64 owner, int handleCode, const std::vector<DxfTag>& groups)
{
    // Order: type, handle, application groups, then owner 330.
    ascii(0, type);
    this->handle(handleCode, handle);
    applicationGroups(groups);
    this->handle(330, owner);
}

void DxfSink::begin(const QString& type, quint64 handle, quint64 owner, int handleCode, const std::vector<DxfTag>& groups)
{
    begin(DxfText::encode(type).constData(), handle, owner, handleCode, groups);
}

void DxfSink::applicationGroups(const std::vector<DxfTag>& tags)
{
    std::vector<DxfTag> group;
    for (const DxfTag& tag : tags) {
        // An opening 102 ("{NAME") starts a fresh group and discards anything left from an
        // unclosed one.
        if (tag.code == 102 && tag.value.startsWith(u'{')) group.clear();
        if (!holds(tag)) continue;
        group.push_back(tag);
        // A closing 102 writes the group only when more than the opening and closing tags remain.
        // For example, a reactor group whose single pointer targets an unwritten object has only 2
        // tags left and is dropped whole.
        if (tag.code == 102 && !tag.value.startsWith(u'{') && group.size() > 2) kept(group);
    }
}

bool DxfSink::holds(const DxfTag& tag) const
{
    return !DxfCodes::isPointer(tag.code) || tag.value.trimmed() == QLatin1String("0") || m_handles.translate(tag.value);
}

bool DxfSink::pointersHold(const std::vector<DxfTag>& tags) const
{
    return std::all_of(tags.begin(), tags.end(), [&](const DxfTag& tag) { return holds(tag); });
}

void DxfSink::section(const char* name)
{
    ascii(0, "SECTION");
    ascii(2, name);
}
