#pragma once
// LockBean: one lock rule of an item list, as the page configures it. Item numbers are 1-based;
// a rule either locks an item or leaves it alone, and of several rules that lock the same item
// the later one names it (ScrollItem::lockType is that rule's 1-based position).
//
// Layouts write the rules as a JSON array on the list's "lockBeans" field:
//   [{"lockType": "LockStr", "lockSprite": "lock_1", "lockStr": "2,4,5"},
//    {"lockType": "AfterNumber", "lockSprite": "lock_2", "lockIndex": 10},
//    {"lockType": "CustomerNumber", "lockSprite": "lock_2", "lockNumbers": [3, 7]}]
// "price" (optional) labels the rule's lock pictures with what the page charges for the item.
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class LockType : int { None = 0, OddNumber = 1, EvenNumber = 2, AfterNumber = 3, CustomerNumber = 4, LockStr = 5 };

struct LockBean {
    LockType lockType = LockType::None;
    std::string lockSprite;        // the picture laid over the items this rule locks
    std::vector<int> lockNumbers;  // CustomerNumber
    int lockIndex = 0;             // AfterNumber: items above this number
    std::string lockStr;           // LockStr: "3,7,12"
    std::vector<int> strNums;      // lockStr's numbers, filled when the list builds
    int price = 0;                 // gold an item of this rule costs, labelled on its lock; 0: none

    // Whether this rule locks item `n` (1-based). LockStr reads strNums.
    bool Locks(int n) const;
    // Fills strNums from lockStr once: pieces are trimmed; empty and non-numeric pieces are
    // skipped with one log line each (`owner` names the list in it).
    void ParseLockStr(std::string_view owner);
};

// The numbers of "3, 7,x,,12" (3, 7, 12); every piece that is not a whole number is logged.
std::vector<int> ParseNumberList(std::string_view text, std::string_view owner);

// The rules from their JSON form (see above); false, with a log line, on text that is not an
// array of such records.
bool LockBeansFromJson(std::string_view json, std::vector<LockBean>& out);
std::string LockBeansToJson(const std::vector<LockBean>& beans);

}  // namespace ui
