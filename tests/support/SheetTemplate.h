#pragma once

#include <QString>

// A state act sheet template as the user keeps it: an A4 portrait sheet in millimetres,
// recognised by its layer "Формат А4(В)", with its frame and a heading on "Текст", written
// by the engine as a DXF file at the path.
void saveA4PortraitTemplate(const QString& path);
