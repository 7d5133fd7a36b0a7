/*
 * Lists the platform's behaviour classes in one function and passes each to the BehaviourRegistry
 * by type. Nothing is registered as the program loads: the calls happen when
 * RegisterPlatformBehaviours runs, so it has to run before content that places these classes on
 * objects is read.
 */
#include "platform/PlatformBehaviours.h"

#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineView.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RopeView.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteView.h"
#include "platform/render/TrailView.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"

namespace Platform {

// A new platform behaviour needs two changes in this file: the include of its header, so that the
// type is known, and a Register line in this function. Register is given just the class, with no
// name or factory beside it, so what it needs to know has to come from the class itself.
void RegisterPlatformBehaviours() {
    BehaviourRegistry::Register<PhysicsBody>();
    BehaviourRegistry::Register<BoxCollider>();
    BehaviourRegistry::Register<SphereCollider>();
    BehaviourRegistry::Register<CapsuleCollider>();
    BehaviourRegistry::Register<MeshFilter>();
    BehaviourRegistry::Register<MeshRenderer>();
    BehaviourRegistry::Register<ParticleEffect>();
    BehaviourRegistry::Register<Camera>();
    BehaviourRegistry::Register<DirectionalLight>();
    BehaviourRegistry::Register<Canvas>();
    BehaviourRegistry::Register<CanvasGroup>();
    BehaviourRegistry::Register<LayoutRect>();
    BehaviourRegistry::Register<Image>();
    BehaviourRegistry::Register<TextLabel>();
    BehaviourRegistry::Register<AnimationController>();
    BehaviourRegistry::Register<MeshCollider>();
    BehaviourRegistry::Register<SpriteView>();
    BehaviourRegistry::Register<SpriteMask>();
    BehaviourRegistry::Register<TrailView>();
    BehaviourRegistry::Register<RopeView>();
    BehaviourRegistry::Register<LineView>();
    BehaviourRegistry::Register<NavAgent>();
    BehaviourRegistry::Register<LayoutGroup>();
    BehaviourRegistry::Register<Button>();
    BehaviourRegistry::Register<TextInput>();
    // Post-processing volumes and audio sources are registered along with the kinds the header
    // names.
    BehaviourRegistry::Register<PostProcessVolume>();
    BehaviourRegistry::Register<AudioSource>();
}

} // namespace Platform
