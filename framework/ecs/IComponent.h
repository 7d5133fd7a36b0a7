// The component interface and the base every component class derives from. A component is plain data:
// authored fields, run-time fields and ResetRuntimeData(); all behaviour lives in systems. Its authored
// fields are listed once, in a member template Visit(V& v) calling v("contentName", member); loading and
// copying reach them through Accept. Components are handle targets, so authored fields can refer to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/ecs/ComponentPool.h"
#include "framework/ecs/ECSDefinition.h"
#include "platform/reflect/FieldVisitor.h"
#include "platform/reflect/Handle.h"
#include "platform/reflect/ReferenceMap.h"

namespace Kelbrin {

class Entity;

class IComponent : public Platform::Object {
public:
    ~IComponent() override = default;

    // The entity that carries the component; null until its EntityComponent builds the entity.
    Entity* owner = nullptr;

    // Id of the component's most-derived class in the registry.
    virtual std::int32_t ComponentTypeId() const = 0;
    virtual std::string_view ComponentTypeName() const = 0;
    // Visits the authored fields (what the class's Visit names); a class without Visit has none.
    virtual void Accept(Platform::FieldVisitor& visitor) = 0;
    // A new component of the same class carrying this one's authored fields; its run-time fields hold
    // their start values and it has no owner. Objects copied inside it are recorded in copies when given.
    std::unique_ptr<IComponent> Clone(Platform::ReferenceMap* copies = nullptr) const;

protected:
    IComponent() = default;
};

// Base of a concrete component class T (CRTP). Base is IComponent, or another component class for a
// component that derives from one; T still gets its own id. Objects of T come from T's own pool.
template <class T, class Base = IComponent> class ComponentOf : public Base {
public:
    std::int32_t ComponentTypeId() const override { return ECSDefinition::GetComponentId<T>(); }
    std::string_view ComponentTypeName() const override { return T::TYPE_NAME; }
    void Accept(Platform::FieldVisitor& visitor) override {
        Platform::VisitFields(static_cast<T&>(*this), visitor);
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
