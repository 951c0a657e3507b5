/*
 * Turns a live node tree back into layout JSON, and that JSON into indented text. DumpNode
 * recurses through the tree and hands each living component to DumpComponent, which reads the
 * registered fields and, unless all are asked for, drops those equal to a fresh component's.
 * References to nodes and components are written as paths from the dumped root, which every value
 * writer reaches through the Dumper's shared root and options.
 */
#include "engine/assets/layout_dump.h"

#include <map>
#include <memory>

#include "engine/core/type_registry.h"

namespace engine {
namespace {

using Json = LayoutJson;

// Keeps references to the root and the options, so both must outlive it; DumpLayout makes one for
// a single call.
class Dumper {
  public:
    Dumper(const Node& root, const LayoutDumpOptions& options) : root_(root), options_(options) {}

    // A depth of 0 leaves the children out and 1 adds only the direct ones. A negative depth never
    // counts down to 0, so the whole tree is written.
    Json DumpNode(const Node& node, int depth) {
        Json j = Json::object();
        j["name"] = node.GetName();
        if (!node.IsActiveSelf()) j["active"] = false;
        if (!node.GetTag().empty()) j["tag"] = node.GetTag();
        if (node.GetLayer() != 0) j["layer"] = node.GetLayer();
        if (node.GetLocalPosition() != Vec3::Zero())
            j["position"] = WriteLayoutValue(node.GetLocalPosition());
        const Vec3 r = node.GetLocalEulerAngles();
        if (r != Vec3::Zero())  // a rotation about z alone is written as its angle
            j["rotation"] = (r.x == 0 && r.y == 0) ? WriteLayoutValue(r.z) : WriteLayoutValue(r);
        // A scale equal on all axes shrinks to one number: (2, 2, 2) becomes 2, which the loader
        // spreads over the three axes again.
        const Vec3 s = node.GetLocalScale();
        if (s != Vec3::One())
            j["scale"] = (s.x == s.y && s.y == s.z) ? WriteLayoutValue(s.x) : WriteLayoutValue(s);

        Json components = Json::array();
        for (const auto& c : node.Components())
            if (c->IsAlive()) components.push_back(DumpComponent(*c));
        if (!components.empty()) j["components"] = std::move(components);

        if (depth != 0) {
            Json children = Json::array();
            for (const auto& child : node.Children())
                if (child->IsAlive()) children.push_back(DumpNode(*child, depth - 1));
            if (!children.empty()) j["children"] = std::move(children);
        }
        return j;
    }

  private:
    Json DumpComponent(const Component& c) {
        Json j = Json::object();
        j["type"] = c.TypeName();
        if (!c.IsEnabled()) j["enabled"] = false;
        // A component without registered type information is written with just its type and
        // enabled state, as there are no fields to walk.
        const TypeInfo* info = ComponentRegistry::TypeOf(c);
        if (!info) return j;
        std::vector<const FieldDescriptor*> fields;
        info->AllFields(fields);
        // A null pointer here means every field is written. Otherwise it points into defaults_,
        // whose map entries stay in place when more types are added.
        const Json* defaults = options_.allFields ? nullptr : &Defaults(*info, fields);
        for (const FieldDescriptor* f : fields) {
            Json value = Field(c, *f);
            // Compares the values as JSON, in the form they would be written, so the defaults must
            // be produced by the same Field function with the same options.
            if (defaults && defaults->contains(f->name) && (*defaults)[f->name] == value) continue;
            j[f->name] = std::move(value);
        }
        return j;
    }

    // The values of a freshly made component of the type, to leave out.
    const Json& Defaults(const TypeInfo& info, const std::vector<const FieldDescriptor*>& fields) {
        auto it = defaults_.find(info.name);
        if (it != defaults_.end()) return it->second;
        Json values = Json::object();
        // A type that cannot be created gets an empty object as its defaults, so none of its
        // fields are left out. The fresh component is dropped after its values are read; the JSON
        // is what gets cached, by type name.
        if (info.create) {
            std::unique_ptr<Component> fresh = info.create();
            for (const FieldDescriptor* f : fields) values[f->name] = Field(*fresh, *f);
        }
        return defaults_.emplace(info.name, std::move(values)).first->second;
    }

    // A node outside the dumped tree has no path from the root. Text mode then falls back to the
    // node's own full path, while JSON mode keeps the empty string, which the callers turn into
    // null.
    std::string Path(const Node* node) const {
        if (!node) return {};
        std::string p = PathFromRoot(root_, *node);
        return p.empty() && options_.textValues ? node->GetPath() : p;
    }

    Json NodeValue(const Node* node) const {
        const std::string p = Path(node);
        if (options_.textValues) return p.empty() ? "none" : p;
        return p.empty() ? Json() : Json(p);
    }

