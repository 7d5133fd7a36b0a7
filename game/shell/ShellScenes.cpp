/*
 * Builds the base and hub scenes in code instead of reading them from content. BuildScene picks
 * the builder by name; each builder assembles whole object trees outside the scene, sets their
 * fields and pointers, and only then hands them over with AddRoot. The base scene's behaviours
 * receive addresses of members of process_, so those members must stay alive and in place while
 * the scene uses them.
 */
#include "game/shell/ShellScenes.h"

#include <memory>
#include <utility>

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/InputBroadcasterComponent.h"
#include "game/player/PlayerSceneBuilder.h"
#include "game/shell/FadeLayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameProcess.h"
#include "game/shell/IntersceneManagerComponent.h"
#include "game/shell/LoadingScreen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Tavrilo {

namespace {

// A root object built outside the scene, so its behaviours are wired before they awake.
std::unique_ptr<Platform::SceneObject> Detached(const char* name, Platform::Vec3 position = {}) {
    auto object = std::make_unique<Platform::SceneObject>(name);
    object->SetLocalPosition(position);
    return object;
}

// The hub's walled area in map-local metres; the walls stand just inside its edges.
constexpr float HUB_MIN_X = -40.0f;
constexpr float HUB_MAX_X = 48.0f;
constexpr float HUB_MIN_Z = -20.0f;
constexpr float HUB_MAX_Z = 58.0f;
constexpr float WALL_HEIGHT = 2.0f;
constexpr float WALL_THICKNESS = 1.0f;

// A static box of the hub: a renderer of the unit box and a collider of the same size, scaled.
void StaticBox(Platform::SceneObject& parent, const char* name, Platform::Vec3 centre, Platform::Vec3 size,
               Platform::Color color) {
    Platform::SceneObject& box = parent.AddChild(name);
    box.SetLocalPosition(centre);
    // The mesh and the collider both keep their unit size, so this one scale sizes them together:
    // the ground's {88, 1, 78} makes both 88 by 1 by 78 metres. Position and scale are relative to
    // parent, so a box turns with the hub.
    box.SetLocalScale(size);
    box.AddBehaviour<Platform::MeshFilter>().shape = "box";
    box.AddBehaviour<Platform::MeshRenderer>().GetMaterial().SetColor("_Color", color);
    box.AddBehaviour<Platform::BoxCollider>();
}

} // namespace

// Must accept the same names that BuildScene handles: a name accepted here without a branch there
// would yield a scene with nothing added.
bool ShellScenes::HasScene(std::string_view name) const {
    return name == BASE || name == HUB;
}

// An unknown name adds nothing and reports nothing, so callers should ask HasScene first.
void ShellScenes::BuildScene(std::string_view name, Platform::Scene& scene) {
    if (name == BASE) {
        BuildBase(scene);
    } else if (name == HUB) {
        BuildHub(scene);
    }
}

void ShellScenes::BuildBase(Platform::Scene& scene) {
    auto systems = Detached("GameSystems");
    auto& manager = systems->AddBehaviour<GameManager>();
    manager.gameData = &process_.gameData;
    manager.mapBase = &process_.mapBase;
    manager.mapHub = &process_.mapHub;
    manager.singleton = &process_.singleton;
    manager.raiseTrace = process_.raiseTrace;
    manager.inputBroadcasterComponent = &systems->AddBehaviour<InputBroadcasterComponent>();
    // The move leaves the local pointer null, so the returned reference is what reaches the object
    // from here on. This root is built before the interface because the loading screen needs its
    // GameManager.
    Platform::SceneObject& systemsObject = scene.AddRoot(std::move(systems));

    // The interface: the loading screen over everything until start-up ends, and the fade layer (off).
    auto ui = Detached("UI");
    Platform::SceneObject& loading = ui->AddChild("loading");
    auto& loadingScreen = loading.AddBehaviour<LoadingScreen>();
    loadingScreen.canvasGroup = &loading.AddBehaviour<Platform::CanvasGroup>();
    loadingScreen.gameManager = systemsObject.GetBehaviour<GameManager>();
    Platform::SceneObject& fade = ui->AddChild("fade");
    auto& fadeLayer = fade.AddBehaviour<FadeLayer>();
    fadeLayer.canvasGroup = &fade.AddBehaviour<Platform::CanvasGroup>();
    // Transparent as well as inactive, so the alpha is already 0 when the object is first switched
    // on.
    fadeLayer.canvasGroup->alpha = 0.0f;
    fade.SetActive(false);
    // The player, the rig that follows it, the tutorial arrow, the sun, and the player's interface.
    SwipeToMoveCanvas* swipeHint = PlayerSceneBuilder::BuildInterface(*ui);
    auto sun = Detached("Sun");
    sun->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddBehaviour<Platform::DirectionalLight>();
    scene.AddRoot(std::move(sun));
    scene.AddRoot(PlayerSceneBuilder::BuildCameraRig());
    // The player needs the pointer BuildInterface returned, so the interface is built first even
    // though its root joins the scene last. Moving the owning pointer does not relocate the
    // object, so pointers taken during building stay valid.
    scene.AddRoot(PlayerSceneBuilder::BuildPlayer(swipeHint));
    scene.AddRoot(PlayerSceneBuilder::BuildTutorialArrow());
    scene.AddRoot(std::move(ui));

    auto services = Detached("Services");
    Platform::SceneObject& interscene = services->AddChild("interscene");
    auto& greeter = interscene.AddBehaviour<Kelbrin::EntityComponent>().Add<IntersceneManagerComponent>();
    greeter.runtime = &process_.interscene;
    greeter.deadRecentlyMessage = {
        "OUCH!", "You fainted. Your bag is safe.", {1.0f, 0.45f, 0.35f, 1.0f}, {0.0f, 250.0f}};
    // Added once the entity holds its component and that component has its runtime and message.
    interscene.AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    scene.AddRoot(std::move(services));
}

