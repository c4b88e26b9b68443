#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

// A group as it stands in the file: its code, the line of its code (from 1) and its value's
// bytes (the trailing CR removed).
struct DxfRawTag {
    int code = 0;
    int line = 0;
    QByteArrayView value;

    bool is(int c, const char* text) const { return code == c && value == text; }
};

// Splits an ASCII DXF file into its groups. The bytes must outlive the groups.
namespace DxfTokenizer {

struct Result {
    std::vector<DxfRawTag> tags;
    QString error;  // empty when the file splits cleanly
};

Result split(const QByteArray& bytes);

// The value as a number; nothing when it is not one.
std::optional<double> real(const DxfRawTag& tag);
std::optional<int> integer(const DxfRawTag& tag);

}  // namespace DxfTokenizer
