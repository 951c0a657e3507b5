#pragma once
// A decoded asset of a type this library does not know (a texture, a
// sprite): shared ownership, with its type kept so that As<T>() gives it back
// only as the type it was made with.
//
//   AssetBox box = AssetBox::Of(std::make_shared<Texture>(...));
//   std::shared_ptr<Texture> t = box.As<Texture>();   // nullptr as another type
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace engine {

class AssetBox {
  public:
    AssetBox() = default;

    template <typename T>
    static AssetBox Of(std::shared_ptr<T> object) {
        AssetBox box;
        if (object) {
            box.type_ = std::type_index(typeid(T));
            box.object_ = std::move(object);
        }
        return box;
    }

    // The object when it was boxed as exactly T; nullptr otherwise.
    template <typename T>
    std::shared_ptr<T> As() const {
        if (!object_ || type_ != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }

    bool IsEmpty() const { return object_ == nullptr; }
    explicit operator bool() const { return object_ != nullptr; }
    std::type_index Type() const { return type_; }

  private:
    std::shared_ptr<void> object_;
    std::type_index type_ = std::type_index(typeid(void));
};

}  // namespace engine
