#pragma once

#include <QString>

class ContourObject;

// Area labels of a sheet, in hectares with the format okrSquare and the user's decimal
// separator, centred on the middle of the contour's extents on the sheet (not its centroid)
// and lowered by half a text height; height HeightSquare, style "Печатный", left current
// with the layer. None has a handler: a failure goes to the caller.
namespace mdlAcadFunction {

// The area of koorX/koorY, every entry of the lists, on the layer of that name.
void DrawPlosad(const QString& layerName);
// The area of the object's own contour (an inner contour or a land use), its points taken
// from the current project's pool and rounded to okrCoord. A key the pool does not hold is
// refused (std::out_of_range).
void DrawPlosadObj(const ContourObject& object, const QString& layerName);
// A land use: a circle of radius 2.2 heights round the middle of koorX/koorY's extents, the
// label above its centre and the area text below, each narrowed to at most 4 heights.
void DrawPlosadKrug(const QString& label, const QString& areaText, const QString& layerName);
// DrawPlosad and DrawPlosadObj on nanoDoc, always on "Промеры".
void DrawPlosadNano();
void DrawPlosadObjNano(const ContourObject& object);

}  // namespace mdlAcadFunction
