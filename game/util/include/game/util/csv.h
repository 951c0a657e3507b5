#pragma once
// The game's CSV reader: rows of text fields.
//
// Rows end only at a carriage return (alone or followed by a line feed); a
// lone line feed is part of the field. A field that begins with a double
// quote is quoted: inside it commas and line breaks are text and a doubled
// double quote is one double quote. A double quote in the middle of an
// unquoted field is text. A text without a final line break still gives its
// last row; an empty text gives no rows; "a," gives the row [a, ""].
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class CSV {
  public:
    using Row = std::vector<std::string>;
    static std::vector<Row> Decode(std::string_view text);
};

}  // namespace shell
