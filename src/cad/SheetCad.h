#pragma once

#include <QString>
#include <optional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "cad/CadPrimitives.h"
#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

class CadDocument;
class CadLayer;
class CadText;

// What the sheet routines share. Each of them comes in two forms that differ in how they
// reach the CAD: the late-bound form through acadDoc and acadUtil, keeping acadEnt, and the
// typed nanoCAD form through nanoDoc and its own utility, keeping nanoEnt.
namespace SheetCad {

enum class Form { LateBound, Nano };

// π and a quarter turn as the sheet's placement rules take them.
constexpr double Pi = 3.14159265358979;
constexpr double QuarterTurn = 1.570796326794895;
// The style every plan label is written in.
inline const QString PrintStyle = QStringLiteral("Печатный");
// A template's text fields stand on "Шаблон" until they are filled, then on "Текст".
inline const QString TextLayer = QStringLiteral("Текст");
inline const QString TemplateLayer = QStringLiteral("Шаблон");

double toRadians(double degrees);
double toDegrees(double radians);
// C++ doubles do not trap, but a division by zero is a failure of the drawing step that
// makes it (a scale answer without a number, a sheet field never placed): refused here.
double divide(double dividend, double divisor);

CadPrimitives::Target target(Form form);
CadDocument& document(Form form);
// The form's current entity (acadEnt, nanoEnt) as the text it must be; refused otherwise.
std::shared_ptr<CadText> currentText(Form form);
// The polar point of the form's utility.
CadPoint polarPoint(Form form, const CadPoint& point, double angle, double distance);
// The layer of that name (an existing one is taken), made the active layer.
CadRef<CadLayer> activateLayer(Form form, const QString& name);
void activateLayer(Form form, const CadRef<CadLayer>& layer);
// "Печатный" taken and made the active text style.
void activatePrintStyle(Form form);

// The direction of `to` seen from `from`, degrees from 0 up to 360: the geometry class's
// angle at `from` from a point 10 units along +X to `to`.
double directionDegrees(const CadPoint& from, const CadPoint& to);
// The row of a sector table whose ascending bounds close each row below and open it above;
// nothing outside the first and last bound.
std::optional<int> sector(double degrees, std::span<const double> bounds);

// Entry k (from 1) of a contour list; a vertex the list does not hold is refused.
double vertex(const std::vector<double>& list, int k);
// Entry k (from 1) of any of the sheet's lists; one the list does not hold is refused.
template <typename List>
const auto& entry(const List& list, int k)
{
    if (k < 1) throw std::out_of_range("Нет элемента списка");
    return list.at(size_t(k - 1));
}
// Vertex k of koorX/koorY through the sheet transform, into x and y of the buffer.
void toSheet(CadPoint& buffer, int k);

}  // namespace SheetCad
