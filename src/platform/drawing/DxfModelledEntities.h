#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/drawing/DxfReadContext.h"

class CadEntity;

// The engine's own entities from the type-specific groups of a record. Nothing when the type
// is not modelled or a group is one the engine does not know, so that the record is kept as
// it is instead.
namespace DxfModelledEntities {

std::shared_ptr<CadEntity> read(const DxfReadContext& context, const QString& type,
                                const std::vector<const DxfRawTag*>& body);

}  // namespace DxfModelledEntities
