/*
 * Loads the text table of each language, checks that the tables agree, and builds the single JSON
 * document made from them. LoadLanguageTables reads one file per entry of kLanguages and then
 * compares the text ids across the tables it could load. Its result feeds LanguageDocument, which
 * nests the tables, and CheckTextGlyphs, which tests the texts against each language's font.
 * Problems are collected in the caller's list instead of ending at the first one.
 */
#include "tools/bake/main/language_texts.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/bake/art/font.h"

namespace bake {

using OrderedJson = nlohmann::ordered_json;

std::optional<std::vector<LanguageTable>> LoadLanguageTables(const std::filesystem::path& folder,
                                                             const std::string& labelFolder,
                                                             std::vector<std::string>& errors) {
    const size_t before = errors.size();
    std::vector<LanguageTable> tables;
    for (const LanguageInfo& lang : kLanguages) {
        LanguageTable table;
        table.language = lang.name;
        table.file = labelFolder + "/" + lang.name + ".json";
        std::ifstream in(folder / (std::string(lang.name) + ".json"), std::ios::binary);
        if (!in) {
            errors.push_back(table.file + ": missing: every language needs its texts");
            // A language skipped here has no table, so the id comparison below neither draws ids
            // from it nor reports each of its texts as missing.
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const OrderedJson doc = OrderedJson::parse(text.str(), nullptr, false);
        if (!doc.is_object()) {
            errors.push_back(table.file + ": not a JSON object of text id -> text");
            continue;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            // A refused text does not enter the table, so its id is also reported as missing below
            // if another language has it.
            if (!it->is_string() || it->get<std::string>().empty()) {
                errors.push_back(table.file + ": text id '" + it.key() +
                                 "': the text must be a non-empty string");
                continue;
            }
            table.texts.emplace_back(it.key(), it->get<std::string>());
        }
        tables.push_back(std::move(table));
    }
    // Every id of any language must be in every language.
    std::vector<std::string> allIds;
    // The set drops repeats while `allIds` keeps the order of first appearance, so the errors
    // follow the order of the files.
    std::set<std::string> seen;
    for (const auto& t : tables)
        for (const auto& [id, text] : t.texts)
            if (seen.insert(id).second) allIds.push_back(id);
    for (const auto& t : tables) {
        std::set<std::string> has;
        for (const auto& entry : t.texts) has.insert(entry.first);
        for (const auto& id : allIds) {
            if (has.count(id)) continue;
            std::string where;
            // `where` keeps the first language that has the id. One is always found, because
            // `allIds` was filled from these same tables.
            for (const auto& other : tables)
                for (const auto& entry : other.texts)
                    if (where.empty() && entry.first == id) where = other.language;
            errors.push_back(t.file + ": text id '" + id + "' is missing (" + where +
                             " has it)");
        }
    }
    if (errors.size() != before) return std::nullopt;
    return tables;
}

std::string LanguageDocument(const std::vector<LanguageTable>& tables) {
    OrderedJson languages = OrderedJson::object();
    for (const auto& t : tables) {
        OrderedJson table = OrderedJson::object();
        for (const auto& [id, text] : t.texts) table[id] = text;
        // Both levels are wrapped in an array of one object, giving the shape
        // {"Language":[{"name":[{"id":"text"}]}]}; a reader has to step through element 0 each
        // time.
        languages[t.language] = OrderedJson::array({std::move(table)});
    }
    OrderedJson doc = OrderedJson::object();
    doc["Language"] = OrderedJson::array({std::move(languages)});
    return doc.dump();
}

void CheckTextGlyphs(const std::vector<LanguageTable>& tables,
                     const std::map<std::string, std::pair<std::string, int>>& fontFiles,
                     std::vector<std::string>& errors) {
    for (const auto& t : tables) {
        // Stays null when the table's language is not in kLanguages. That case shares the error
        // below, where "?" stands in because a std::string must not be built from null.
        const char* fontName = nullptr;
        for (const LanguageInfo& lang : kLanguages)
            if (t.language == lang.name) fontName = lang.font;
        auto font = fontName ? fontFiles.find(fontName) : fontFiles.end();
        if (font == fontFiles.end()) {
            errors.push_back(t.file + ": no font \"Font/" + std::string(fontName ? fontName : "?") +
                             "\" is configured for " + t.language);
            continue;
        }
        for (const auto& [id, text] : t.texts) {
            // Line breaks and tabs are layout, not glyphs.
            std::string shown;
            // Dropping single bytes cannot split a UTF-8 character, since every byte of a
            // multi-byte character is 0x80 or above.
            for (char c : text)
                if (c != '\n' && c != '\r' && c != '\t') shown += c;
            const std::string missing =
                bake::art::CheckGlyphs(font->second.first, font->second.second, shown);
            if (!missing.empty())
                errors.push_back(t.file + ": text id '" + id + "': " + missing +
                                 " (\"Font/" + font->first + "\")");
        }
    }
}

}  // namespace bake
