#pragma once

#include <QString>
#include <functional>

class mPolygon;
class mProj;
class mUgodie;

// Polygon correction: every parcel and land use of a project (the current one, as the
// command passes it) is made to pass through the pool points that lie on its sides. It
// runs in one go, without giving the event loop a turn, so nothing can change the
// project halfway.
namespace mdlCompensation {

// Receives the progress text of the status bar ("Коррекция" and 1 to 8 dots; "" at the end).
using Progress = std::function<void(const QString&)>;

// Corrects every parcel, then every land use, in collection order; the side test uses
// the project's sensitivity setting Chuvstvit. Nothing happens without a project. A
// contour with a key that names no point is left as it is.
void KorrAll(mProj* project, const Progress& progress = {});

// One parcel's or one land use's contour, against the pool of its project; nothing
// without one.
void KorrPolygon(mPolygon& parcel);
void KorrUgodie(mUgodie& landUse);

}  // namespace mdlCompensation
