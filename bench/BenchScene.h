// The scenes the drawing benchmarks work on: the standard field with its grid and node
// table, and a given number of random segments whose ends lie on grid nodes.
#pragma once

#include "field/Field.h"
#include "field/Grid.h"
#include "field/NodeTable.h"
#include "scene/SceneState.h"
#include "toolkit/Canvas.h"

#include <QSize>

#include <cstdint>
#include <random>

namespace bench {

inline const QSize kFieldSize(FieldWidth, FieldHeight);

// The clipping window of the press benchmarks, in pixels: a centred rectangle that about half of
// the random segments cross or reach into.
constexpr int kWindowLeft = 210, kWindowTop = 180, kWindowRight = 390, kWindowBottom = 360;

// Grid, node table and `count` segments drawn from a fixed seed: every end is a node picked
// uniformly from the node table, so the same count always gives the same scene.
inline void BuildScene(SceneState &scene, int count, std::uint32_t seed = 20240611u)
{
    toolkit::Canvas scratch(kFieldSize);
    DrawGrid(scene, scratch);
    BuildNodeTable(scene, kFieldSize.width());
    ResizeSegments(scene, count);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, scene.NodeCount - 1);
    for (int i = 0; i < count; ++i) {
        const auto &from = scene.Nodes.column(pick(random));
        const auto &to = scene.Nodes.column(pick(random));
        scene.Segments.column(i) = {from[NodePx], from[NodePy], to[NodePx], to[NodePy]};
    }
}

inline void SetBenchWindow(SceneState &scene)
{
    const auto l = static_cast<std::int16_t>(kWindowLeft), t = static_cast<std::int16_t>(kWindowTop);
    const auto r = static_cast<std::int16_t>(kWindowRight), b = static_cast<std::int16_t>(kWindowBottom);
    scene.WinX = {l, l, r, r};
    scene.WinY = {b, t, t, b};
}

} // namespace bench
