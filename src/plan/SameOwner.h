#pragma once

#include <memory>

class ModelObject;

// Whether two links name the same object, without touching its use count.
inline bool sameOwner(const std::weak_ptr<const ModelObject>& a, const std::weak_ptr<const ModelObject>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}
