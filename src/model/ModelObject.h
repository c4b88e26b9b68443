#pragma once

#include <memory>

// The common base of the model objects (project, parcel, land use, owner, document,
// adjacent parcel, inner contour), so that lists of mixed objects such as the
// application's selection can hold them; the kind is told by the object's own
// o_Id where the class has one, or by its type.
class ModelObject : public std::enable_shared_from_this<ModelObject> {
public:
    ModelObject() = default;
    ModelObject(const ModelObject&) = delete;
    ModelObject& operator=(const ModelObject&) = delete;
    virtual ~ModelObject() = default;
};
