/*
 * Runs a rope swing as a guarded takeover followed by a coroutine. Activate hooks the trigger, an
 * entering player leads through OnZoneEntered to Swing, and Swing takes control away, picks the
 * direction and starts Swinging, which moves body and rope frame by frame and hands control back
 * through GiveControlBack. The flags isSwinging and isCoolingdown shut out a second swing from
 * takeover to the end of the lock. Walking and animation are reached through events on the scene's
 * bus; without a bus the swing still runs, but those events are not raised.
 */
#include "game/swing/ValleyJumper.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/GameEventHost.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerSkinComponent.h"
#include "game/player/PlayerSkinSwapperComponent.h"
#include "game/swing/SwingComponent.h"
#include "platform/engineuti/CoroutineUtility.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/BoundMethods.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace Tavrilo {

namespace {

Kelbrin::GameEvent* JumperBusOf(const Platform::Behaviour& behaviour) {
    const Platform::Scene* scene = behaviour.GetSceneObject().GetScene();
    const GameEventHost* host =
        scene != nullptr ? scene->Manager().FindObjectOfType<GameEventHost>() : nullptr;
    return host != nullptr ? host->HostedGameEvent() : nullptr;
}

// The clamp lets callers pass a ratio that runs past 1: 0.3 s into a 0.15 s reach gives 2, which
// counts as 1 and stays at b.
Platform::Vec3 JumperLerp(Platform::Vec3 a, Platform::Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Moves the object by the share rate x dt (at most all) of its remaining way to target.
void JumperFollow(Platform::SceneObject& o, Platform::Vec3 target, float rate, float deltaTime) {
    // At rate 10 a 0.02 s frame closes 20% of what is left, so the motion slows as it nears the
    // target; a frame of 0.1 s or more lands on it.
    o.SetPosition(JumperLerp(o.Position(), target, deltaTime * rate));
}

void JumperSetKinematic(Platform::SceneObject& player, bool kinematic) {
    if (auto* body = player.GetBehaviour<Platform::PhysicsBody>()) {
        body->SetKinematic(kinematic);
    }
}

} // namespace

void ValleyJumper::RegisterBoundMethods() {
    Platform::BoundMethods::Register<ValleyJumper>(
        "Activate", [](ValleyJumper& jumper, const Platform::BoundCallback&) { jumper.Activate(); });
}

void ValleyJumper::Awake() {
    CollapseRope();
}

void ValleyJumper::CollapseRope() {
    Platform::RopeView* view = rope.Get();
    const Platform::SceneObject* anchor = ropeEndPos.Get();
    if (view != nullptr && anchor != nullptr) {
        view->SetStartPoint(anchor->Position());
        view->SetEndPoint(anchor->Position());
    }
}

void ValleyJumper::Activate() {
    if (ColliderTriggerProxy* proxy = colliderProxy.Get()) {
        // Clearing first keeps a repeated Activate from adding a second listener; it drops the
        // proxy's other listeners too.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent.Add(this, [this](Platform::Collider& other) { OnZoneEntered(other); });
    }
    if (Platform::SceneObject* wall = block.Get()) {
        wall->SetActive(true);
    }
}

void ValleyJumper::OnZoneEntered(Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // Colliders that lead to no entity are ignored, as are entities without a PlayerComponent
    // below.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, ec)) {
        return;
    }
    if (PlayerComponent* player = ec->owner->GetComponent<PlayerComponent>()) {
        Swing(*player);
    }
}

