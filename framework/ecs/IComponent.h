// The component interface and the base every component class derives from. A component is plain data:
// authored fields, run-time fields and ResetRuntimeData(); all behaviour lives in systems.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/ecs/ComponentPool.h"
#include "framework/ecs/ECSDefinition.h"

namespace Kelbrin {

class Entity;

class IComponent {
public:
    virtual ~IComponent() = default;

    // The entity that carries the component; null until its EntityComponent builds the entity.
    Entity* owner = nullptr;

    // Id of the component's most-derived class in the registry.
    virtual std::int32_t ComponentTypeId() const = 0;
    virtual std::string_view ComponentTypeName() const = 0;
    // A copy of the component (authored and run-time fields) with no owner.
    virtual std::unique_ptr<IComponent> Clone() const = 0;

protected:
    IComponent() = default;
    IComponent(const IComponent&) = default;
    IComponent& operator=(const IComponent&) = default;
};

// Base of a concrete component class T (CRTP). Base is IComponent, or another component class for a
// component that derives from one; T still gets its own id. Objects of T come from T's own pool.
template <class T, class Base = IComponent> class ComponentOf : public Base {
public:
    std::int32_t ComponentTypeId() const override { return ECSDefinition::GetComponentId<T>(); }
    std::string_view ComponentTypeName() const override { return T::TYPE_NAME; }
    std::unique_ptr<IComponent> Clone() const override {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        copy->owner = nullptr;
        return copy;
    }

    static void* operator new(std::size_t size) {
        return size == sizeof(T) ? ComponentPool<sizeof(T), alignof(T)>::Instance().Allocate()
                                 : ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) {
        if (size == sizeof(T)) {
            ComponentPool<sizeof(T), alignof(T)>::Instance().Free(p);
        } else {
            ::operator delete(p);
        }
    }
};

} // namespace Kelbrin

// Declares the class name that the registry, content files and inspection use.
#define KELBRIN_COMPONENT(Name)                                                                              \
public:                                                                                                      \
    static constexpr std::string_view TYPE_NAME = #Name;
