// Every template the content defines, copied: no reference in the copy points back into its
// template. A copy remaps what each component lists in its fields; this test reads the listed
// references and also each component's own memory, so a reference missing from a list shows.
#include <cstring>
#include <functional>
#include <set>
#include <typeinfo>

#include "engine/audio/audio_source.h"
#include "engine/core/action.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/trail.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/Scr_PP.h"
#include "game/menus/display_turntable.h"
#include "game/menus/price_feedback.h"
#include "game/menus/scr_Notification.h"
#include "game/menus/scr_Shop.h"
#include "game/menus/str_name.h"
#include "game/play/scr_BOOM.h"
#include "game/play/scr_Cup.h"
#include "game/play/scr_Enemy.h"
#include "game/play/scr_ExclamationMark.h"
#include "game/play/scr_Staubsauger.h"
#include "game/play/scr_wall.h"
#include "game/presentation/anim_Popup.h"
#include "game/presentation/anim_PopupText.h"
#include "game/presentation/anim_button.h"
#include "game/presentation/anim_taptostart.h"
#include "game/presentation/anim_water.h"
#include "game/presentation/anim_winPanel.h"
#include "game/presentation/anim_winshine.h"
#include "game/presentation/hide_on_show.h"
#include "game/presentation/level_cap_fit.h"
#include "game/presentation/level_caption.h"
#include "game/presentation/steer_hint.h"
#include "game/presentation/world_label_fit.h"
#include "game/run/scr_Sounds.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

// The size of a component of one of the types listed, or 0.
template <class... C>
size_t sizeAmong(const eng::Component& c) {
    size_t size = 0;
    ((typeid(c) == typeid(C) ? size = sizeof(C) : 0), ...);
    return size;
}

// Every component type the content builds, so that a component's memory can be read whole.
size_t componentSize(const eng::Component& c) {
    return sizeAmong<eng::AudioSource, eng::BlobShadow, eng::BoxVolume, eng::Button, eng::Camera,
                     eng::Canvas, eng::CanvasScaler, eng::DirectionalLight, eng::EventSystem,
                     eng::Image, eng::MeshFilter, eng::MeshRenderer, eng::ParticleEffect,
                     eng::RectTransform, eng::RigidBody, eng::SphereVolume, eng::Text, eng::Trail,
                     DisplayTurntable, Scr_Fade, Scr_PP, anim_Popup, anim_PopupText, anim_button,
                     anim_taptostart, anim_water, anim_winPanel, anim_winshine, scr_BOOM, scr_Cup,
                     scr_Enemy, scr_ExclamationMark, scr_Game, scr_LevelBar, scr_Map, scr_Material,
                     scr_Notification, scr_Perm, scr_Player, scr_Shop, scr_Sounds, scr_Staubsauger,
                     scr_wall, str_name, HideOnShow, LevelCapFit, LevelCaption, PriceFeedback,
                     SteerHint, WorldLabelFit>(c);
}

// Each object of a tree, its transform and its components, by every address a reference to
// one of them can hold.
void addressesOf(const eng::GameObject& go, std::set<const void*>& out) {
    out.insert(&go);
    out.insert(static_cast<const eng::Object*>(&go));
    out.insert(&go.transform());
    out.insert(static_cast<const eng::Object*>(&go.transform()));
    for (const auto& c : go.components()) {
        out.insert(c.get());
        out.insert(static_cast<const eng::Object*>(c.get()));
        out.insert(dynamic_cast<const void*>(c.get()));
    }
    for (const eng::Transform* child : go.transform().children())
        addressesOf(child->gameObject(), out);
}

// The references a component lists, by field name.
class ListedReferences final : public eng::FieldVisitor {
  public:
    std::vector<std::pair<std::string, const eng::Object*>> found;

    void visit(std::string_view name, eng::RefBase& ref) override { add(name, ref.object()); }
    void visit(std::string_view name, eng::Action& action) override {
        add(name, action.target.object());
    }
    void visit(std::string_view, int&) override {}
    void visit(std::string_view, float&) override {}
    void visit(std::string_view, bool&) override {}
    void visit(std::string_view, std::string&) override {}
    void visit(std::string_view, eng::Vec2&) override {}
    void visit(std::string_view, eng::Vec3&) override {}
    void visit(std::string_view, eng::Color&) override {}
    void visitAsset(std::string_view, const eng::Asset*) override {}
    void beginList(std::string_view name, size_t) override { lists_.emplace_back(name); }
    void endList() override { lists_.pop_back(); }

