#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Fields;
class Texture;

/// A number drawn anew for each particle. In data it is `[min, max]`, or one number.
struct Range {
    float min = 0;
    float max = 0;

    static Range Read(const DataReader& data);
    float Draw() const;
};

/// Colours along a particle's life. In data it is `[[0, "#FFFFFF"], [1, "#FF000000"]]`.
class Gradient {
public:
    static Gradient Read(const DataReader& data);
    /// White for a gradient without keys.
    Color Evaluate(float age) const;

private:
    std::vector<std::pair<float, Color>> _keys;
};

/// What an emitter emits and how that looks; docs/rendering.md explains each field.
struct ParticleEffect {
    // Spelled as in data.
    enum class Space { local, world };
    enum class Shape { sphere, hemisphere, cone, circle, disc, box };
    enum class Facing { camera, ground, velocity };

    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& field);
    };

    /// Where a particle starts, and the unit direction in which it sets off.
    struct Launch {
        Vec3 position;
        Vec3 direction;
    };

    static constexpr std::string_view EXTENSIONS[] = {".json"};
    static std::shared_ptr<ParticleEffect> FromFile(const std::filesystem::path& file);

    float duration = 1;
    bool loop = false;
    float delay = 0;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;
    Space space = Space::local;

    Shape shape = Shape::sphere;
    Range radius;
    float angle = 25;
    Vec3 box{1};

    Range lifetime{1, 1};
    Range speed;
    Range size{1, 1};
    Range rotation;
    Range spin;
    Range flutter;
    std::vector<Color> colors;
    float gravity = 0;
    float drag = 0;

    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;

    std::shared_ptr<Texture> texture;
    IVec2 tiles{1};
    float tileCycles = 0;
    Facing facing = Facing::camera;
    float stretch = 0.05f;
    float aspect = 1;
    bool additive = false;
    bool overlay = false;

    Launch DrawLaunch() const;
    void Describe(Fields& field);
};

} // namespace engine
