#pragma once

// The land uses and restrictions of the act's parcel (gaPolygon) on its plan, each from
// its own vertices (rounded to okrCoord) at the plan's scale and place. While one is drawn
// its contour stands in koorX/koorY/koorCount and koorUgX/koorUgY; afterwards those hold the
// parcel's own boundary again (koorUchX/koorUchY), also when there is no parcel.
namespace mdlGAkt {

// By member names: a land use ("Угодье") on "Контур угодий" with its identifier and code
// ("7/001.01") over its stored area in a circle on "Площадь угодий"; a restriction
// ("Ограничение") on "Контур ограничений", hatched on "Штриховка ограничений" while
// flagShtrihObmeg is on, its area computed on "Площадь ограничений". Sides that lie on the
// parcel's own sides are left out. Leases, subleases and any other kind are not drawn. A
// failure goes to the caller, the failing object's contour still in the lists.
void DrawUgodiaAcad();
// Typed nanoCAD: every object alike, whatever its kind, on "Контур" with point circles
// where it meets the parcel, its computed area on "Промеры"; nothing hatched. A failing
// step is passed over and the next one runs.
void DrawUgodiaNano();

}  // namespace mdlGAkt
