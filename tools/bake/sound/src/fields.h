#pragma once
// Reads the fields of one JSON object with range checks, keeping the first problem as a
// sentence that starts with where the object is ("<file>: recipe 'x': layer 2"). Fields that
// were never asked for count as unknown, so a misspelt field fails instead of being ignored.
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bake::sound {

class Fields {
public:
    // `object` must outlive the reader. A value that is not an object is reported at once.
    Fields(const nlohmann::json& object, std::string where);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& Where() const { return where_; }

    bool Has(std::string_view key) const;
    // The raw value (marked as read), or null when absent.
    const nlohmann::json* Get(std::string_view key);

    // Optional numbers fall back when absent; required ones fail when absent.
    double Number(std::string_view key, double min, double max, double fallback);
    double RequiredNumber(std::string_view key, double min, double max);
    int Int(std::string_view key, int min, int max, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, std::string fallback);
    std::string RequiredString(std::string_view key);

    // Records a problem (the first one wins); `message` follows "<where>: ".
    void Fail(const std::string& message);
    // Fails on every key that was not read; call after reading everything.
    void RejectUnknown();

private:
    const nlohmann::json& object_;
    std::string where_;
    std::string error_;
    std::set<std::string, std::less<>> read_;
};

// "0.5" for 0.5, "-1" for -1: numbers in messages without trailing zeros.
std::string FormatNumber(double value);

}  // namespace bake::sound
