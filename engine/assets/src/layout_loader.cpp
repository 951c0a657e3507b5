/*
 * Builds a tree of nodes and components from layout JSON, collecting labelled error messages along
 * the way and returning the tree only when there are none. BuildNode walks the document
 * recursively, expands repeats and includes, and sets plain values at once. References to nodes
 * and components, and handler lists, are queued as steps that Build runs after the whole tree
 * exists, because a path may name a node that comes later in the file. Each file has its own
 * Scope, and its paths start at that scope's root, while a Context carries the repeat number and
 * depth downwards.
 */
#include "engine/assets/layout_loader.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/assets/layout_values.h"
#include "engine/assets/resource_path.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

using Json = LayoutJson;

// Arrays and objects nest at most this deep in a layout file (nodes take two
// levels each: the node and its "children").
constexpr int kMaxJsonDepth = 2 * kMaxLayoutDepth + 16;

// Thrown from the parser callback to abandon the parse once the limit is passed. It does not
// derive from std::exception, so ParseLayoutText needs a separate handler for it.
struct TooDeep {};

// Parses with comments allowed; on failure `error` says where.
std::optional<Json> ParseLayoutText(std::string_view text, std::string& error) {
    try {
        // The callback is used only for its depth; returning true keeps every parsed value in the
        // document.
        Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxJsonDepth) throw TooDeep{};
            return true;
        };
        return Json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/true,
                           /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        std::string what = e.what();
        const size_t cut = what.find("] ");
        error = cut == std::string::npos ? what : what.substr(cut + 2);
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

void ReplaceAll(std::string& s, const std::string& number) {
    // The search resumes after the inserted number, so replaced text is not scanned again. With
    // the number 12, "Slot{n}" becomes "Slot12".
    for (size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at + number.size()))
        s.replace(at, 3, number);
}

void SubstituteAll(Json& j, const std::string& number) {
    if (j.is_string()) {
        ReplaceAll(j.get_ref<std::string&>(), number);
    } else if (j.is_array() || j.is_object()) {
        // Iterating an object visits its values, so a "{n}" inside a key stays as it is.
        for (Json& element : j) SubstituteAll(element, number);
    }
}

// A copy of a node with "{n}" replaced in everything but its children, which
// are left out of the copy: each child is handled when it is built, with the
// n of its own innermost repeat.
Json SubstituteNode(const Json& node, int n) {
    Json copy = Json::object();
    const std::string number = std::to_string(n);
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() == "children") continue;
        Json value = it.value();
        SubstituteAll(value, number);
        copy[it.key()] = std::move(value);
    }
    return copy;
}

// Accepts "." or names joined by single slashes. This checks only the form; whether the node
// exists is found out by the pending steps.
bool IsNodePath(const std::string& path) {
    if (path == ".") return true;
    if (path.empty()) return false;
    size_t start = 0;
    // The comparison includes path.size() so that a trailing slash is caught: for "a/" the second
    // pass starts at 2, finds an empty segment and fails.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end == start) return false;  // empty segment
        start = end + 1;
    }
    return true;
}

Node* FindPath(Node* root, const std::string& path) {
    if (path == ".") return root;
    return root->Find(path);
}

// These names are compared with a handler's parameterKind in ReadHandler. Node and component
// arguments are named there, because they are not yet in the MessageArg at that point.
const char* ArgKind(const MessageArg& arg) {
    if (std::holds_alternative<bool>(arg)) return "bool";
    if (std::holds_alternative<int>(arg)) return "int";
    if (std::holds_alternative<float>(arg)) return "float";
    if (std::holds_alternative<std::string>(arg)) return "string";
    return "none";
}

// A layout file (or an included one): its label and its root once built.
struct Scope {
    std::string label;
    // Set by BuildNode to the first node made in this scope and owned by the tree, not by the
    // scope. Paths in this file are looked up from here.
    Node* root = nullptr;
};

struct Context {
    std::optional<int> n;  // of the innermost repeat
    // Grows by one for each level of children and for each include, and is checked against
    // kMaxLayoutDepth.
    int depth = 0;
};

// A node or component named in a handler argument, resolved after the tree
// is complete.
struct ObjectRef {
    std::string path;
    std::string type;  // empty for a node
};

