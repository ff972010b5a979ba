#pragma once

#include "engine/core/scene.h"

namespace ruzar {

class scr_Game;
class scr_Perm;

// The playable track of the game scene: the stage template (ground, cup with its bridge, stop
// line, gap pieces, side walls), the ball patterns, the scenery and end pieces the level builder
// copies, the machine with its pull zone, the sun and the water. Hands the templates and shared
// materials to the run controller's fields, and the scenery, house and tree materials with the
// beaches' textures to the profile's. Returns the machine's model: the object under the machine
// that the skin shop dresses, and that pops when the machine grows.
eng::Transform& addTrack(eng::Scene& scene, scr_Game& game, scr_Perm& perm);

// The main camera in its rig behind the machine's start: first in the scene, so that its start
// step, which moves it back on a tall screen, comes before the machine's, which takes its offset.
void addCameraRig(eng::Scene& scene);

}  // namespace ruzar
