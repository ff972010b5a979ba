#pragma once

namespace eng::shaders {

// GLSL ES 3.00 (WebGL2 takes the same text). Attribute locations are fixed here and in the
// renderer's buffer layouts.
extern const char* const kMeshVertex;
// With "#define LIT" for lit and transparent materials, "#define TEXTURED" for a main texture.
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kRibbonVertex;
extern const char* const kRibbonFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
// The scene buffer over the screen: one screen rectangle of two triangles.
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;
// Rectangles given in scene pixels, drawn where the stretch put them: with the edge filter, over
// the stretched scene.
extern const char* const kAreaVertex;
extern const char* const kEdgeFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace eng::shaders
