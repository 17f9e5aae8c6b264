/*
 * Carries the viewer's settings from the command line to the studio and the drawing, with the
 * defaults for what is left out.
 */
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace viewer {

/// What to show, and from where.
struct Options {
    std::vector<std::string> resources;
    std::filesystem::path output = "view.png";
    std::filesystem::path assets = "assets";
    std::array<int, 2> size{540, 960};

    // Left empty when not given, as a given value counts even if it equals the default: --yaw 0
    // still brings in the viewer's own camera.
    std::optional<float> yaw;
    std::optional<float> pitch;
    std::optional<float> fieldOfView;
    std::optional<float> distance;
    std::optional<std::array<float, 3>> target;

    std::string controller;
    std::vector<std::string> parameters;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool bare = false;

    bool runsGame = false;
    float time = 0;
    int frames = 1;
    float step = 0.1f;
    int benchFrames = 0;
};

} // namespace viewer
