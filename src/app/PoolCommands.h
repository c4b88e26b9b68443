#pragma once

// The Edit menu's commands on the current project's contours and its point pool. Each does
// nothing without a current project.
namespace PoolCommands {

// "Коррекция полигонов": every parcel and land use is made to pass through the pool points
// that lie on its sides, under the hourglass; the project is marked modified.
void KorrAll();

// "Удалить неиспользуемые точки": the points that no contour uses leave the pool.
void Garbage();

}  // namespace PoolCommands
