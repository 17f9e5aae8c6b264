/*
 * Names the signatures through which the advert layer and the game call each other, so that
 * neither has to include the other's classes. Most are single delegates that carry a question or
 * an answer; calleeUnitBack is an event that passes a unit by reference.
 */
#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// Declarations are enough here, because the aliases mention these types just by pointer, reference
// or shared_ptr. Code that uses their members must include the definitions.
class Camera;
class Component;
class SceneObject;
} // namespace engine

namespace pumvale {

class ADUnitBase;
class IFBNativeBannerHolder;
class INativeWrapper;
struct AdEvent;

/// The callback types of the advert layer. All are called on the main thread.
namespace ADExternalHandleDef {
using calleeCollectAD = engine::Delegate<void(const AdEvent&)>;
using calleeMainThread = engine::Delegate<void(engine::Action)>;
using calleePipelineInovke = engine::Delegate<void(engine::Action)>;
using calleeVoid2Void = engine::Action;
using calleeInt2Void = engine::Delegate<void(int)>;
using calleeBool2Void = engine::Delegate<void(bool)>;
using calleeBytes2Void = engine::Delegate<void(const std::vector<std::uint8_t>&)>;
using calleeStr2Void = engine::Delegate<void(const std::string&)>;
using calleeString2Int = engine::Delegate<int(const std::string&)>;
using calleeVoid2Bool = engine::Delegate<bool()>;
using calleeVoid2Int = engine::Delegate<int()>;
using calleeUnitBack = engine::Event<ADUnitBase&>;
using calleeFetchMainCamera = engine::Delegate<engine::Camera*()>;
using calleeFetchNative2Show = engine::Delegate<void(std::shared_ptr<INativeWrapper>)>;
using calleeFetchFBBannerHolder = engine::Delegate<IFBNativeBannerHolder*()>;
} // namespace ADExternalHandleDef

} // namespace pumvale
