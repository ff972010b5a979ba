#pragma once

#include "engine/physics/layer_matrix.h"

namespace ruzar {

// The game's physics layers, and what meets what (applyPhysicsLayers). The layers not listed
// (1–7, 15–31) meet each other and layers 0, 9 and 11.
//
//  layer  holds                                             meets
//   0     track, walls, cup walls, bridges, scenery;        0, 8, 9, 10, 11, 13, 14
//         balls the machine has touched
//   8     the machine: its body and its trigger             0, 11, 12, 14
//   9     balls counted in a cup                            0, 9, 10, 11
//  10     a cup's counting trigger                          0, 9, 11
//  11     loose balls, as the level builder places them     0, 8, 9, 10, 11, 13, 14
//  12     stop lines                                        8
//  13     the pull zone                                     0, 11
//  14     hazard triggers: enemies, sliding walls,          0, 8, 11
//         barrels, warning marks
//
// Why: balls of every layer roll on the track and against each other, and the cup counts them
// all. The machine pushes and touches loose and touched balls, and trips stop lines, barrels and
// warning marks; it passes over the balls counted in a cup, and the pull zone does not draw them
// out again. Enemies and walls take the balls on the track. A barrel's blast spares touched
// balls by its own test of layer 0, not by this table.
enum PhysicsLayer : int {
    kLayerDefault = 0,
    kLayerMachine = 8,
    kLayerCounted = 9,
    kLayerCup = 10,
    kLayerLoose = 11,
    kLayerStop = 12,
    kLayerPull = 13,
    kLayerHazard = 14,
};

// Writes the table above into the physics world's layer matrix (PhysicsWorld::layers()).
void applyPhysicsLayers(eng::LayerMatrix& matrix);

}  // namespace ruzar
