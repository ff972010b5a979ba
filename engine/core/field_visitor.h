#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace eng {

struct Action;

// A component's field list: every component lists its fields once, in `fields()`, and the same
// list serves copying (references are remapped into the copy), the scene dump and tests.
// Every reference a component holds to a scene object must be in its list, or a copy of a
// template would keep pointing into the template.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void visit(std::string_view name, int& value) = 0;
    virtual void visit(std::string_view name, float& value) = 0;
    virtual void visit(std::string_view name, bool& value) = 0;
    virtual void visit(std::string_view name, std::string& value) = 0;
    virtual void visit(std::string_view name, Vec2& value) = 0;
    virtual void visit(std::string_view name, Vec3& value) = 0;
    virtual void visit(std::string_view name, Color& value) = 0;
    virtual void visit(std::string_view name, RefBase& ref) = 0;
    virtual void visit(std::string_view name, Action& action) = 0;
    virtual void visitAsset(std::string_view name, const Asset* asset) = 0;
    virtual void beginList(std::string_view name, size_t size) = 0;
    virtual void endList() = 0;

    template <class T>
    requires std::is_base_of_v<Asset, T>
    void visit(std::string_view name, std::shared_ptr<T>& asset) { visitAsset(name, asset.get()); }

    template <class T>
    void visit(std::string_view name, std::vector<T>& list) {
        beginList(name, list.size());
        for (auto& element : list) visit(std::string_view{}, element);
        endList();
    }
};

// A visitor of the references among the fields (to objects, in actions): plain values, assets
// and list bounds are passed over.
class ReferenceVisitor : public FieldVisitor {
  public:
    void visit(std::string_view, int&) override {}
    void visit(std::string_view, float&) override {}
    void visit(std::string_view, bool&) override {}
    void visit(std::string_view, std::string&) override {}
    void visit(std::string_view, Vec2&) override {}
    void visit(std::string_view, Vec3&) override {}
    void visit(std::string_view, Color&) override {}
    void visit(std::string_view, RefBase&) override {}
    void visit(std::string_view, Action&) override {}
    void visitAsset(std::string_view, const Asset*) override {}
    void beginList(std::string_view, size_t) override {}
    void endList() override {}
    using FieldVisitor::visit;
};

}  // namespace eng