void ValleyJumper::Swing(PlayerComponent& player) {
    Platform::SceneObject* body = player.owner != nullptr ? player.owner->gameObject : nullptr;
    Platform::SceneObject* bank1 = point1.Get();
    Platform::SceneObject* bank2 = point2.Get();
    // Both banks and the player's object are required, and this is checked before anything
    // changes, so a refused call leaves the player untouched. Rope, animator and block are
    // optional.
    if (isSwinging || isCoolingdown || body == nullptr || bank1 == nullptr || bank2 == nullptr) {
        return;
    }
    // Set before the events go out, so a handler that leads back into Swing is turned away.
    isSwinging = true;
    JumperSetKinematic(*body, true);
    if (Kelbrin::GameEvent* bus = JumperBusOf(*this)) {
        if (auto* swing = player.owner->GetComponent<SwingComponent>()) {
            bus->OnStopSwinging.Raise(*swing);
        }
        if (auto* move = player.owner->GetComponent<MoveComponent>()) {
            bus->OnDeactivateMoveComponent.Raise(*move);
        }
        if (auto* animation = player.owner->GetComponent<PlayerAnimationComponent>()) {
            bus->OnPlayerAnimationJumpSwing.Raise(*animation);
        }
    }
    // The body is the fallback, so ropeStartPos is set even when the current skin offers no hand
    // target.
    ropeStartPos = body;
    if (const auto* swapper = player.owner->GetComponent<PlayerSkinSwapperComponent>()) {
        if (const PlayerSkinComponent* skin = swapper->currentSkinComponent.Get()) {
            if (Platform::SceneObject* hand = skin->ropeStartTarget.Get()) {
                ropeStartPos = hand;
            }
        }
    }
    if (Platform::RopeView* view = rope.Get()) {
        view->SetStartPoint(ropeStartPos->Position());
        view->SetEndPoint(ropeStartPos->Position());
    }
    if (Platform::SceneObject* wall = block.Get()) {
        wall->SetActive(false);
    }
    // Half-way between the banks counts as nearer the second: the swing goes to the first.
    const Platform::Vec3 at = body->Position();
    // A player 2 from point1 and 10 from point2 gives true: swing_1to2 plays and point2 is the
    // landing.
    const bool fromFirst =
        Platform::Vec3::Distance(at, bank1->Position()) < Platform::Vec3::Distance(at, bank2->Position());
    if (Platform::AnimationController* arc = swingAnimator.Get()) {
        arc->Play(fromFirst ? Animation_Swing_1to2 : Animation_Swing_2to1, 0, 0.0f);
    }
    corSwinging = Morvalt::EngineUti::CoroutineUtility::RestartCoroutine(
        *this, Swinging(body, fromFirst ? bank2 : bank1), corSwinging);
}

Platform::Routine ValleyJumper::Swinging(Platform::Handle<Platform::SceneObject> player,
                                         Platform::Handle<Platform::SceneObject> landing) {
    const Platform::Time& time = co_await Platform::RoutineTime();
    // Handles are looked up again each frame because their objects may go away between frames. The
    // timer runs on regardless, so the flags and the block are still reset at the end.
    for (float t = 0.0f; t < swingDuration; t += time.DeltaTime()) {
        Platform::SceneObject* body = player.Get();
        const Platform::SceneObject* hand = ropeStartPos.Get();
        const Platform::SceneObject* point = swingPos.Get();
        if (body != nullptr && point != nullptr) {
            JumperFollow(*body, point->Position(), swingSpeed, time.DeltaTime());
        }
        if (Platform::RopeView* view = rope.Get(); view != nullptr && hand != nullptr && ropeEndPos) {
            view->SetStartPoint(hand->Position());
            // The free end reaches the anchor after ropeReachDuration and then stays there through
            // the clamp; the duration must be above zero.
            view->SetEndPoint(JumperLerp(hand->Position(), ropeEndPos->Position(), t / ropeReachDuration));
        }
        co_await Platform::NextFrame();
    }
    for (float t = 0.0f; t < lerpToEndPosDuration; t += time.DeltaTime()) {
        Platform::SceneObject* body = player.Get();
        const Platform::SceneObject* hand = ropeStartPos.Get();
        if (body != nullptr && landing) {
            JumperFollow(*body, landing->Position(), swingSpeed, time.DeltaTime());
        }
        if (Platform::RopeView* view = rope.Get(); view != nullptr && hand != nullptr && ropeEndPos) {
            view->SetStartPoint(hand->Position());
            // Ends swapped against the first phase: 0.05 s into 0.15 s the rope's end is a third
            // of the way back to the hand. A zero duration skips the loop, so it never divides
            // here.
            view->SetEndPoint(JumperLerp(ropeEndPos->Position(), hand->Position(), t / lerpToEndPosDuration));
        }
        co_await Platform::NextFrame();
    }
    isSwinging = false;
    // Both flags change with no wait between them, leaving no frame in which a new swing could
    // start.
    isCoolingdown = true;
    if (Platform::SceneObject* body = player.Get()) {
        GiveControlBack(*body);
    }
    if (Platform::SceneObject* wall = block.Get()) {
        wall->SetActive(true);
    }
    CollapseRope();
    // Trigger entries during the lock are dropped, not queued; the player has to enter again
    // afterwards.
    co_await Platform::WaitSeconds(COOLDOWN_DURATION);
    isCoolingdown = false;
}

void ValleyJumper::GiveControlBack(Platform::SceneObject& player) {
    // Comes before the early return, so the body leaves kinematic mode even when no bus or entity
    // is found.
    JumperSetKinematic(player, false);
    Kelbrin::GameEvent* bus = JumperBusOf(*this);
    const auto* holder = player.GetBehaviour<Kelbrin::EntityComponent>();
    if (bus == nullptr || holder == nullptr || holder->owner == nullptr) {
        return;
    }
    if (auto* move = holder->owner->GetComponent<MoveComponent>()) {
        bus->OnActivateMoveComponent.Raise(*move);
    }
}

} // namespace Tavrilo