// A handler between parsing and resolving: `ref` already holds the type, the method and any
// literal argument, while `target` and `arg` keep paths until the pending step turns them into
// handles.
struct HandlerEntry {
    HandlerRef ref;
    std::optional<std::string> target;
    std::optional<ObjectRef> arg;
};

// Good for one Build call: the errors, counters and pending steps build up and are not reset, and
// the queued steps capture `this`. LoadLayout therefore makes a new one for each layout.
class Builder {
  public:
    explicit Builder(const LayoutOptions& options) : options_(options) {}

    LayoutResult Build(std::string_view label, std::string_view text) {
        LayoutResult result;
        Scope& scope = scopes_.emplace_back(Scope{std::string(label)});
        std::string parseError;
        std::optional<Json> doc = ParseLayoutText(text, parseError);
        if (!doc) {
            result.errors.push_back(scope.label + ": " + parseError);
            return result;
        }
        // Reported without stopping, so that the errors in the rest of the file show up in the
        // same run.
        if (doc->is_object() && doc->contains("repeat"))
            Error(scope, NameOf(*doc, "(root)"), "the root node cannot repeat");
        std::unique_ptr<Node> root = BuildNode(*doc, "", Context{}, scope, nullptr);
        // The steps run even when building has already failed, to report broken references too.
        // They append to errors_, so the list may be moved into the result only after this loop.
        for (auto& step : pending_) step();
        result.errors = std::move(errors_);
        // One error anywhere discards the whole tree; a caller gets either a root or messages, not
        // a partial layout.
        if (result.errors.empty()) result.root = std::move(root);
        return result;
    }

  private:
    void Error(const Scope& scope, const std::string& path, const std::string& what) {
        errors_.push_back(scope.label + ": " + path + ": " + what);
    }

    // Finds a name for messages where BuildNode has not worked one out; a missing or non-string
    // name gives the fallback.
    static std::string NameOf(const Json& node, const std::string& fallback) {
        if (node.is_object()) {
            auto it = node.find("name");
            if (it != node.end() && it->is_string()) return it->get<std::string>();
        }
        return fallback;
    }