    Json ComponentValue(const Component* c) const {
        const std::string p = c ? Path(c->GetNode()) : std::string();
        if (options_.textValues) return p.empty() ? "none" : p + " (" + c->TypeName() + ")";
        if (p.empty()) return Json();
        Json j = Json::object();
        j["node"] = p;
        j["type"] = c->TypeName();
        return j;
    }

    // Uses the short form, a bare "Type.Handler" string, when there is neither a live target nor
    // an argument, and an object otherwise. The loader's ReadHandler accepts both forms.
    Json HandlerValue(const HandlerRef& h) const {
        const Node* target = h.target.Get();
        const bool noArg = std::holds_alternative<std::monostate>(h.arg);
        if (!target && noArg) return h.Name();
        Json j = Json::object();
        j["handler"] = h.Name();
        if (target) j["target"] = NodeValue(target);
        if (const bool* b = std::get_if<bool>(&h.arg))
            j["arg"] = *b;
        else if (const int* i = std::get_if<int>(&h.arg))
            j["arg"] = *i;
        else if (const float* f = std::get_if<float>(&h.arg))
            j["arg"] = TidyFloat(*f);
        else if (const std::string* s = std::get_if<std::string>(&h.arg))
            j["arg"] = *s;
        else if (const auto* n = std::get_if<Handle<Node>>(&h.arg)) {
            // Wrapped in an object so that the loader can tell a node path from a plain string
            // argument.
            Json ref = Json::object();
            ref["node"] = NodeValue(n->Get());
            j["arg"] = std::move(ref);
        } else if (const auto* c = std::get_if<Handle<Component>>(&h.arg)) {
            j["arg"] = ComponentValue(c->Get());
        }
        return j;
    }

    // Reference fields are read through getRef and everything else through get. In text mode a
    // handler list also becomes one string, since that test comes before the list is expanded.
    Json Field(const Component& c, const FieldDescriptor& f) const {
        switch (f.kind) {
            case FieldKind::NodeRef:
                return NodeValue(dynamic_cast<const Node*>(f.getRef(c)));
            case FieldKind::ComponentRef:
                return ComponentValue(dynamic_cast<const Component*>(f.getRef(c)));
            default:
                break;
        }
        const FieldValue value = f.get(c);
        if (options_.textValues) return FieldValueToString(value);
        if (f.kind == FieldKind::HandlerList) {
            Json list = Json::array();
            for (const HandlerRef& h : std::get<std::vector<HandlerRef>>(value))
                list.push_back(HandlerValue(h));
            return list;
        }
        return WriteLayoutValue(value);
    }

    const Node& root_;
    const LayoutDumpOptions& options_;
    std::map<std::string, Json> defaults_;
};

}  // namespace

// Climbs from the node to the root, putting each name in front: for C below B below the root it
// gives "B/C". The root itself is ".", and an empty result means the root is not an ancestor.
std::string PathFromRoot(const Node& root, const Node& node) {
    if (&node == &root) return ".";
    std::string path;
    for (const Node* n = &node; n; n = n->GetParent()) {
        if (n == &root) return path;
        path = path.empty() ? n->GetName() : n->GetName() + "/" + path;
    }
    return {};
}

LayoutJson DumpLayout(const Node& root, const LayoutDumpOptions& options) {
    return Dumper(root, options).DumpNode(root, options.depth);
}

namespace {

// Invalid UTF-8 is replaced instead of making the dump throw, so a badly encoded name cannot stop
// it.
std::string Scalar(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsFlat(const Json& j) {
    for (const Json& v : j)
        if (v.is_structured()) return false;
    return true;
}

// Two-space indentation, with short flat arrays and objects ([1, 2, 3],
// {"node": ".", "type": "Panel"}) on one line, as people write layouts.
void WritePretty(const Json& j, int indent, std::string& out) {
    constexpr size_t kInlineWidth = 72;
    if (!j.is_structured()) {
        out += Scalar(j);
        return;
    }
    const bool object = j.is_object();
    if (j.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    if (IsFlat(j)) {
        std::string line = object ? "{" : "[";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) line += ", ";
            first = false;
            if (object) line += Scalar(Json(it.key())) + ": ";
            line += Scalar(it.value());
        }
        line += object ? "}" : "]";
        // The width counts the bytes of the value alone, without its indentation or key. A longer
        // flat value falls through to the multi-line form.
        if (line.size() <= kInlineWidth) {
            out += line;
            return;
        }
    }
    const std::string inner(size_t(indent + 2), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (object) out += Scalar(Json(it.key())) + ": ";
        WritePretty(it.value(), indent + 2, out);
    }
    // The closing bracket lines up with the line that opened the value, two spaces left of its
    // elements.
    out += "\n" + std::string(size_t(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string DumpLayoutText(const Node& root, const LayoutDumpOptions& options) {
    std::string out;
    WritePretty(DumpLayout(root, options), 0, out);
    return out + "\n";
}

}  // namespace engine
