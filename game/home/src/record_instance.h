#pragma once
// The one instance of a record singleton, made on first use and dropped on request, so that the
// next use reads the current preference store again.
#include <memory>

namespace home {

template <typename T>
class RecordInstance {
  public:
    static T& Get() {
        if (!slot_) slot_ = std::make_unique<T>();
        return *slot_;
    }
    static void Drop() { slot_.reset(); }

  private:
    static inline std::unique_ptr<T> slot_;
};

}  // namespace home
