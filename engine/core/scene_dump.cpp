/*
 * Walks a scene's live roots and then its templates, writing each object and its children as
 * nested JSON. For each component a DumpVisitor is handed to fields(), which calls back with the
 * name and value of each field. References go through objectPath, which turns an engine object
 * into a readable path. The writer is shared along the whole walk, so each begin call must be
 * matched by its end call in the same order.
 */
#include "engine/core/scene_dump.h"

#include "engine/core/action.h"
#include "engine/core/json_writer.h"
#include "engine/core/scene.h"

namespace eng {

namespace {

// Climbs the parents and puts each name in front, so C under B under A gives "A/B/C". The
// "template:" prefix keeps a template's path distinct from that of a live object with the same
// names.
std::string pathOf(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return go.isTemplate() ? "template:" + path : path;
}

void writeVec(JsonWriter& json, Vec3 v) {
    json.beginInlineArray().value(double(v.x)).value(double(v.y)).value(double(v.z)).endArray();
}

class DumpVisitor final : public FieldVisitor {
  public:
    explicit DumpVisitor(JsonWriter& json) : json_(json) {}

    void visit(std::string_view name, int& v) override { key(name).value(v); }
    void visit(std::string_view name, float& v) override { key(name).value(double(v)); }
    void visit(std::string_view name, bool& v) override { key(name).value(v); }
    void visit(std::string_view name, std::string& v) override { key(name).value(v); }
    void visit(std::string_view name, Vec2& v) override {
        key(name).beginInlineArray().value(double(v.x)).value(double(v.y)).endArray();
    }
    void visit(std::string_view name, Vec3& v) override {
        key(name);
        writeVec(json_, v);
    }
    void visit(std::string_view name, Color& c) override {
        key(name).beginInlineArray().value(double(c.r)).value(double(c.g)).value(double(c.b));
        json_.value(double(c.a)).endArray();
    }
    void visit(std::string_view name, RefBase& ref) override {
        if (const Object* o = ref.object())
            key(name).value(objectPath(o));
        else
            key(name).null();
    }
    void visit(std::string_view name, Action& action) override {
        // An action whose target is absent or destroyed shows as an empty string, whatever its
        // label holds.
        key(name).value(action.target ? action.label : std::string{});
    }
    void visitAsset(std::string_view name, const Asset* asset) override {
        if (asset)
            key(name).value(asset->name());
        else
            key(name).null();
    }
    void beginList(std::string_view name, size_t) override {
        // The key is written before the depth rises, so the list's own name appears while its
        // elements are written without names.
        key(name).beginArray();
        ++listDepth_;
    }
    void endList() override {
        --listDepth_;
        json_.endArray();
    }

  private:
    // JSON array elements carry no keys, so the name is dropped inside a list. A field "speed" at
    // depth 0 writes its key and value, but at depth 1 just the value.
    JsonWriter& key(std::string_view name) {
        if (listDepth_ == 0) json_.key(name);
        return json_;
    }
    JsonWriter& json_;
    int listDepth_ = 0;
};

// Recurses with each child's object written inside its parent's "children" array, so the nesting
// of the output mirrors the hierarchy.
void dumpObject(JsonWriter& json, GameObject& go) {
    Transform& t = go.transform();
    json.beginObject();
    json.key("name").value(go.name());
    json.key("tag").value(go.tag());
    json.key("layer").value(go.layer());
    json.key("activeSelf").value(go.activeSelf());
    json.key("activeInHierarchy").value(go.activeInHierarchy());
    json.key("localPosition");
    writeVec(json, t.localPosition());
    json.key("position");
    writeVec(json, t.position());
    json.key("localEulerAngles");
    writeVec(json, t.localEulerAngles());
    json.key("eulerAngles");
    writeVec(json, t.eulerAngles());
    json.key("localScale");
    writeVec(json, t.localScale());
    json.key("components").beginArray();
    for (const auto& c : go.components()) {
        json.beginObject();
        json.key("type").value(c->typeName());
        json.key("enabled").value(c->enabled());
        json.key("fields").beginObject();
        // A new visitor for each component starts at list depth 0, so its first field gets a key.
        DumpVisitor visitor(json);
        c->fields(visitor);
        json.endObject();
        json.endObject();
    }
    json.endArray();
    json.key("children").beginArray();
    for (Transform* child : t.children()) dumpObject(json, child->gameObject());
    json.endArray();
    json.endObject();
}

}  // namespace

// The dynamic type picks the form: a transform yields the same path as its game object, while a
// component adds its type name. Null and other kinds of object give an empty string.
std::string objectPath(const Object* object) {
    if (!object) return {};
    if (const auto* go = dynamic_cast<const GameObject*>(object)) return pathOf(*go);
    if (const auto* t = dynamic_cast<const Transform*>(object)) return pathOf(t->gameObject());
    if (const auto* c = dynamic_cast<const Component*>(object))
        return pathOf(c->gameObject()) + ":" + c->typeName();
    return {};
}

void dumpSceneJson(const Scene& scene, std::ostream& out) {
    JsonWriter json(out, true);
    json.beginObject();
    json.key("buildIndex").value(scene.buildIndex());
    json.key("objects").beginArray();
    for (Transform* root : scene.roots()) dumpObject(json, root->gameObject());
    json.endArray();
    json.key("templates").beginArray();
    for (Transform* root : scene.templates()) dumpObject(json, root->gameObject());
    json.endArray();
    json.endObject();
    out << '\n';
}

}  // namespace eng
