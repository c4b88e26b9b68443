#pragma once

#include <memory>

#include "platform/drawing/CadError.h"

// A reference to an object of the drawing that does not keep it alive. The document owns
// its layers, entities and selection sets and the host owns its documents; a reference kept
// past a closed drawing or an erased entity refuses the call instead of reaching freed memory.
template <typename T>
class CadRef {
public:
    CadRef() = default;
    CadRef(const std::shared_ptr<T>& object) : m_object(object) {}  // NOLINT: references convert freely
    template <typename U>
    CadRef(const CadRef<U>& other) : m_object(other.lock())  // a derived object as its base
    {
    }

    // The object; a call on nothing, a closed drawing or an erased entity is refused.
    std::shared_ptr<T> operator->() const { return get(); }
    T& operator*() const { return *get(); }
    std::shared_ptr<T> get() const
    {
        std::shared_ptr<T> object = m_object.lock();
        if (!object) throw CadError::refused(QStringLiteral("Объект чертежа недоступен"));
        return object;
    }
    std::shared_ptr<T> lock() const { return m_object.lock(); }

    // VB's "Is Nothing": never set, emptied, or its object gone.
    bool isNothing() const { return m_object.expired(); }
    explicit operator bool() const { return !isNothing(); }
    void reset() { m_object.reset(); }

    // The object as a derived kind, or nothing when it is of another kind.
    template <typename U>
    CadRef<U> as() const
    {
        return CadRef<U>(std::dynamic_pointer_cast<U>(m_object.lock()));
    }

    template <typename U>
    bool operator==(const CadRef<U>& other) const
    {
        return lock() == other.lock();
    }

private:
    std::weak_ptr<T> m_object;
};
