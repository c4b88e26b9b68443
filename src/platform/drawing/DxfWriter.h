#pragma once

#include <QString>

class CadDocument;

// Writes a drawing as DXF R2000 in Windows-1251 (ANSI_1251). The file is written beside its
// place under a temporary name and put in place only when complete, so a failed save never
// leaves a broken drawing where a good one was.
namespace DxfWriter {

// Empty on success, else what went wrong with the file's name.
QString write(const CadDocument& document, const QString& path);

}  // namespace DxfWriter
