/*
 * Splits text into rows in one pass, with two flags as its state: quoted while inside quotes, and
 * fieldStart until the field takes a plain character. Whatever remains in field and row after the
 * loop becomes the last row.
 */
#include "game/util/csv.h"

namespace shell {

std::vector<CSV::Row> CSV::Decode(std::string_view text) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool fieldStart = true;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    // Steps over the second quote of the pair, so "a""b" gives a"b and the field
                    // stays quoted.
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '\r') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            fieldStart = true;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '"' && fieldStart) {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            fieldStart = true;
        } else {
            field += c;
            fieldStart = false;
        }
    }
    // For "a," the row holds a and fieldStart is still true, so the empty last field is added.
    // After a final carriage return the row is empty and nothing is added.
    if (!field.empty())
        row.push_back(std::move(field));
    else if (fieldStart && !row.empty())
        row.push_back(std::string());
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace shell
