#pragma once

#include "engine/base/Event.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
class Texture;
} // namespace engine

namespace pumvale {

class AssetBundle;

/// The content of a file or a download; nothing when it could not be had.
using Bytes = std::optional<std::string>;

/// The callback types, each named after its arguments and its result.
inline namespace DelegateDef {
template <class T>
using calleeT2Void = engine::Delegate<void(T param)>;

using calleeVoid = engine::Action;
using calleeStr2Void = calleeT2Void<const std::string&>;
using calleeInt2Void = calleeT2Void<int>;
using calleeIntInt2Void = engine::Delegate<void(int param, int param2)>;
using calleeFloat2Void = calleeT2Void<float>;
using calleeFloatBool2Void = engine::Delegate<void(float param, bool param2)>;
using calleeBool2Void = calleeT2Void<bool>;
using calleeBytes2Void = calleeT2Void<const Bytes&>;
using calleeTex2Void = calleeT2Void<std::shared_ptr<engine::Texture>>;
using calleeAB2Void = calleeT2Void<std::shared_ptr<AssetBundle>>;
using calleeStrTex2Void = engine::Delegate<void(const std::string& path, std::shared_ptr<engine::Texture> tex)>;
using calleeStrBytes2Void = engine::Delegate<void(const std::string& param, const Bytes& bytes)>;
using calleeInt2Bool = engine::Delegate<bool(int param)>;
using calleeInt = engine::Delegate<int()>;
using calleeInt2Int = engine::Delegate<int(int param)>;
using calleeInt2Str = engine::Delegate<std::string(int param)>;
using calleeIntStr2Void = engine::Delegate<void(int param, const std::string& value)>;
using calleeStrAB2Void = engine::Delegate<void(const std::string& path, std::shared_ptr<AssetBundle> ab)>;
using calleeBytes2Bytes = engine::Delegate<Bytes(Bytes bytes)>;
using calleeSceneObject2Void = calleeT2Void<engine::SceneObject&>;
using calleeObject2Void = calleeT2Void<const std::any&>;
using calleeBool = engine::Delegate<bool()>;
} // namespace DelegateDef

namespace detail {
template <class... Args>
engine::Event<Args...> EventOf(const engine::Delegate<void(Args...)>&);
} // namespace detail

/// Any number of callbacks of one type: combine them with `+=` and `-=`, and call them all at once.
template <class Callee>
using Multicast = decltype(detail::EventOf(std::declval<Callee>()));

} // namespace pumvale
