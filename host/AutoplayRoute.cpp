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

// The workshop's rope upgrade point, reached past the building's north-east corner.
constexpr Platform::Vec3 WORKSHOP_NORTH_EAST{16.0f, 0.0f, 13.0f};
constexpr Platform::Vec3 ROPE_POINT{14.5f, 0.0f, 8.0f};
// The quarry: in front of its gate (whose check zone opens it for rope level 1) and just inside.
constexpr Platform::Vec3 QUARRY_GATE{18.0f, 0.0f, 13.0f};
constexpr Platform::Vec3 QUARRY_INSIDE{19.0f, 0.0f, 20.0f};
// North of the workshop, on the way from the quarry back to the camp.
constexpr Platform::Vec3 WORKSHOP_NORTH{4.0f, 0.0f, 14.0f};
// Between the hub's two rocks, by the camp.
constexpr Platform::Vec3 ROCKS{3.0f, 0.0f, 3.0f};
// The sawmill's pay zone, in front of its site.
constexpr Platform::Vec3 SAWMILL_PAY_ZONE{-10.0f, 0.0f, 23.5f};
// The raider camp: the way in west of the sawmill, the ground between its crates and the nest (inside the
// start zone that wakes the nest), and the spawn point the raiders grow out of first.
constexpr Platform::Vec3 SAWMILL_SOUTH_WEST{-17.0f, 0.0f, 21.0f};
constexpr Platform::Vec3 CAMP_GATE{-20.0f, 0.0f, 36.0f};
constexpr Platform::Vec3 CAMP{-30.0f, 0.0f, 42.0f};
constexpr Platform::Vec3 CAMP_SPAWN{-33.0f, 0.0f, 43.0f};

// The opening quests' work: three oaks felled and ten wood gathered, with room to spare for the
// workshop's price of twenty, which it pays next; a look into the bag; the rope's first level (ten wood,
// ten coins of the quests' rewards) at the workshop's card; through the quarry's gate and out again; two
// rocks smashed by the camp (all the hub has) for the sawmill's stone; the grove again for the sawmill's
// wood, and the sawmill paid; the raider camp, walked round among its raiders while the swing and the close
// attack beat them, and its crates broken for coins; then the grove again as its oaks grow back.
constexpr std::array<RouteStep, 24> HUB_ROUTE = {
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
    RouteStep{.id = "to_workshop", .kind = Kind::WalkTo, .place = WORKSHOP_NORTH_EAST, .radius = 1.5f},
    RouteStep{.id = "rope_point", .kind = Kind::WalkTo, .place = ROPE_POINT, .radius = 0.8f},
    RouteStep{.id = "buy_rope", .kind = Kind::Tap, .item = "item.coin", .carry = 10, .button = "button"},
    RouteStep{.id = "quarry_gate", .kind = Kind::WalkTo, .place = QUARRY_GATE, .radius = 1.5f},
    RouteStep{.id = "into_quarry", .kind = Kind::WalkTo, .place = QUARRY_INSIDE, .radius = 2.0f},
    RouteStep{.id = "out_of_quarry", .kind = Kind::WalkTo, .place = QUARRY_INSIDE, .radius = 2.0f},
    RouteStep{.id = "through_gate", .kind = Kind::WalkTo, .place = QUARRY_GATE, .radius = 1.5f},
    RouteStep{.id = "past_workshop", .kind = Kind::WalkTo, .place = WORKSHOP_NORTH, .radius = 2.0f},
    RouteStep{.id = "smash_rocks",
              .kind = Kind::FellAndGather,
              .place = ROCKS,
              .radius = 8.0f,
              .resObj = "resobj.rock",
              .fell = 2,
              .item = "item.stone",
              .carry = 6},
    RouteStep{.id = "grove_for_sawmill", .kind = Kind::WalkTo, .place = GROVE, .radius = 4.0f},
    RouteStep{.id = "fell_for_sawmill",
              .kind = Kind::FellAndGather,
              .place = GROVE,
              .radius = 12.0f,
              .resObj = "resobj.tree",
              .fell = 4,
              .item = "item.wood",
              .carry = 25},
    RouteStep{.id = "pay_sawmill_wood",
              .kind = Kind::PayAt,
              .place = SAWMILL_PAY_ZONE,
              .radius = 1.0f,
              .item = "item.wood",
              .pay = 25,
              .wait = 15.0f},
    RouteStep{.id = "pay_sawmill_stone",
              .kind = Kind::PayAt,
              .place = SAWMILL_PAY_ZONE,
              .radius = 1.0f,
              .item = "item.stone",
              .pay = 6,
              .wait = 8.0f},
    RouteStep{.id = "past_sawmill", .kind = Kind::WalkTo, .place = SAWMILL_SOUTH_WEST, .radius = 2.0f},
    RouteStep{.id = "camp_gate", .kind = Kind::WalkTo, .place = CAMP_GATE, .radius = 2.0f},
    RouteStep{.id = "stand_in_camp",
              .kind = Kind::StandUntilDown,
              .place = CAMP_SPAWN,
              .radius = 1.0f,
              .wait = 60.0f},
    RouteStep{.id = "break_crates",
              .kind = Kind::FellAndGather,
              .place = CAMP,
              .radius = 12.0f,
              .resObj = "resobj.crate",
              .fell = 2},
    RouteStep{.id = "leave_camp", .kind = Kind::WalkTo, .place = CAMP_GATE, .radius = 2.0f},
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
