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
// The middle of the quarry's six rocks.
constexpr Platform::Vec3 QUARRY{23.0f, 0.0f, 26.0f};
// North of the workshop, on the way from the quarry back to the camp, and south of it.
constexpr Platform::Vec3 WORKSHOP_NORTH{4.0f, 0.0f, 14.0f};
constexpr Platform::Vec3 WORKSHOP_SOUTH_WEST{4.0f, 0.0f, 0.0f};
// The sawmill's pay zone, in front of its site, the way round its south-east corner and its hopper.
constexpr Platform::Vec3 SAWMILL_PAY_ZONE{-10.0f, 0.0f, 23.5f};
// Inside the sawmill's far zone, where its price shows, short of its pay zone.
constexpr Platform::Vec3 SAWMILL_SITE_EDGE{-10.0f, 0.0f, 20.0f};
constexpr Platform::Vec3 SAWMILL_SOUTH_EAST{-4.0f, 0.0f, 23.5f};
constexpr Platform::Vec3 HOPPER{-5.0f, 0.0f, 28.0f};
// The smithy's pay zone, the way round its south-east corner and its gauntlet upgrade point.
constexpr Platform::Vec3 SMITHY_PAY_ZONE{6.0f, 0.0f, 35.5f};
constexpr Platform::Vec3 SMITHY_SOUTH_EAST{11.0f, 0.0f, 35.5f};
constexpr Platform::Vec3 GAUNTLET_POINT{10.5f, 0.0f, 40.0f};
// The barrel rack between the smithy and the raider camp.
constexpr Platform::Vec3 BARREL_RACK{-16.0f, 0.0f, 34.0f};
// The raider camp: the way in west of the sawmill, the ground between its crates and the nest (inside the
// start zone that wakes the nest), and its ward totem.
constexpr Platform::Vec3 SAWMILL_SOUTH_WEST{-17.0f, 0.0f, 21.0f};
constexpr Platform::Vec3 CAMP_GATE{-20.0f, 0.0f, 36.0f};
constexpr Platform::Vec3 CAMP{-30.0f, 0.0f, 42.0f};
constexpr Platform::Vec3 TOTEM{-24.0f, 0.0f, 38.0f};
// The rope post's pay zone by the chasm, the lookout's bank across it, and the lookout's middle.
constexpr Platform::Vec3 ROPE_POST_PAY_ZONE{29.0f, 0.0f, 0.5f};
constexpr Platform::Vec3 ROPE_POST_WAY{20.0f, 0.0f, 1.0f};
constexpr Platform::Vec3 LOOKOUT_BANK{42.5f, 0.0f, 0.0f};
// Round the chest and the crate on the lookout: the ground east of the jumper's trigger, which reaches
// onto the lookout's near edge and would swing the hero back.
constexpr Platform::Vec3 CHEST{44.5f, 0.0f, 0.0f};
constexpr Platform::Vec3 LOOKOUT_CRATE{45.0f, 0.0f, 5.0f};
constexpr Platform::Vec3 HUB_BANK{29.5f, 0.0f, 0.0f};
// The way north to the river, past the sawmill's hopper, and the bridge's pay zone.
constexpr Platform::Vec3 NORTH_ROAD{0.0f, 0.0f, 30.0f};
constexpr Platform::Vec3 BRIDGE_PAY_ZONE{0.0f, 0.0f, 54.0f};
// The pine woods across the bridge: the path in.
constexpr Platform::Vec3 PINE_WOODS_ENTRANCE{0.0f, 0.0f, 67.0f};
// The path up to the golem's arena, the ground just inside its entrance, and its middle.
constexpr Platform::Vec3 ARENA_PATH{0.0f, 0.0f, 88.0f};
constexpr Platform::Vec3 ARENA_INSIDE{0.0f, 0.0f, 98.0f};
constexpr Platform::Vec3 ARENA{0.0f, 0.0f, 104.0f};
// The torch stand by the woods' entrance.
constexpr Platform::Vec3 TORCH_STAND{8.0f, 0.0f, 70.0f};
// The pine north-east of the torch stand.
constexpr Platform::Vec3 PINE_BY_THE_STAND{16.0f, 0.0f, 80.0f};
// The healing spring by the woods' entrance.
constexpr Platform::Vec3 SPRING{-6.0f, 0.0f, 70.0f};

// Felling or smashing around place until the counter of item shows carry.
constexpr RouteStep Gather(std::string_view id, Platform::Vec3 place, std::string_view resObj,
                           std::string_view item, std::int32_t carry) {
    return {.id = id,
            .kind = Kind::FellAndGather,
            .place = place,
            .radius = 12.0f,
            .resObj = resObj,
            .item = item,
            .carry = carry,
            .limit = 240.0f};
}