void ShellScenes::BuildHub(Platform::Scene& scene) {
    auto hub = Detached("Hub");
    hub->SetLocalEulerAngles({0.0f, -45.0f, 0.0f});
    // Flat walkable ground with its top at y = 0, and walls along its edges.
    constexpr float sizeX = HUB_MAX_X - HUB_MIN_X;
    constexpr float sizeZ = HUB_MAX_Z - HUB_MIN_Z;
    // The middle of the area, not the hub's origin: x is 0.5 * (-40 + 48) = 4 and z is 0.5 * (-20
    // + 58) = 19.
    constexpr float midX = 0.5f * (HUB_MIN_X + HUB_MAX_X);
    constexpr float midZ = 0.5f * (HUB_MIN_Z + HUB_MAX_Z);
    constexpr float inset = 0.5f * WALL_THICKNESS;
    constexpr float y = 0.5f * WALL_HEIGHT;
    constexpr Platform::Color WALL{0.55f, 0.5f, 0.45f, 1.0f};
    // One metre thick and centred at -0.5, so it fills y from -1 to 0.
    StaticBox(*hub, "Ground", {midX, -0.5f, midZ}, {sizeX, 1.0f, sizeZ}, {0.42f, 0.68f, 0.33f, 1.0f});
    // The inset of half a thickness keeps the outer face on the edge: centred at z = 57.5, this
    // wall fills 57 to 58. All four walls run the full length of their side, so they overlap at
    // the corners and leave no gap.
    StaticBox(*hub, "Wall_N", {midX, y, HUB_MAX_Z - inset}, {sizeX, WALL_HEIGHT, WALL_THICKNESS}, WALL);
    StaticBox(*hub, "Wall_S", {midX, y, HUB_MIN_Z + inset}, {sizeX, WALL_HEIGHT, WALL_THICKNESS}, WALL);
    StaticBox(*hub, "Wall_E", {HUB_MAX_X - inset, y, midZ}, {WALL_THICKNESS, WALL_HEIGHT, sizeZ}, WALL);
    StaticBox(*hub, "Wall_W", {HUB_MIN_X + inset, y, midZ}, {WALL_THICKNESS, WALL_HEIGHT, sizeZ}, WALL);
    // Resource objects: registered with the map, one frame after it is requested.
    const std::pair<const char*, Platform::Vec3> props[] = {
        {"Tree_1", {4.0f, 0.0f, 6.0f}},
        {"Tree_2", {-5.0f, 0.0f, 7.5f}},
        {"Rock_1", {6.5f, 0.0f, -3.0f}},
        {"Crate_1", {-3.0f, 0.0f, -4.0f}},
    };
    for (const auto& [name, position] : props) {
        Platform::SceneObject& prop = hub->AddChild(name);
        prop.SetLocalPosition(position);
        auto& entity = prop.AddBehaviour<Kelbrin::EntityComponent>();
        entity.Add<ResObjComponent>();
        entity.Add<HealthComponent>();
        // Comes after both components are on the entity, the same order as in the base scene.
        prop.AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    }
    // Handed over last, so the ground, walls and props enter the scene together as one finished
    // tree.
    scene.AddRoot(std::move(hub));
}

} // namespace Tavrilo
