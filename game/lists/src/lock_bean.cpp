/*
 * Holds the rules that say which item numbers are locked, and converts them from and to JSON.
 * Rules come in through LockBeansFromJson; a LockStr rule then needs ParseLockStr to turn its text
 * into numbers, and Locks answers for one item number. LockBeansToJson writes the type by name,
 * which the reader accepts as well as its number.
 */
#include "game/lists/lock_bean.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ui {

namespace {

// Indexed by the LockType value in both directions, so the order must match the enum, and the
// bounds 5 and 6 in LockTypeFrom must follow its length.
constexpr const char* kLockTypeNames[] = {"None", "OddNumber", "EvenNumber", "AfterNumber", "CustomerNumber", "LockStr"};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool LockTypeFrom(const nlohmann::json& value, LockType& out) {
    if (value.is_number_integer()) {
        const int v = value.get<int>();
        if (v < 0 || v > 5) return false;
        out = static_cast<LockType>(v);
        return true;
    }
    if (!value.is_string()) return false;
    const std::string name = value.get<std::string>();
    for (int i = 0; i < 6; ++i)
        if (name == kLockTypeNames[i]) {
            out = static_cast<LockType>(i);
            return true;
        }
    return false;
}

}  // namespace

bool LockBean::Locks(int n) const {
    switch (lockType) {
        case LockType::None: return false;
        case LockType::OddNumber: return n % 2 == 1;
        case LockType::EvenNumber: return n % 2 == 0;
        // The number itself stays free: with lockIndex 3, items 1 to 3 are open and 4 is the first
        // locked.
        case LockType::AfterNumber: return n > lockIndex;
        case LockType::CustomerNumber:
            return std::find(lockNumbers.begin(), lockNumbers.end(), n) != lockNumbers.end();
        // Reads the parsed numbers, so the rule locks nothing until they have been filled in.
        case LockType::LockStr: return std::find(strNums.begin(), strNums.end(), n) != strNums.end();
    }
    return false;
}

void LockBean::ParseLockStr(std::string_view owner) {
    if (lockType != LockType::LockStr || !strNums.empty()) return;
    strNums = ParseNumberList(lockStr, owner);
}

std::vector<int> ParseNumberList(std::string_view text, std::string_view owner) {
    std::vector<int> numbers;
    if (Trim(text).empty()) return numbers;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma the piece runs to the end of the text, and start then passes the
        // size and ends the loop. "3, x,5" gives 3 and 5 with one warning; "1," warns about the
        // empty piece after the comma.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view piece = Trim(text.substr(start, comma - start));
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
            numbers.push_back(value);
        else
            engine::Log::Warning(std::string(owner) + ": lock number '" + std::string(piece) +
                                 "' is not a whole number and is skipped");
        start = comma + 1;
    }
    return numbers;
}

bool LockBeansFromJson(std::string_view json, std::vector<LockBean>& out) {
    // With exceptions off, broken JSON yields a discarded value, which fails the array test below.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_array()) {
        engine::Log::Error("lockBeans: not an array of lock rules: " + std::string(json));
        return false;
    }
    std::vector<LockBean> beans;
    for (const nlohmann::json& item : root) {
        LockBean bean;
        // A missing lockType counts as 0, None; an unknown name or number rejects the whole text.
        if (!item.is_object() || !LockTypeFrom(item.value("lockType", nlohmann::json(0)), bean.lockType)) {
            engine::Log::Error("lockBeans: a rule without a known lockType: " + item.dump());
            return false;
        }
        try {
            bean.lockSprite = item.value("lockSprite", std::string());
            bean.lockIndex = item.value("lockIndex", 0);
            bean.lockStr = item.value("lockStr", std::string());
            bean.lockNumbers = item.value("lockNumbers", std::vector<int>());
            bean.price = item.value("price", 0);
        } catch (const nlohmann::json::exception&) {
            engine::Log::Error("lockBeans: a rule with a field of the wrong kind: " + item.dump());
            return false;
        }
        beans.push_back(std::move(bean));
    }
    // Reached after every rule has been read, so a failure leaves the caller's rules as they were.
    out = std::move(beans);
    return true;
}

std::string LockBeansToJson(const std::vector<LockBean>& beans) {
    nlohmann::json root = nlohmann::json::array();
    for (const LockBean& bean : beans) {
        nlohmann::json item;
        item["lockType"] = kLockTypeNames[static_cast<int>(bean.lockType)];
        item["lockSprite"] = bean.lockSprite;
        // Writes just the field its type uses; a value left in a field of another type is lost on
        // saving.
        if (bean.lockType == LockType::AfterNumber) item["lockIndex"] = bean.lockIndex;
        if (bean.lockType == LockType::CustomerNumber) item["lockNumbers"] = bean.lockNumbers;
        if (bean.lockType == LockType::LockStr) item["lockStr"] = bean.lockStr;
        if (bean.price > 0) item["price"] = bean.price;
        root.push_back(std::move(item));
    }
    return root.dump();
}

}  // namespace ui
