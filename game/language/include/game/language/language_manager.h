#pragma once
// Every text the game shows comes from one language table, looked up by a
// short text id ("Claim", "threetimes", "fish" + number). LanguageManager
// holds the tables of all twelve languages (the built-in text resource
// "Language/UI_Language"), picks the start language from the device's
// language and puts the text of an id, in the font of the current
// language, into a text widget.
//
// The document:
//   {"Language": [ {"English": [ {"Claim": "Claim", ...} ],
//                   "ChineseSimplified": [ {...} ], ... one member a language } ]}
//
// Damaged data never reaches a caller as a fault:
//   - a document that is missing or not JSON, or without that shape: one
//     log line when it is read; every table is then empty;
//   - a language's table that is missing: one log line per language; the
//     English table (and its font) stands in when it exists, else an empty
//     table;
//   - a text id without a text (or whose text is not a string): the id
//     itself is shown, logged once per id (not again for tables that are
//     already reported missing).
// Nothing here is stored: every launch starts from the device language.
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/context/singleton.h"

namespace engine {
class Node;
}

namespace ui {

class LanguageManager : public shell::Singleton<LanguageManager> {
  public:
    static constexpr std::string_view kDocumentPath = "Language/UI_Language";

    // Reads the document from the built-in resources (engine::Paths::Resources()).
    LanguageManager();
    // Reads it below another resources folder (tests, tools).
    explicit LanguageManager(std::string resourcesRoot);

    // The device language reported for this run, before the manager is made
    // (the program's --lang); the next start-language choice reads it.
    static void SetLanguageOverride(std::string name);

    // Fields, as other parts of the game read them; written only here.
    std::string CurrentFont;          // font resource path of the current language
    nlohmann::json UIjd;              // the whole document (null when unreadable)
    nlohmann::json currentUILanguage; // text id -> text of the current language
    bool isChina = false;             // the current language is one of the Chinese two
    std::string CurrentLanguageName;  // as last given to setLangeuage; empty at first

    // Puts the id's text in the current language, CurrentFont and the language's
    // hyphenation dictionary into the node's Text; a node without one (or none) is left alone.
    void SetTxt(engine::Node* txtTrans, std::string_view Str);
    // The id's text in the current language (the id itself when it has none).
    std::string GetTargetStr(std::string_view keys);
    // Switches the language for the rest of the run. The name is always
    // kept; only one of the twelve names replaces the table, font and flag.
    // Texts already on screen do not change by themselves.
    void setLangeuage(std::string_view country);

    const std::string& GetFont() const { return CurrentFont; }
    // The current language's hyphenation dictionary resource path ("" for none).
    std::string_view GetHyphenation() const;
    bool GetisChina() const { return isChina; }
    const nlohmann::json& GetUILanguage() const { return currentUILanguage; }
    const std::string& GetLanguageName() const { return CurrentLanguageName; }
    // The English table, whatever the current language (empty object when missing).
    const nlohmann::json& GetEnglishLanguage() const;
    std::string GetEnglishStr(std::string_view tempkey);
    // In simplified Chinese, whatever the current language.
    std::string GetChineseStr(std::string_view tempkey);
    // "Chinese/" while the current language is one of the two Chinese ones,
    // else "English/".
    std::string GetVoiceFolder() const;

    // Reads the document again and chooses the start language again.
    void LoadLanguage();

  private:
    void SetInitializeLanguage();
    // The table of a language name: the object, or nullptr when absent.
    const nlohmann::json* FindTable(std::string_view language) const;
    // The table of a language, or the one standing in for it (English, else
    // empty; `standIn` tells); a missing table is logged once.
    const nlohmann::json& TableFor(std::string_view language, bool& standIn);
    std::string Lookup(const nlohmann::json& table, std::string_view id, std::string_view language,
                       bool standIn);

    std::string resourcesRoot_;
    bool documentOk_ = false;
    // The current table stands in for a missing one (already reported).
    bool currentStandIn_ = false;
    std::set<std::string, std::less<>> reportedTables_;
    std::set<std::string, std::less<>> reportedIds_;
};

}  // namespace ui
