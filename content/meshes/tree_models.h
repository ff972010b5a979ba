#pragma once

#include "engine/core/maths.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace ruzar {

// Where a tree's parts go and how each is painted. The forest sends needles, leaves and wood to
// three meshes for the three tree materials; decorations send all of them to one palette mesh.
struct TreeTarget {
    eng::Mesh* needles;
    eng::Paint needlePaint;
    eng::Mesh* leaves;
    eng::Paint leafPaint;
    eng::Mesh* wood;
    eng::Paint woodPaint;
};

// Low-poly trees standing on y = 0 at `where` (which may turn and scale them), about `height`
// tall, flat-shaded.
void addPine(const TreeTarget& target, const eng::Mat4& where, float height);
// `lean` tips the trunk over towards +x by that many degrees over its height.
void addPalm(const TreeTarget& target, const eng::Mat4& where, float height, float lean);
void addBroadleaf(const TreeTarget& target, const eng::Mat4& where, float height);

}  // namespace ruzar
