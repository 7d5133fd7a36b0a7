// Component groups: a group class names the component types a system works on; one instance exists per
// registered entity that holds the group's first component type. The other types are companions that
// Init fetches (null when the entity lacks them). Concrete groups derive from
// ComponentGroup<Self, T1, ..., Tn> with n from 1 to 8 and read the components through data1 ... dataN.
#pragma once

#include <tuple>

#include "framework/ecs/ComponentBits.h"
#include "framework/ecs/ECSDefinition.h"
#include "framework/ecs/Entity.h"

namespace Kelbrin {

// What every group instance has, whatever its component types.
class ComponentGroupBase {
public:
    // The member entity of this instance; kept after removal until the slot is reused.
    Entity* entity = nullptr;
    // False while the instance sits in a freed slot of its chunk.
    bool isActivated = true;
};

// The typed fields data1 ... dataN of a group, fetched from an entity.
template <class... Ts> struct GroupData;

template <class T1> struct GroupData<T1> {
    T1* data1 = nullptr;
    void Fetch(const Entity& e) { data1 = e.GetComponent<T1>(); }
};
template <class T1, class T2> struct GroupData<T1, T2> : GroupData<T1> {
    T2* data2 = nullptr;
    void Fetch(const Entity& e) { GroupData<T1>::Fetch(e), data2 = e.GetComponent<T2>(); }
};
template <class T1, class T2, class T3> struct GroupData<T1, T2, T3> : GroupData<T1, T2> {
    T3* data3 = nullptr;
    void Fetch(const Entity& e) { GroupData<T1, T2>::Fetch(e), data3 = e.GetComponent<T3>(); }
};
template <class T1, class T2, class T3, class T4> struct GroupData<T1, T2, T3, T4> : GroupData<T1, T2, T3> {
    T4* data4 = nullptr;
    void Fetch(const Entity& e) { GroupData<T1, T2, T3>::Fetch(e), data4 = e.GetComponent<T4>(); }
};
template <class T1, class T2, class T3, class T4, class T5>
struct GroupData<T1, T2, T3, T4, T5> : GroupData<T1, T2, T3, T4> {
    T5* data5 = nullptr;
    void Fetch(const Entity& e) { GroupData<T1, T2, T3, T4>::Fetch(e), data5 = e.GetComponent<T5>(); }
};
template <class T1, class T2, class T3, class T4, class T5, class T6>
struct GroupData<T1, T2, T3, T4, T5, T6> : GroupData<T1, T2, T3, T4, T5> {
    T6* data6 = nullptr;
    void Fetch(const Entity& e) { GroupData<T1, T2, T3, T4, T5>::Fetch(e), data6 = e.GetComponent<T6>(); }
};
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
struct GroupData<T1, T2, T3, T4, T5, T6, T7> : GroupData<T1, T2, T3, T4, T5, T6> {
    T7* data7 = nullptr;
    void Fetch(const Entity& e) { GroupData<T1, T2, T3, T4, T5, T6>::Fetch(e), data7 = e.GetComponent<T7>(); }
};
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
struct GroupData<T1, T2, T3, T4, T5, T6, T7, T8> : GroupData<T1, T2, T3, T4, T5, T6, T7> {
    T8* data8 = nullptr;
    void Fetch(const Entity& e) {
        GroupData<T1, T2, T3, T4, T5, T6, T7>::Fetch(e), data8 = e.GetComponent<T8>();
    }
};

// The generic group family. T is the concrete group class itself; Components are 1 to 8 component classes.
template <class T, class... Components>
class ComponentGroup : public ComponentGroupBase, public GroupData<Components...> {
    static_assert(sizeof...(Components) >= 1 && sizeof...(Components) <= 8,
                  "a group has 1 to 8 component types");

public:
    using FirstComponent = std::tuple_element_t<0, std::tuple<Components...>>;

    // Membership depends on the first component type only.
    static const ComponentBits& GetTargetBits() { return ECSDefinition::GetComponentBit<FirstComponent>(); }
    // Fetches the entity's components into data1 ... dataN.
    void Init(Entity& e) { GroupData<Components...>::Fetch(e); }
    // A new, default-constructed instance of the concrete class; the entity is not used.
    static T CreateInstance(Entity& /*entity*/) { return T{}; }
    // CreateInstance, then Init on the new instance.
    static T CloneModel(Entity& e) {
        T g = CreateInstance(e);
        g.Init(e);
        return g;
    }
};

} // namespace Kelbrin

// Declares the group class name used by inspection.
#define KELBRIN_GROUP(Name)                                                                                  \
public:                                                                                                      \
    static constexpr std::string_view TYPE_NAME = #Name;
