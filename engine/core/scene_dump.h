#pragma once

#include <ostream>
#include <string>

namespace eng {

class Scene;
class Object;

// Writes the scene tree as JSON: for every object its name, tag, layer, activation, local and
// world placement, children, and each component with its type and its field list. References
// show as paths ("Parent/Child", "Parent/Child:Type"), assets by name.
void dumpSceneJson(const Scene& scene, std::ostream& out);

// "Root/Child/Object", with ":Type" for a component; "" for an absent reference.
std::string objectPath(const Object* object);

}  // namespace eng
