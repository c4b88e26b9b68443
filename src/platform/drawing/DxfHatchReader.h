#pragma once

#include <memory>
#include <vector>

#include "platform/drawing/DxfReadContext.h"

class CadEntity;

// A HATCH of a predefined pattern whose loops are polylines or chains of straight edges.
// Nothing for any other (arcs, ellipses or splines in a loop, a user or custom pattern, a
// gradient), which is then kept as read.
namespace DxfHatchReader {

std::shared_ptr<CadEntity> read(const DxfReadContext& context, const std::vector<const DxfRawTag*>& body);

}  // namespace DxfHatchReader
