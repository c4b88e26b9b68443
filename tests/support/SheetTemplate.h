#pragma once

#include <QString>

class CadDocument;

// A state act sheet template as the user keeps it: an A4 portrait sheet in millimetres,
// recognised by its layer "Формат А4(В)", with its frame and a heading on "Текст", written
// by the engine as a DXF file at the path.
void saveA4PortraitTemplate(const QString& path);
// The same template drawn into an open drawing (nanoCAD attaches to a drawing of its own).
void drawA4PortraitTemplate(CadDocument& sheet);
