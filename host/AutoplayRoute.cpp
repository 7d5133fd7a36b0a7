#include "host/AutoplayRoute.h"

#include <array>

#include "platform/math/Quat.h"

namespace Tavrilo::Host {

namespace {

using Kind = RouteStep::Kind;

// The turn of the hub's roots about the up axis, in degrees.
constexpr float HUB_TURN = -45.0f;

// The grove's middle, between its eight oaks.
constexpr Platform::Vec3 GROVE{-19.0f, 0.0f, 2.0f};
// The workshop's pay zone, in front of its site.
constexpr Platform::Vec3 WORKSHOP_PAY_ZONE{10.0f, 0.0f, 3.5f};

// The two opening quests' work: three oaks felled and ten wood gathered, with room to spare for the
// workshop's price of twenty, which it pays next; a look into the bag; then the grove again as its oaks
// grow back.
constexpr std::array<RouteStep, 6> HUB_ROUTE = {
    RouteStep{.id = "grove", .kind = Kind::WalkTo, .place = GROVE, .radius = 4.0f},
    RouteStep{.id = "fell_oaks",
              .kind = Kind::FellAndGather,
              .place = GROVE,
              .radius = 12.0f,
              .resObj = "resobj.tree",
              .fell = 5,
              .item = "item.wood",
              .carry = 30},
    RouteStep{.id = "pay_workshop",
              .kind = Kind::PayAt,
              .place = WORKSHOP_PAY_ZONE,
              .radius = 1.0f,
              .item = "item.wood",
              .pay = 20,
              .wait = 10.0f},
    RouteStep{.id = "open_bag", .kind = Kind::Tap, .button = "bag_button"},
    RouteStep{.id = "close_bag", .kind = Kind::Tap, .button = "close"},
    RouteStep{.id = "farm_grove",
              .kind = Kind::FellAndGather,
              .place = GROVE,
              .radius = 12.0f,
              .resObj = "resobj.tree"},
};

} // namespace

std::span<const RouteStep> HubRoute() {
    return HUB_ROUTE;
}

Platform::Vec3 HubWorldPoint(Platform::Vec3 mapLocal) {
    return Platform::Quat::Euler(0.0f, HUB_TURN, 0.0f) * mapLocal;
}

} // namespace Tavrilo::Host