  private:
    void add(std::string_view name, const eng::Object* target) {
        if (!target) return;
        found.emplace_back(name.empty() && !lists_.empty() ? lists_.back() : std::string(name),
                           target);
    }
    std::vector<std::string> lists_;
};

// What in the copy `copy` of `original` still points into the template: "Object/Type.field"
// for each. The two trees are walked side by side, object for object and component for
// component, as a copy mirrors its template.
std::vector<std::string> referencesIntoTemplate(const eng::GameObject& original,
                                                eng::GameObject& copy,
                                                const std::set<const void*>& templ) {
    std::vector<std::string> out;
    const auto where = [&](const eng::GameObject& go, const eng::Component& c) {
        return go.name() + "/" + c.typeName();
    };
    const auto bytesOf = [](const eng::Component& c) {
        return reinterpret_cast<const unsigned char*>(dynamic_cast<const void*>(&c));
    };
    const std::function<void(const eng::GameObject&, eng::GameObject&)> walk =
        [&](const eng::GameObject& from, eng::GameObject& go) {
            if (from.components().size() != go.components().size()) {
                out.push_back(go.name() + ": not a copy of " + from.name());
                return;
            }
            for (size_t i = 0; i < go.components().size(); ++i) {
                eng::Component& c = *go.components()[i];
                ListedReferences listed;
                c.fields(listed);
                for (const auto& [name, target] : listed.found)
                    if (templ.contains(target)) out.push_back(where(go, c) + "." + name);

                const size_t size = componentSize(c);
                if (size == 0) {
                    out.push_back(where(go, c) + ": not a known component type");
                    continue;
                }
                // Any pointer-sized word that the copy took over from its template unchanged and
                // that holds a template object's address. (Comparing with the template's word
                // passes over what a member leaves uninitialised, such as the unused bytes of
                // a short string.)
                const unsigned char* bytes = bytesOf(c);
                const unsigned char* originalBytes = bytesOf(*from.components()[i]);
                for (size_t at = 0; at + sizeof(void*) <= size; at += alignof(void*)) {
                    const void* word = nullptr;
                    const void* originalWord = nullptr;
                    std::memcpy(&word, bytes + at, sizeof(word));
                    std::memcpy(&originalWord, originalBytes + at, sizeof(originalWord));
                    if (word == originalWord && templ.contains(word))
                        out.push_back(where(go, c) + ": a reference at byte " + std::to_string(at) +
                                      " that its fields do not list");
                }
            }
            const auto& fromChildren = from.transform().children();
            const auto& children = go.transform().children();
            if (fromChildren.size() != children.size()) {
                out.push_back(go.name() + ": its children are not a copy of " + from.name() + "'s");
                return;
            }
            for (size_t i = 0; i < children.size(); ++i)
                walk(fromChildren[i]->gameObject(), children[i]->gameObject());
        };
    walk(original, copy);
    return out;
}

class TemplateCopies : public GameTest {
  protected:
    // Copies every template of the loaded scene; returns how many there were.
    size_t copyEveryTemplate() {
        const std::vector<eng::Transform*> templates = scene().templates();
        for (const eng::Transform* t : templates) {
            const eng::GameObject& original = t->gameObject();
            SCOPED_TRACE("template " + original.name());
            std::set<const void*> inside;
            addressesOf(original, inside);
            eng::GameObject& copy = scene().instantiate(original);
            for (const std::string& stale : referencesIntoTemplate(original, copy, inside))
                ADD_FAILURE() << stale;
        }
        return templates.size();
    }
};

TEST_F(TemplateCopies, NoReferenceInACopyPointsIntoItsTemplate) {
    size_t copied = 0;
    for (const int buildIndex : {0, 1}) {  // the game and the map
        SCOPED_TRACE("scene " + std::to_string(buildIndex));
        engine->loadScene(buildIndex);
        frames(1);
        copied += copyEveryTemplate();
    }
    EXPECT_GT(copied, 0u);
}

}  // namespace
}  // namespace ruzar::test