// Standing in a building's pay zone at place until pay of item is taken.
constexpr RouteStep Pay(std::string_view id, Platform::Vec3 place, std::string_view item, std::int32_t pay) {
    return {.id = id,
            .kind = Kind::PayAt,
            .place = place,
            .radius = 1.0f,
            .item = item,
            .pay = pay,
            .wait = 20.0f,
            .limit = 60.0f};
}

// Tapping the upgrade card's button once the counter of item shows count.
constexpr RouteStep Buy(std::string_view id, std::string_view item, std::int32_t count) {
    return {.id = id, .kind = Kind::Tap, .item = item, .carry = count, .button = "button", .limit = 30.0f};
}

constexpr RouteStep Walk(std::string_view id, Platform::Vec3 place, float radius) {
    return {.id = id, .kind = Kind::WalkTo, .place = place, .radius = radius, .limit = 60.0f};
}

// The quest chain's work, paid for as the chain goes: oaks felled and their wood gathered, the workshop
// paid, a look into the bag, the rope's first level (ten wood, ten coins of the quests' rewards) at the
// workshop's card; through the quarry's gate to smash three of its rocks; the grove for the sawmill's wood
// and the hopper's, the sawmill paid, four planks sawn at its hopper; wood and stone for the smithy and its
// gauntlets, both paid; a barrel thrown at the raider camp's ward totem, the nest destroyed among its
// raiders and crates; stone for the rope post and the bridge, the post paid, the rope swing to the lookout,
// its chest and crate broken and its coins picked up, the swing back; the bridge paid with the planks, the
// stone and coins; over it into the pine woods: the golem let walk up, one of its pebbles thrown back at
// it, a stand before it until the hero falls; the rope's next two levels, a torch carried into the fight
// and the golem beaten; healed at the spring, a torch thrown at a pine, and home to the grove, felling its
// oaks as they grow back.
constexpr std::array HUB_ROUTE = {
    Walk("grove", GROVE, 4.0f),
    RouteStep{.id = "fell_oaks",
              .kind = Kind::FellAndGather,
              .place = GROVE,
              .radius = 12.0f,
              .resObj = "resobj.tree",
              .fell = 5,
              .item = "item.wood",
              .carry = 30},
    Pay("pay_workshop", WORKSHOP_PAY_ZONE, "item.wood", 20),
    RouteStep{.id = "open_bag", .kind = Kind::Tap, .button = "bag_button"},
    RouteStep{.id = "close_bag", .kind = Kind::Tap, .button = "close"},
    Walk("to_workshop", WORKSHOP_NORTH_EAST, 1.5f),
    Walk("rope_point", ROPE_POINT, 0.8f),
    RouteStep{.id = "buy_rope",
              .kind = Kind::Tap,
              .item = "item.coin",
              .carry = 10,
              .button = "button",
              .quest = "Upgrade your rope"},
    Walk("quarry_gate", QUARRY_GATE, 1.5f),
    Walk("into_quarry", QUARRY_INSIDE, 2.0f),
    RouteStep{.id = "smash_rocks",
              .kind = Kind::FellAndGather,
              .place = QUARRY,
              .radius = 12.0f,
              .resObj = "resobj.rock",
              .fell = 3,
              .item = "item.stone",
              .carry = 12,
              .limit = 240.0f},
    Walk("out_of_quarry", QUARRY_INSIDE, 2.0f),
    Walk("through_gate", QUARRY_GATE, 1.5f),
    Walk("past_workshop", WORKSHOP_NORTH, 2.0f),
    Walk("by_the_sawmill_site", SAWMILL_SITE_EDGE, 1.0f),
    Walk("grove_for_sawmill", GROVE, 4.0f),
    Gather("fell_for_sawmill", GROVE, "resobj.tree", "item.wood", 37),
    Pay("pay_sawmill_wood", SAWMILL_PAY_ZONE, "item.wood", 25),
    Pay("pay_sawmill_stone", SAWMILL_PAY_ZONE, "item.stone", 6),
    Walk("past_sawmill_hopper", SAWMILL_SOUTH_EAST, 1.5f),
    RouteStep{.id = "saw_planks",
              .kind = Kind::WaitAt,
              .place = HOPPER,
              .radius = 1.0f,
              .item = "item.plank",
              .carry = 4,
              .limit = 90.0f},
    Walk("grove_for_smithy", GROVE, 4.0f),
    Gather("fell_for_smithy", GROVE, "resobj.tree", "item.wood", 25),
    Walk("north_of_workshop_to_quarry", WORKSHOP_NORTH, 2.0f),
    Walk("to_quarry_gate", QUARRY_GATE, 1.5f),
    Walk("into_quarry_for_smithy", QUARRY_INSIDE, 2.0f),
    Gather("smash_for_smithy", QUARRY, "resobj.rock", "item.stone", 20),
    Walk("leave_quarry", QUARRY_INSIDE, 2.0f),
    Walk("out_through_gate", QUARRY_GATE, 1.5f),
    Walk("west_of_quarry", WORKSHOP_NORTH, 2.0f),
    Pay("pay_smithy_wood", SMITHY_PAY_ZONE, "item.wood", 15),
    Pay("pay_smithy_stone", SMITHY_PAY_ZONE, "item.stone", 12),
    Walk("past_smithy", SMITHY_SOUTH_EAST, 1.5f),
    Walk("gauntlet_point", GAUNTLET_POINT, 0.8f),
    RouteStep{.id = "buy_gauntlets",
              .kind = Kind::Tap,
              .item = "item.coin",
              .carry = 20,
              .button = "button",
              .quest = "Forge gauntlets",
              .limit = 30.0f},
    Walk("leave_smithy", SMITHY_SOUTH_EAST, 1.5f),
    RouteStep{.id = "throw_barrel",
              .kind = Kind::CatchAndThrow,
              .place = BARREL_RACK,
              .radius = 4.0f,
              .resObj = "Totem",
              .target = TOTEM,
              .reach = 6.0f,
              .limit = 60.0f},
    Walk("camp_gate", CAMP_GATE, 2.0f),
    RouteStep{.id = "break_totem",
              .kind = Kind::FellAndGather,
              .place = TOTEM,
              .radius = 4.0f,
              .resObj = "Totem",
              .fell = 1,
              .limit = 60.0f},
    RouteStep{.id = "destroy_nest",
              .kind = Kind::FellAndGather,
              .place = CAMP,
              .radius = 12.0f,
              .resObj = "resobj.raider_nest",
              .fell = 1,
              .limit = 180.0f},
    RouteStep{.id = "break_crates",
              .kind = Kind::FellAndGather,
              .place = CAMP,
              .radius = 12.0f,
              .resObj = "resobj.crate",
              .fell = 2,
              .limit = 60.0f},
    Walk("leave_camp", CAMP_GATE, 2.0f),
    Walk("past_sawmill", SAWMILL_SOUTH_WEST, 2.0f),
    Walk("back_past_workshop", WORKSHOP_NORTH, 2.0f),
    Walk("quarry_gate_again", QUARRY_GATE, 1.5f),
    Walk("into_quarry_again", QUARRY_INSIDE, 2.0f),
    Gather("smash_for_post_and_bridge", QUARRY, "resobj.rock", "item.stone", 14),
    Walk("quarry_way_out", QUARRY_INSIDE, 2.0f),
    Walk("quarry_gate_out", QUARRY_GATE, 1.5f),
    Walk("to_the_chasm", ROPE_POST_WAY, 2.0f),
    Pay("pay_post_wood", ROPE_POST_PAY_ZONE, "item.wood", 10),
    Pay("pay_post_stone", ROPE_POST_PAY_ZONE, "item.stone", 4),
    Walk("swing_to_lookout", LOOKOUT_BANK, 1.5f),
    RouteStep{.id = "crack_chest",
              .kind = Kind::FellAndGather,
              .place = CHEST,
              .radius = 3.0f,
              .resObj = "resobj.chest",
              .fell = 1,
              .limit = 60.0f},
    RouteStep{.id = "break_lookout_crate",
              .kind = Kind::FellAndGather,
              .place = LOOKOUT_CRATE,
              .radius = 3.0f,
              .resObj = "resobj.crate",
              .fell = 1,
              .limit = 30.0f},
    Walk("lookout_bank", LOOKOUT_BANK, 1.0f),
    Walk("swing_back", HUB_BANK, 1.5f),
    Walk("to_workshop_south", WORKSHOP_SOUTH_WEST, 2.0f),
    Walk("north_of_workshop", WORKSHOP_NORTH, 2.0f),
    Walk("north_road", NORTH_ROAD, 2.0f),
    Pay("pay_bridge_planks", BRIDGE_PAY_ZONE, "item.plank", 6),
    Pay("pay_bridge_stone", BRIDGE_PAY_ZONE, "item.stone", 10),
    Pay("pay_bridge_coins", BRIDGE_PAY_ZONE, "item.coin", 30),
    Walk("over_bridge", PINE_WOODS_ENTRANCE, 2.0f),
    Walk("arena_path", ARENA_PATH, 2.0f),
    Walk("into_arena", ARENA_INSIDE, 2.0f),
    // The finger up, the golem wakes and walks up to the hero unhurt, its steps shaking the ground.
    RouteStep{.id = "golem_comes", .kind = Kind::WaitAt, .place = ARENA_INSIDE, .radius = 2.0f, .wait = 6.0f},
    // A pebble the golem spawns caught on the rope and thrown back at it.
    RouteStep{.id = "pebble_at_golem",
              .kind = Kind::CatchAndThrow,
              .place = ARENA_INSIDE,
              .radius = 8.0f,
              .resObj = "resobj.golem",
              .target = ARENA,
              .reach = 5.0f,
              .limit = 30.0f},
    RouteStep{.id = "stand_before_golem",
              .kind = Kind::StandUntilDown,
              .place = ARENA,
              .radius = 2.0f,
              .resObj = "resobj.golem",
              .wait = 120.0f},
    Walk("grove_for_planks", GROVE, 4.0f),
    Gather("fell_for_planks", GROVE, "resobj.tree", "item.wood", 12),
    Walk("hopper_way", SAWMILL_SOUTH_EAST, 1.5f),
    RouteStep{.id = "saw_planks_for_the_rope",
              .kind = Kind::WaitAt,
              .place = HOPPER,
              .radius = 1.0f,
              .item = "item.plank",
              .carry = 4,
              .limit = 60.0f},
    Walk("grove_for_the_rope", GROVE, 4.0f),
    Gather("fell_for_the_rope", GROVE, "resobj.tree", "item.wood", 10),
    Walk("north_of_workshop_for_stone", WORKSHOP_NORTH, 2.0f),
    Walk("quarry_gate_for_the_rope", QUARRY_GATE, 1.5f),
    Walk("into_quarry_for_the_rope", QUARRY_INSIDE, 2.0f),
    Gather("smash_for_the_rope", QUARRY, "resobj.rock", "item.stone", 25),
    Walk("out_of_quarry_for_the_rope", QUARRY_INSIDE, 2.0f),
    Walk("gate_after_the_stone", QUARRY_GATE, 1.5f),
    Walk("to_the_workshop_card", WORKSHOP_NORTH_EAST, 1.5f),
    Walk("rope_point_again", ROPE_POINT, 0.8f),
    Buy("buy_rope_level_3", "item.coin", 25),
    Buy("buy_rope_level_4", "item.coin", 50),
    Walk("from_the_workshop_card", WORKSHOP_NORTH_EAST, 1.5f),
    Walk("back_north_of_workshop", WORKSHOP_NORTH, 2.0f),
    Walk("back_on_north_road", NORTH_ROAD, 2.0f),
    Walk("back_to_bridge", BRIDGE_PAY_ZONE, 2.0f),
    Walk("back_over_bridge", PINE_WOODS_ENTRANCE, 2.0f),
    RouteStep{.id = "catch_torch",
              .kind = Kind::CatchAndThrow,
              .place = TORCH_STAND,
              .radius = 4.0f,
              .limit = 60.0f},
    Walk("back_on_arena_path", ARENA_PATH, 2.0f),
    Walk("back_into_arena", ARENA_INSIDE, 2.0f),
    RouteStep{.id = "fight_golem",
              .kind = Kind::FellAndGather,
              .place = ARENA,
              .radius = 14.0f,
              .resObj = "resobj.golem",
              .fell = 1,
              .limit = 240.0f},
    Walk("arena_way_out", ARENA_PATH, 2.0f),
    RouteStep{.id = "heal_at_spring", .kind = Kind::WaitAt, .place = SPRING, .radius = 1.5f, .wait = 8.0f},
    RouteStep{.id = "torch_at_pine",
              .kind = Kind::CatchAndThrow,
              .place = TORCH_STAND,
              .radius = 4.0f,
              .resObj = "resobj.pine",
              .target = PINE_BY_THE_STAND,
              .reach = 2.5f,
              .limit = 60.0f},
    Walk("woods_way_out", PINE_WOODS_ENTRANCE, 2.0f),
    Walk("bridge_pay_zone_again", BRIDGE_PAY_ZONE, 1.0f),
    Walk("home_by_the_north_road", NORTH_ROAD, 2.0f),
    Walk("past_the_sawmill_home", SAWMILL_SOUTH_EAST, 1.5f),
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