    // Builds one node (not its repeats: the caller expands those). `name`
    // overrides the node's own name (an including node's).
    std::unique_ptr<Node> BuildNode(const Json& raw, const std::string& parentPath,
                                    const Context& ctx, Scope& scope, const std::string* name) {
        // Stands in for the path until the name is known, for errors that prevent the node from
        // being made at all.
        const std::string fallbackPath = parentPath.empty() ? "(root)" : parentPath + "/?";
        if (!raw.is_object()) {
            Error(scope, fallbackPath, "a node must be an object, not " + DescribeJson(raw));
            return nullptr;
        }
        // Includes raise the depth as well as children, so this also bounds a chain of layouts
        // that include one another.
        if (ctx.depth >= kMaxLayoutDepth) {
            Error(scope, fallbackPath,
                  "nodes nested deeper than " + std::to_string(kMaxLayoutDepth) + " levels");
            return nullptr;
        }
        if (nodesMade_ >= kMaxLayoutNodes) {
            // Said once: the layout fails as a whole, and every later node would repeat it.
            if (!tooManyNodes_)
                Error(scope, fallbackPath,
                      "the layout makes more than " + std::to_string(kMaxLayoutNodes) + " nodes");
            tooManyNodes_ = true;
            return nullptr;
        }
        ++nodesMade_;
        // Holds the substituted copy for as long as `j` refers to it. Outside a repeat no copy is
        // made and `j` is the raw node.
        std::optional<Json> substituted;
        if (ctx.n) substituted = SubstituteNode(raw, *ctx.n);
        const Json& j = substituted ? *substituted : raw;

        // The name decides the path used in every later message.
        std::string nodeName;
        bool nameOk = true;
        // A name given by an including node wins over the node's own. A node with neither is
        // accepted if it has an "include", because it then takes the included root's name.
        if (name) {
            nodeName = *name;
        } else if (auto it = j.find("name"); it != j.end() && it->is_string()) {
            nodeName = it->get<std::string>();
        } else if (!j.contains("include")) {
            nameOk = false;
        }
        // A missing or empty name shows as "?", so an unnamed child of Panel is reported as
        // "Panel/?".
        std::string path = [&] {
            const std::string shown = nameOk && !nodeName.empty() ? nodeName : "?";
            return parentPath.empty() ? shown : parentPath + "/" + shown;
        }();
        if (!nameOk) {
            Error(scope, path,
                  j.contains("name") ? "\"name\" must be a string" : "a node needs a \"name\"");
        } else if (!name && j.contains("name") && nodeName.empty()) {
            Error(scope, path, "empty node name");
        } else if (nodeName.find('/') != std::string::npos) {
            Error(scope, path, "node name '" + nodeName + "' contains '/'");
        }

        std::unique_ptr<Node> node;
        // The included root becomes this very node. It has to be made first, so that the keys
        // below apply on top of what the included file set, and this node's components and
        // children join the included ones.
        if (auto inc = j.find("include"); inc != j.end()) {
            const std::string* override = j.contains("name") && nameOk ? &nodeName : nullptr;
            node = BuildInclude(*inc, parentPath, path, ctx, scope, override);
            // Unnamed, the node takes the included root's name.
            if (node && !override)
                path = parentPath.empty() ? node->GetName() : parentPath + "/" + node->GetName();
        }
        // Also reached when an include failed. The plain node lets the remaining keys, components
        // and children be checked; the load fails anyway, since the failure has been recorded.
        if (!node) node = std::make_unique<Node>(nodeName);
        // Must happen before the children are built: the first node to get here in a scope is its
        // root, and later ones find the pointer set.
        if (!scope.root) scope.root = node.get();
        Node* self = node.get();

        // Keys with their own handling before or after this loop are skipped, and an unrecognised
        // key is an error, so a misspelling is not silently ignored.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            if (key == "name" || key == "include" || key == "repeat" || key == "children" ||
                key == "components") {
                continue;
            } else if (key == "active") {
                if (v.is_boolean())
                    self->SetActive(v.get<bool>());
                else
                    Error(scope, path, "\"active\" must be true or false");
            } else if (key == "tag") {
                if (v.is_string())
                    self->SetTag(v.get<std::string>());
                else
                    Error(scope, path, "\"tag\" must be a string");
            } else if (key == "layer") {
                FieldValue layer;
                std::string why;
                if (ReadLayoutValue(v, FieldKind::Int, layer, why))
                    self->SetLayer(std::get<int>(layer));
                else
                    Error(scope, path, "\"layer\": " + why);
            } else if (key == "position" || key == "rotation" || key == "scale") {
                ReadTransform(key, v, *self, scope, path);
            } else {
                Error(scope, path, "unknown key '" + key + "'");
            }
        }

        if (auto comps = j.find("components"); comps != j.end()) {
            if (!comps->is_array()) {
                Error(scope, path, "\"components\" must be an array");
            } else {
                for (const Json& c : *comps) BuildComponent(c, *self, scope, path);
            }
        }

        // Read from the raw node because SubstituteNode leaves the children out of its copy. Each
        // child is substituted in its own BuildNode call, with the number passed down in childCtx.
        if (auto kids = raw.find("children"); kids != raw.end()) {
            if (!kids->is_array()) {
                Error(scope, path, "\"children\" must be an array");
            } else {
                Context childCtx = ctx;
                childCtx.depth = ctx.depth + 1;
                for (const Json& child : *kids) BuildChildren(child, path, childCtx, scope, *self);
            }
        }
        return node;
    }

    // One child entry: a node, or a repeated node standing for its copies.
    void BuildChildren(const Json& child, const std::string& path, const Context& ctx, Scope& scope,
                       Node& parent) {
        // A child that is not an object goes on to BuildNode, which reports it.
        auto rep = child.is_object() ? child.find("repeat") : child.end();
        if (child.is_object() && rep != child.end()) {
            int from = 1, count = 0;
            if (!ReadRepeat(*rep, from, count, scope, path + "/" + NameOf(child, "?"))) return;
            // Stops at the node limit too; otherwise every remaining copy would call BuildNode
            // just to be turned away.
            for (int k = 0; k < count && !tooManyNodes_; ++k) {
                Context repeated = ctx;
                // Replaces the number of an outer repeat for this subtree. From 5 with a count of
                // 3, the copies get 5, 6 and 7. The depth stays the same, as the copies are
                // siblings.
                repeated.n = from + k;
                if (auto made = BuildNode(child, path, repeated, scope, nullptr))
                    parent.AddChild(std::move(made));
            }
            return;
        }
        if (auto made = BuildNode(child, path, ctx, scope, nullptr))
            parent.AddChild(std::move(made));
    }

    // Takes either a bare count or an object. `from` keeps the caller's value of 1 when not given,
    // while an object must have a count. On false the error has already been recorded and nothing
    // should be built.
    bool ReadRepeat(const Json& r, int& from, int& count, Scope& scope, const std::string& path) {
        FieldValue v;
        std::string why;
        if (r.is_number()) {
            if (!ReadLayoutValue(r, FieldKind::Int, v, why)) {
                Error(scope, path, "\"repeat\": " + why);
                return false;
            }
            count = std::get<int>(v);
        } else if (r.is_object()) {
            bool ok = true;
            for (auto it = r.begin(); it != r.end(); ++it) {
                if (it.key() != "count" && it.key() != "from") {
                    Error(scope, path, "\"repeat\": unknown key '" + it.key() + "'");
                    ok = false;
                } else if (!ReadLayoutValue(it.value(), FieldKind::Int, v, why)) {
                    Error(scope, path, "\"repeat\" " + it.key() + ": " + why);
                    ok = false;
                } else {
                    (it.key() == "count" ? count : from) = std::get<int>(v);
                }
            }
            if (!r.contains("count")) {
                Error(scope, path, "\"repeat\" needs a \"count\"");
                ok = false;
            }
            if (!ok) return false;
        } else {
            Error(scope, path, "\"repeat\" must be a count or {\"count\": n, \"from\": first}");
            return false;
        }
        // Zero is valid and makes no copies.
        if (count < 0 || count > kMaxRepeatCount) {
            Error(scope, path,
                  "\"repeat\" count " + std::to_string(count) + " is outside 0.." +
                      std::to_string(kMaxRepeatCount));
            return false;
        }
        // The copies are numbered from .. from + count - 1, and that last number must be an int.
        if (count > 0 && from > std::numeric_limits<int>::max() - (count - 1)) {
            Error(scope, path,
                  "\"repeat\" from " + std::to_string(from) + " with count " +
                      std::to_string(count) + " numbers copies past " +
                      std::to_string(std::numeric_limits<int>::max()));
            return false;
        }
        return true;
    }

    // Loads another layout and builds its root in the place of the including node. `parentPath`
    // and `name` are passed on, so messages show the position in the combined tree, but under the
    // included file's label. Null means that no node was made and the reason is already among the
    // errors.
    std::unique_ptr<Node> BuildInclude(const Json& value, const std::string& parentPath,
                                       const std::string& path, const Context& ctx, Scope& scope,
                                       const std::string* name) {
        if (!value.is_string()) {
            Error(scope, path, "\"include\" must be a layout name");
            return nullptr;
        }
        const std::string included = value.get<std::string>();
        if (!options_.include) {
            Error(scope, path,
                  "cannot include '" + included + "': includes are not available here");
            return nullptr;
        }
        // The stack holds the includes being built right now, but not the main layout, which Build
        // knows only by its label. If main layout m includes a, and a includes m, the loop is
        // found on the second visit to a and reported as "a -> m -> a".
        for (const std::string& open : includeStack_) {
            if (open != included) continue;
            std::string cycle;
            for (const std::string& s : includeStack_) cycle += s + " -> ";
            Error(scope, path, "include cycle: " + cycle + included);
            return nullptr;
        }
        std::optional<LayoutSource> source = options_.include(included);
        if (!source) {
            Error(scope, path, "included layout '" + included + "' not found");
            return nullptr;
        }
        // A new scope makes paths in the included file start at its own root. Appending to the
        // deque leaves `scope`, itself an element of it, where it is.
        Scope& inner = scopes_.emplace_back(Scope{source->label});
        std::string parseError;
        std::optional<Json> doc = ParseLayoutText(source->text, parseError);
        if (!doc) {
            errors_.push_back(inner.label + ": " + parseError + " (included by " + scope.label +
                              " at " + path + ")");
            return nullptr;
        }
        if (doc->is_object() && doc->contains("repeat"))
            Error(inner, path, "the root node of an included layout cannot repeat");
        // Popped again after the build, so a layout may be included many times side by side; only
        // an include inside itself is a cycle.
        includeStack_.push_back(included);
        // Copying the context hands the repeat number on, so "{n}" in an included file takes the
        // number of the repeat around the include.
        Context innerCtx = ctx;
        innerCtx.depth = ctx.depth + 1;
        std::unique_ptr<Node> node = BuildNode(*doc, parentPath, innerCtx, inner, name);
        includeStack_.pop_back();
        return node;
    }

    void ReadTransform(const std::string& key, const Json& v, Node& node, Scope& scope,
                       const std::string& path) {
        FieldValue value;
        std::string why;
        // Only scale and rotation have a one-number form: a scale of 2 becomes (2, 2, 2) and a
        // rotation of 90 becomes (0, 0, 90). A lone number for position goes on to the Vec3
        // reading below.
        if (v.is_number() && (key == "scale" || key == "rotation")) {
            if (!ReadLayoutValue(v, FieldKind::Float, value, why))
                return Error(scope, path, "\"" + key + "\": " + why);
            const float f = std::get<float>(value);
            if (key == "scale")
                node.SetLocalScale({f, f, f});
            else
                node.SetLocalEulerAngles({0, 0, f});  // a number is the angle about z
            return;
        }
        if (!ReadLayoutValue(v, FieldKind::Vec3, value, why)) {
            Error(scope, path, "\"" + key + "\": " + why);
            return;
        }
        Vec3 p = std::get<Vec3>(value);
        if (key == "position") {
            node.SetLocalPosition(p);
        } else if (key == "rotation") {
            node.SetLocalEulerAngles(p);
        } else {
            if (v.size() == 2) p.z = 1;  // [x, y] scales keep z
            node.SetLocalScale(p);
        }
    }

    // Makes one component and fills in its fields. A bad field is reported and the loop goes on,
    // so one pass finds the errors of all fields.
    void BuildComponent(const Json& c, Node& node, Scope& scope, const std::string& path) {
        if (!c.is_object()) {
            Error(scope, path, "a component must be an object, not " + DescribeJson(c));
            return;
        }
        auto typeIt = c.find("type");
        if (typeIt == c.end() || !typeIt->is_string()) {
            Error(scope, path, "a component needs a \"type\" name");
            return;
        }
        const std::string type = typeIt->get<std::string>();
        const TypeInfo* info = ComponentRegistry::Find(type);
        if (!info) {
            Error(scope, path, "unknown component type '" + type + "'");
            return;
        }
        std::unique_ptr<Component> made = info->create ? info->create() : nullptr;
        if (!made) {
            Error(scope, path, "component type '" + type + "' cannot be made (it is abstract)");
            return;
        }
        // The node owns the component from here on. Steps queued by ReadField keep a reference to
        // it, so it must stay alive and in place until Build has run them.
        Component* comp = node.AddComponent(std::move(made));
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            if (key == "enabled") {
                if (it->is_boolean())
                    comp->SetEnabled(it->get<bool>());
                else
                    Error(scope, path, "\"enabled\" of " + type + " must be true or false");
                continue;
            }
            const FieldDescriptor* field = info->FindField(key);
            if (!field) {
                Error(scope, path, "unknown field '" + key + "' of " + type);
                continue;
            }
            ReadField(*comp, type, *field, it.value(), scope, path);
        }
    }

    // Sorts fields by when they can be set: reference and handler fields go to readers that queue
    // a step, and all other kinds are converted and set right away.
    void ReadField(Component& comp, const std::string& type, const FieldDescriptor& field,
                   const Json& v, Scope& scope, const std::string& path) {
        const std::string what = "field '" + field.name + "' of " + type;
        switch (field.kind) {
            case FieldKind::NodeRef:
                ReadNodeRef(comp, what, field, v, scope, path);
                return;
            case FieldKind::ComponentRef:
                ReadComponentRef(comp, what, field, v, scope, path);
                return;
            case FieldKind::HandlerList:
                ReadHandlers(comp, what, field, v, scope, path);
                return;
            default:
                break;
        }
        FieldValue value;
        std::string why;
        if (!ReadLayoutValue(v, field.kind, value, why)) {
            Error(scope, path, what + ": " + why);
            return;
        }
        // The setter can still refuse a value whose JSON had the right form, so its result must be
        // checked.
        if (!field.set(comp, value))
            Error(scope, path, what + ": the value " + v.dump() + " was refused");
    }

    void ReadNodeRef(Component& comp, const std::string& what, const FieldDescriptor& field,
                     const Json& v, Scope& scope, const std::string& path) {
        // Null needs no lookup, so the reference is cleared at once instead of being queued.
        if (v.is_null()) {
            field.setRef(comp, nullptr);
            return;
        }
        if (!v.is_string() || !IsNodePath(v.get<std::string>())) {
            Error(scope, path,
                  what + ": expected a child path (\".\" for the root) or null, got " +
                      (v.is_string() ? "\"" + v.get<std::string>() + "\"" : DescribeJson(v)));
            return;
        }
        const std::string target = v.get<std::string>();
        // The component, field and scope are captured by reference and must outlive the step. The
        // strings are copied, since the caller's are gone by the time it runs.
        pending_.push_back([this, &comp, &field, &scope, what, path, target] {
            // Looked up from the root of the file that holds the reference, not from the node that
            // has the component.
            Node* node = FindPath(scope.root, target);
            if (!node) return Error(scope, path, what + ": no node '" + target + "' in the layout");
            if (!field.setRef(comp, node))
                Error(scope, path, what + ": node '" + target + "' was refused");
        });
    }

    // {"node": path, "type": "TypeName"}; false with an error otherwise.
    bool ReadObjectRef(const Json& v, bool typeAllowed, ObjectRef& out, std::string& why) {
        if (!v.is_object()) {
            why = "expected {\"node\": path" +
                  std::string(typeAllowed ? ", \"type\": name}" : "}") + ", got " + DescribeJson(v);
            return false;
        }
        for (auto it = v.begin(); it != v.end(); ++it) {
            // A known key with a good value is taken here or in the next branch. A known key that
            // fails its test drops to the "bad" message, and any other key is unknown.
            if (it.key() == "node" && it->is_string() && IsNodePath(it->get<std::string>())) {
                out.path = it->get<std::string>();
            } else if (it.key() == "type" && typeAllowed && it->is_string()) {
                out.type = it->get<std::string>();
                // The registry does not depend on the tree, so a wrong type name is reported now
                // instead of in the pending step.
                if (!ComponentRegistry::Find(out.type)) {
                    why = "unknown component type '" + out.type + "'";
                    return false;
                }
            } else if (it.key() == "node" || it.key() == "type") {
                why = "bad \"" + it.key() + "\": " + it->dump();
                return false;
            } else {
                why = "unknown key '" + it.key() + "'";
                return false;
            }
        }
        // Empty only when there was no "node" key, because IsNodePath rejects an empty string.
        if (out.path.empty()) {
            why = "a reference needs a \"node\" path";
            return false;
        }
        return true;
    }

    // Checks the form of the reference now and finds the component later. With a "type" the node
    // must have that component; without one, the field picks from the node's components.
    void ReadComponentRef(Component& comp, const std::string& what, const FieldDescriptor& field,
                          const Json& v, Scope& scope, const std::string& path) {
        if (v.is_null()) {
            field.setRef(comp, nullptr);
            return;
        }
        ObjectRef ref;
        std::string why;
        if (!ReadObjectRef(v, true, ref, why)) return Error(scope, path, what + ": " + why);
        pending_.push_back([this, &comp, &field, &scope, what, path, ref] {
            Node* node = FindPath(scope.root, ref.path);
            if (!node)
                return Error(scope, path, what + ": no node '" + ref.path + "' in the layout");
            if (!ref.type.empty()) {
                Component* target = node->GetComponent(ref.type);
                if (!target)
                    return Error(scope, path,
                                 what + ": node '" + ref.path + "' has no " + ref.type);
                if (!field.setRef(comp, target))
                    Error(scope, path, what + ": a " + ref.type + " is not what it takes");
                return;
            }
            // setRef doubles as the test of fit: components are offered in order and the first one
            // the field accepts is kept.
            for (const auto& candidate : node->Components())
                if (field.setRef(comp, candidate.get())) return;
            Error(scope, path, what + ": node '" + ref.path + "' has no component it takes");
        });
    }

    // Checks every entry before giving up, so each bad handler is reported with its index, counted
    // from 0. One bad entry keeps the whole list from being queued.
    void ReadHandlers(Component& comp, const std::string& what, const FieldDescriptor& field,
                      const Json& v, Scope& scope, const std::string& path) {
        if (!v.is_array()) return Error(scope, path, what + ": expected an array of handlers");
        std::vector<HandlerEntry> descs;
        bool ok = true;
        for (size_t i = 0; i < v.size(); ++i) {
            HandlerEntry desc;
            std::string why;
            if (ReadHandler(v[i], desc, why)) {
                descs.push_back(std::move(desc));
            } else {
                Error(scope, path, what + ": handler " + std::to_string(i) + ": " + why);
                ok = false;
            }
        }
        if (!ok) return;
        pending_.push_back([this, &comp, &field, &scope, what, path, descs] {
            std::vector<HandlerRef> list;
            bool resolved = true;
            for (const HandlerEntry& desc : descs) {
                HandlerRef ref = desc.ref;
                const std::string name = ref.Name();
                // Without a target, ref.target is left as parsing made it. A named target must
                // exist and have a component of the handler's type, or the handler would have
                // nothing to act on there.
                if (desc.target) {
                    Node* target = FindPath(scope.root, *desc.target);
                    if (!target) {
                        Error(scope, path,
                              what + ": " + name + ": no target node '" + *desc.target + "'");
                        resolved = false;
                    } else if (!target->GetComponent(ref.type)) {
                        Error(scope, path,
                              what + ": " + name + ": target '" + *desc.target + "' has no " +
                                  ref.type);
                        resolved = false;
                    } else {
                        ref.target = target->GetHandle();
                    }
                }
                // Only node and component arguments wait until here; literal ones are already in
                // ref.arg. A type picks that component on the node, and no type means the node
                // itself.
                if (desc.arg) {
                    Node* node = FindPath(scope.root, desc.arg->path);
                    Component* c = node && !desc.arg->type.empty()
                                       ? node->GetComponent(desc.arg->type)
                                       : nullptr;
                    if (!node) {
                        Error(scope, path,
                              what + ": " + name + ": no argument node '" + desc.arg->path + "'");
                        resolved = false;
                    } else if (!desc.arg->type.empty() && !c) {
                        Error(scope, path,
                              what + ": " + name + ": argument node '" + desc.arg->path +
                                  "' has no " + desc.arg->type);
                        resolved = false;
                    } else if (c) {
                        ref.arg = c->GetHandle();
                    } else {
                        ref.arg = node->GetHandle();
                    }
                }
                list.push_back(std::move(ref));
            }
            // The field is set once with the complete list, and only if every entry resolved, so a
            // component is not left with part of its handlers.
            if (resolved && !field.set(comp, FieldValue(std::move(list))))
                Error(scope, path, what + ": the handler list was refused");
        });
    }

    // One handler entry, checked against the registry (references are
    // resolved later).
    bool ReadHandler(const Json& h, HandlerEntry& desc, std::string& why) {
        // A bare string is the handler's name by itself. Any other non-object also starts out as
        // the name and is rejected by the string check below.
        const Json* nameJson = &h;
        const Json* argJson = nullptr;
        if (h.is_object()) {
            nameJson = nullptr;
            for (auto it = h.begin(); it != h.end(); ++it) {
                if (it.key() == "handler")
                    nameJson = &it.value();
                else if (it.key() == "arg")
                    argJson = &it.value();
                else if (it.key() == "target") {
                    if (!it->is_string() || !IsNodePath(it->get<std::string>())) {
                        why = "\"target\" must be a child path";
                        return false;
                    }
                    desc.target = it->get<std::string>();
                } else {
                    why = "unknown key '" + it.key() + "'";
                    return false;
                }
            }
            if (!nameJson) {
                why = "needs a \"handler\" name";
                return false;
            }
        }
        // Parse splits the name into ref.type and ref.method, which the registry lookups below
        // rely on.
        if (!nameJson->is_string() || !HandlerRef::Parse(nameJson->get<std::string>(), desc.ref)) {
            why = "expected \"Type.Handler\", got " +
                  (nameJson->is_string() ? "\"" + nameJson->get<std::string>() + "\""
                                         : DescribeJson(*nameJson));
            return false;
        }
        const TypeInfo* info = ComponentRegistry::Find(desc.ref.type);
        if (!info) {
            why = desc.ref.Name() + ": unknown component type '" + desc.ref.type + "'";
            return false;
        }
        const HandlerDescriptor* handler = info->FindHandler(desc.ref.method);
        if (!handler) {
            why = desc.ref.Name() + ": " + desc.ref.type + " has no handler '" + desc.ref.method +
                  "'";
            return false;
        }
        // Without an argument the parameter kind is not checked, so a handler that takes a value
        // may be listed without one.
        if (!argJson || argJson->is_null()) return true;

        const std::string takes = handler->parameterKind;
        std::string given;
        if (argJson->is_object()) {
            ObjectRef ref;
            if (!ReadObjectRef(*argJson, true, ref, why)) {
                why = desc.ref.Name() + ": \"arg\": " + why;
                return false;
            }
            given = ref.type.empty() ? "node" : "component";
            // Kept as a path for the pending step; desc.ref.arg stays empty until then, which is
            // why `given` is set here and not by ArgKind.
            desc.arg = ref;
        } else {
            // The integer test must come before the general number test, which is true for
            // integers as well. So 3 becomes an int and 3.0 a float.
            if (argJson->is_boolean())
                desc.ref.arg = argJson->get<bool>();
            else if (argJson->is_number_integer()) {
                FieldValue i;
                std::string tooBig;
                if (!ReadLayoutValue(*argJson, FieldKind::Int, i, tooBig)) {
                    why = desc.ref.Name() + ": \"arg\" is out of range";
                    return false;
                }
                desc.ref.arg = std::get<int>(i);
            } else if (argJson->is_number())
                desc.ref.arg = argJson->get<float>();
            else if (argJson->is_string())
                desc.ref.arg = argJson->get<std::string>();
            else {
                why = desc.ref.Name() + ": \"arg\" cannot be " + DescribeJson(*argJson);
                return false;
            }
            given = ArgKind(desc.ref.arg);
        }
        // A fixed argument for a handler without a parameter is a mistake
        // (caller values, such as a toggle's state, are another matter).
        const bool fits = takes == "any" || takes == given || (takes == "float" && given == "int");
        if (!fits) {
            why = desc.ref.Name() + " takes " + (takes == "none" ? "no argument" : takes) +
                  ", not " + given;
            return false;
        }
        return true;
    }

    // A reference, so the caller's options must outlive the builder.
    const LayoutOptions& options_;
    std::deque<Scope> scopes_;  // stable addresses: pending steps refer to them
    // Names of the includes being built, outermost first; BuildInclude pushes and pops them around
    // its BuildNode call.
    std::vector<std::string> includeStack_;
    // In the order found: problems met while building come before those of the pending steps.
    std::vector<std::string> errors_;
    int nodesMade_ = 0;  // by this build, includes and repeat copies counted
    bool tooManyNodes_ = false;
    // Run in the order queued, once, after the root has been built.
    std::vector<std::function<void()>> pending_;
};

}  // namespace

