/*
 * Compares two paths with std::filesystem::equivalent; any error, a missing path among them, goes
 * into the error code and gives false.
 */
#include "platform/io/SameFile.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace SameFile {

bool leadToOneFile(const QString& one, const QString& other)
{
    std::error_code unreadable;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(one).toStdString()),
                                       std::filesystem::path(QFile::encodeName(other).toStdString()), unreadable);
}

}  // namespace SameFile
