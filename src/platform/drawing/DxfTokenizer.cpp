/*
 * Splits DXF bytes into code/value tags without copying, as views into the caller's array. Lines
 * are taken two at a time, code line then value line, and each tag keeps the 1-based line of its
 * code for messages. The first bad code, a binary file or a missing EOF yields a message instead
 * of a complete list. number gives strict integer and real parsing of raw tag values.
 */
#include "platform/drawing/DxfTokenizer.h"

#include <charconv>
#include <cstring>

namespace DxfTokenizer {

namespace {

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
    return text.sliced(begin, end - begin);
}

// The lines of the file without their line ends.
std::vector<QByteArrayView> lines(const QByteArray& bytes)
{
    std::vector<QByteArrayView> out;
    out.reserve(size_t(bytes.size() / 8));
    const char* data = bytes.constData();
    // A UTF-8 byte order mark is skipped.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        const void* found = std::memchr(data + start, '\n', size_t(bytes.size() - start));
        const qsizetype end = found ? static_cast<const char*>(found) - data : bytes.size();
        qsizetype stop = end;
        // Both LF and CRLF ends are accepted; a final newline yields no empty last line.
        if (stop > start && data[stop - 1] == '\r') --stop;
        out.emplace_back(data + start, stop - start);
        start = end + 1;
    }
    return out;
}

QString lineError(int line, const char* what)
{
    return QStringLiteral("строка %1: %2").arg(line).arg(QString::fromUtf8(what));
}

}  // namespace

template <typename Number>
std::optional<Number> number(const DxfRawTag& tag)
{
    const QByteArrayView text = trimmed(tag.value);
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars rejects a leading '+', so it is skipped here. "+12" reads as 12, while "12a", ""
    // and "+" read as nothing.
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end) return std::nullopt;
    return value;
}

std::optional<int> integer(const DxfRawTag& tag)
{
    return number<int>(tag);
}

std::optional<double> real(const DxfRawTag& tag)
{
    return number<double>(tag);
}

Result split(const QByteArray& bytes)
{
    Result result;
    if (bytes.startsWith("AutoCAD Binary DXF")) {
        result.error = QStringLiteral("двоичный DXF не поддерживается, сохраните чертеж как текстовый DXF");
        return result;
    }
    const std::vector<QByteArrayView> all = lines(bytes);
    result.tags.reserve(all.size() / 2);
    // Lines are taken in pairs; an odd last line is ignored, and the EOF check below then decides.
    for (size_t i = 0; i + 1 < all.size(); i += 2) {
        DxfRawTag tag{0, int(i) + 1, all[i + 1]};
        const std::optional<int> code = integer({0, 0, all[i]});
        // A code outside 0..1071 stops reading, with the code's line in the message.
        if (!code || *code < 0 || *code > 1071) {
            result.error = lineError(int(i) + 1, "ожидался код группы");
            return result;
        }
        tag.code = *code;
        // Only codes 0 and 9 are trimmed; other values keep their spaces, which may belong to a
        // text.
        if (tag.code == 0 || tag.code == 9) tag.value = trimmed(tag.value);
        result.tags.push_back(tag);
    }
    // The last tag must be 0/EOF; otherwise the file is reported as cut off, at its last line.
    if (result.tags.empty() || !result.tags.back().is(0, "EOF"))
        result.error = lineError(int(all.size()), "файл оборван: нет конца файла (EOF)");
    return result;
}

}  // namespace DxfTokenizer