// The label is used only at the front of error messages; nothing is opened under that name.
LayoutResult LoadLayout(std::string_view label, std::string_view text,
                        const LayoutOptions& options) {
    return Builder(options).Build(label, text);
}

// Reads the whole file in binary mode, so its bytes reach the parser unchanged, and uses its path
// as the label. A file that cannot be opened gives a result with one error and no root.
LayoutResult LoadLayoutFile(const std::filesystem::path& file, const LayoutOptions& options) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LayoutResult result;
        result.errors.push_back(file.string() + ": cannot be read");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadLayout(file.string(), text.str(), options);
}

// Makes a resolver that maps a name to a .json file below the folder: "ui/button" reads
// ui/button.json. A name refused by IsSafeResourcePath and a file that cannot be opened both give
// nullopt, which BuildInclude reports as not found.
LayoutIncludeResolver IncludeFromFolder(std::filesystem::path folder, std::string labelFolder) {
    // Has to come before the folder is moved into the lambda, which would leave nothing dependable
    // to take the label from.
    if (labelFolder.empty()) labelFolder = folder.string();
    // The lambda owns both values, so the resolver can be kept after this function returns.
    return [folder = std::move(folder), labelFolder = std::move(labelFolder)](
               std::string_view name) -> std::optional<LayoutSource> {
        if (!IsSafeResourcePath(name)) return std::nullopt;
        const std::string relative = std::string(name) + ".json";
        std::ifstream in(folder / relative, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return LayoutSource{labelFolder + "/" + relative, text.str()};
    };
}

}  // namespace engine
