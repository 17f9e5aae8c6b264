/*
 * Builds the scene to be drawn. Resources are loaded first, then objects are switched on or off
 * and animator parameters set, and only then are the meshes measured. The measured bounds decide
 * the size of the floor and where the camera stands.
 */
#include "viewer/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/DataError.h"
#include "engine/base/Resources.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace viewer {

using namespace engine;

namespace {

constexpr std::string_view SCENES = "scenes/";
constexpr float DEFAULT_PITCH = 22;
constexpr Color FLOOR_COLOR{0.914f, 0.643f, 0.361f};
/// What is framed when there are no meshes, as for an effect.
constexpr Bounds EMPTY_STAGE{{-4, 0, -4}, {4, 8, 4}};

// The kind of a resource is found by trying: a scene by its prefix, then a model, an effect by its
// prefix, and last a prefab. The controller is used for models alone.
void Load(const std::string& path, const Options& options) {
    if (path.starts_with(SCENES)) {
        // Additive, so that a scene joins what was loaded before it.
        Scene::Load(path.substr(SCENES.size()), LoadMode::Additive);
    } else if (const auto model = Resources::Load<Model>(path)) {
        SceneObject& object = SceneObject::Create(path);
        model->Build(object);
        if (!options.controller.empty())
            object.AddComponent<Animator>().SetController(Resources::Require<AnimatorController>(options.controller));
    } else if (path.starts_with("effects/")) {
        auto& system = SceneObject::Create(path).AddComponent<ParticleSystem>();
        system.SetEffect(Resources::Require<ParticleEffect>(path));
        system.Play();
    } else if (const Prefab prefab = Prefab::Load(path)) {
        prefab.Instantiate().SetActive(true);
    } else {
        throw DataError("There is no resource \"" + path + "\"");
    }
}

// Acts on the first match only, going through the roots in order; a root matches by its own name,
// anything deeper by name or path.
void Switch(const std::string& path, bool active) {
    for (SceneObject* root : Scene::roots())
        if (SceneObject* found = root->name == path ? root : root->Find("**/" + path)) return found->SetActive(active);
    throw DataError("There is no object \"" + path + "\"");
}

// Sets the parameter as a number on every animator found: "speed=2" gives speed the value 2, and
// "isRun" without a value gives 1. Text after the sign that is no number makes std::stof throw.
void SetParameter(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    const float value = equals == std::string::npos ? 1 : std::stof(assignment.substr(equals + 1));
    for (Animator* animator : Scene::FindComponents<Animator>()) animator->SetFloat(assignment.substr(0, equals), value);
}

// Bounds are taken to world space before they are joined, so the place, turn and scale of each
// object count.
Bounds MeasureMeshes() {
    Bounds bounds;
    for (const MeshRenderer* renderer : Scene::FindComponents<MeshRenderer>())
        bounds.Add(renderer->mesh()->bounds.Transformed(renderer->transform().worldMatrix()));
    return bounds.empty() ? EMPTY_STAGE : bounds;
}

void AddFloor(const Bounds& subject) {
    // Half the diagonal and half as much again, so the floor sticks out on all sides. The empty
    // stage has half sizes of 4, a half diagonal of about 6.9 and so a reach of about 10.4.
    const float reach = glm::length(subject.halfSize()) * 1.5f;
    auto mesh = std::make_shared<Mesh>();
    Surface& surface = mesh->surfaces.emplace_back();
    surface.indices = {0, 1, 2, 0, 2, 3};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // Slightly below 0, so that the floor does not share a plane with flat parts lying at
        // height 0.
        const Vec3 position(subject.center().x + corner.x * reach, -0.02f, subject.center().z + corner.y * reach);
        surface.vertices.push_back({.position = position, .normal = UP});
        mesh->bounds.Add(position);
    }
    SceneObject::Create("Floor").AddComponent<MeshRenderer>(mesh, std::vector{std::make_shared<Material>(Material{.color = FLOOR_COLOR})});
}

/// At yaw 0 the camera stands on the +z side, which is where models face.
void AddCamera(const Bounds& subject, const Options& options) {
    // Looked up before the viewer's camera is made, so that it cannot be that one. Its sky is
    // taken over, which keeps the background of a scene seen from another side.
    const Camera* own = Camera::Main();
    Camera& camera = SceneObject::Create("Viewer").AddComponent<Camera>();
    if (own) {
        camera.skyTop = own->skyTop;
        camera.skyBottom = own->skyBottom;
    }
    for (Camera* other : Scene::FindComponents<Camera>()) other->SetEnabled(other == &camera);

    camera.fieldOfView = options.fieldOfView.value_or(camera.fieldOfView);
    // The field of view is vertical, so a picture taller than wide sees less across and the camera
    // must stand further off. At 540x960 the factor is 0.5625; for wide pictures it stays 1.
    const float narrowing = std::min(1.0f, static_cast<float>(options.size[0]) / static_cast<float>(options.size[1]));
    // Treats the subject as a ball round its centre, so it fits from any angle. With a half
    // diagonal of 5, a field of view of 60 degrees and 540x960, this is 5 / (0.577 * 0.5625),
    // about 15.4.
    const float fitting = glm::length(subject.halfSize()) / (std::tan(glm::radians(camera.fieldOfView) / 2) * narrowing);
    const float distance = options.distance.value_or(fitting);
    const Vec3 target = options.target ? Vec3((*options.target)[0], (*options.target)[1], (*options.target)[2]) : subject.center();
    const Quat rotation = FromEuler({options.pitch.value_or(DEFAULT_PITCH), 180 + options.yaw.value_or(0), 0});
    // Steps back from the target against the view direction, so the target stays in the middle of
    // the picture at any yaw and pitch.
    camera.transform().SetPositionAndRotation(target - rotation * FORWARD * distance, rotation);
    // The clip planes follow the distance, so that small and huge subjects both fit between them:
    // at a distance of 20 the near plane is at 1 and the far one at 80 or more.
    camera.nearClip = distance / 20;
    camera.farClip = std::max(camera.farClip, distance * 4);
}

} // namespace

void SetUpStudio(const Options& options) {
    // Everything is loaded before the first switch, so --show and --hide can name objects of any
    // resource.
    for (const std::string& path : options.resources) Load(path, options);
    for (const std::string& path : options.shown) Switch(path, true);
    for (const std::string& path : options.hidden) Switch(path, false);
    for (const std::string& assignment : options.parameters) SetParameter(assignment);

    const Bounds subject = MeasureMeshes();
    // Only the first resource decides whether this is a scene that goes without a floor. There
    // must be one, which the command line requires. The floor comes after the measuring, so it
    // does not push the camera back.
    if (!options.bare && !options.resources.front().starts_with(SCENES)) AddFloor(subject);
    const bool isAimed = options.yaw || options.pitch || options.fieldOfView || options.distance || options.target;
    if (isAimed || !Camera::Main()) AddCamera(subject, options);
}

} // namespace viewer
