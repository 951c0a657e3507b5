#pragma once
// The value of an asset operation that can fail: the result, or one sentence
// saying what went wrong and where (the file, the entry, the node).
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct AssetError {
    std::string message;
};

template <typename T>
class AssetResult {
  public:
    AssetResult(T value) : state_(std::move(value)) {}
    AssetResult(AssetError error) : state_(std::move(error)) {}

    bool IsOk() const { return state_.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    // Only when IsOk().
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }

    // Empty when IsOk().
    const std::string& Error() const {
        static const std::string kNone;
        const AssetError* e = std::get_if<1>(&state_);
        return e ? e->message : kNone;
    }

  private:
    std::variant<T, AssetError> state_;
};

}  // namespace engine
