// Where the axes of the standard 600 × 540 field cross, in pixels: a plain constant, for tests of
// the Qt-free parts as well.
#pragma once

constexpr int StandardAxisX = 300;
constexpr int StandardAxisY = 270;
