/*
 * Loads the language document, picks a start language and answers text lookups from a copy of that
 * language's table. LoadLanguage runs from the constructor: it reads and checks the document, then
 * hands over to setLangeuage, which sets table, font and flag together. Lookups in the current
 * language use that copy, while the fixed English and Chinese ones go back to the document through
 * TableFor. Both end in Lookup, which falls back to the id. The two reported sets keep the log to
 * one line per problem until the next load.
 */
#include "game/language/language_manager.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/paths.h"
#include "engine/text/json.h"
#include "engine/ui/text.h"
#include "game/language/device_language.h"
#include "game/language/language_table.h"

namespace ui {
namespace {

using engine::Log;
using nlohmann::json;

const json& EmptyTable() {
    static const json empty = json::object();
    return empty;
}

// The languages object of a document of the right shape, else nullptr.
const json* LanguagesOf(const json& doc) {
    // UIjd is null after a failed load, so FindTable relies on this check to get nullptr instead
    // of an error.
    if (!doc.is_object()) return nullptr;
    auto root = doc.find("Language");
    if (root == doc.end() || !root->is_array() || root->empty() || !(*root)[0].is_object())
        return nullptr;
    return &(*root)[0];
}

}  // namespace

LanguageManager::LanguageManager() : LanguageManager(engine::Paths::Resources()) {}

LanguageManager::LanguageManager(std::string resourcesRoot)
    : resourcesRoot_(std::move(resourcesRoot)) {
    LoadLanguage();
}

void LanguageManager::SetLanguageOverride(std::string name) {
    DeviceLanguage::SetOverride(std::move(name));
}

void LanguageManager::LoadLanguage() {
    // Cleared before reading, so a failed reload leaves no old document behind and problems are
    // logged afresh.
    UIjd = nullptr;
    documentOk_ = false;
    reportedTables_.clear();
    reportedIds_.clear();
    const engine::BuiltinResources resources(resourcesRoot_);
    const std::string where = std::string(kDocumentPath);
    std::optional<std::string> text;
    if (auto file = resources.Resolve(kDocumentPath, engine::ResourceKind::Text)) {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be opened leaves `text` unset, so it is reported as unreadable and
        // not as bad JSON.
        if (in) text = bytes.str();
    }
    std::string why;
    std::optional<json> doc;
    if (text) doc = engine::ParseJson(*text, &why);
    if (!text) {
        Log::Error("[LanguageManager] cannot read the language document " + where +
                   "; every text shows its id");
    } else if (!doc) {
        // The parser also refuses ill-formed UTF-8 and nesting past the engine's depth limit; a
        // leading BOM is skipped.
        Log::Error("[LanguageManager] " + where + " is not valid JSON in UTF-8 (" + why +
                   "); every text shows its id");
    } else if (!LanguagesOf(*doc)) {
        Log::Error("[LanguageManager] " + where +
                   " has no \"Language\" list of tables; every text shows its id");
    } else {
        // Stored only once the shape is confirmed; documentOk_ then allows the per-table and
        // per-id log lines, which would only repeat the error above after a failure.
        UIjd = std::move(*doc);
        documentOk_ = true;
    }
    // Runs after a failed load too: the tables are then empty, but the language name, font and
    // flag still get set.
    SetInitializeLanguage();
}

void LanguageManager::SetInitializeLanguage() {
    const std::string device = DeviceLanguage::SystemLanguageName();
    // A device name outside the table, such as "Unknown" or plain "Chinese", starts the game in
    // English.
    setLangeuage(FindLanguage(device) ? std::string_view(device) : kEnglish);
}

const json* LanguageManager::FindTable(std::string_view language) const {
    const json* languages = LanguagesOf(UIjd);
    if (!languages) return nullptr;
    auto it = languages->find(language);
    if (it == languages->end() || !it->is_array() || it->empty() || !(*it)[0].is_object())
        return nullptr;
    return &(*it)[0];
}

// The result refers into UIjd or to the static empty table, so it must not be kept across
// LoadLanguage.
const json& LanguageManager::TableFor(std::string_view language, bool& standIn) {
    standIn = false;
    if (const json* table = FindTable(language)) return *table;
    standIn = true;
    // Reported once per language, and not at all when the whole document
    // was (that line says it all).
    const json* english = FindTable(kEnglish);
    // emplace reports an insertion only the first time a language is seen, which limits the log to
    // one line each.
    if (documentOk_ && reportedTables_.emplace(language).second)
        Log::Error("[LanguageManager] the language document has no table for " +
                   std::string(language) + (english ? "; showing English" : "; showing ids"));
    return english ? *english : EmptyTable();
}

void LanguageManager::setLangeuage(std::string_view country) {
    CurrentLanguageName = std::string(country);
    const LanguageEntry* entry = FindLanguage(country);
    if (!entry) return;  // the previous table, font and flag stay
    isChina = entry->isChina;
    bool standIn = false;
    // This copies the whole table, so the current texts do not refer into UIjd.
    currentUILanguage = TableFor(country, standIn);
    // English standing in is shown in its own font.
    const bool english = standIn && FindTable(kEnglish);
    CurrentFont = std::string(english ? FindLanguage(kEnglish)->font : entry->font);
    currentStandIn_ = standIn;
}

std::string LanguageManager::Lookup(const json& table, std::string_view id,
                                    std::string_view language, bool standIn) {
    if (auto it = table.find(id); it != table.end() && it->is_string())
        return it->get<std::string>();
    if (documentOk_ && !standIn) {
        // The language is part of the key, so an id missing in two languages is logged for each.
        // The newline keeps the two parts apart.
        std::string key = std::string(language) + '\n' + std::string(id);
        if (reportedIds_.insert(std::move(key)).second)
            Log::Warning("[LanguageManager] no text for \"" + std::string(id) + "\" in " +
                         std::string(language) + "; showing the id");
    }
    return std::string(id);
}

std::string LanguageManager::GetTargetStr(std::string_view keys) {
    return Lookup(currentUILanguage, keys, CurrentLanguageName, currentStandIn_);
}

void LanguageManager::SetTxt(engine::Node* txtTrans, std::string_view Str) {
    if (!txtTrans) return;
    engine::Text* text = txtTrans->GetComponent<engine::Text>();
    if (!text) return;
    text->SetText(GetTargetStr(Str));
    text->font = CurrentFont;
    text->hyphenation = std::string(GetHyphenation());
}

std::string_view LanguageManager::GetHyphenation() const {
    // setLangeuage keeps names it does not know, so the entry can be null here; no dictionary is
    // then given.
    const LanguageEntry* entry = FindLanguage(CurrentLanguageName);
    return entry ? entry->hyphenation : std::string_view();
}

const json& LanguageManager::GetEnglishLanguage() const {
    // Uses FindTable rather than TableFor, so a missing English table is not logged from here.
    const json* english = FindTable(kEnglish);
    return english ? *english : EmptyTable();
}

std::string LanguageManager::GetEnglishStr(std::string_view tempkey) {
    bool standIn = false;
    const json& table = TableFor(kEnglish, standIn);
    return Lookup(table, tempkey, kEnglish, standIn);
}

// Without a simplified Chinese table this returns the English text when there is one, and the id
// otherwise.
std::string LanguageManager::GetChineseStr(std::string_view tempkey) {
    bool standIn = false;
    const json& table = TableFor(kChineseSimplified, standIn);
    return Lookup(table, tempkey, kChineseSimplified, standIn);
}

std::string LanguageManager::GetVoiceFolder() const {
    const LanguageEntry* entry = FindLanguage(CurrentLanguageName);
    // An unknown current name falls back to the English entry, which must therefore stay in the
    // language table.
    return std::string(entry ? entry->voiceFolder : FindLanguage(kEnglish)->voiceFolder);
}

}  // namespace ui
