#pragma once
// The process-wide preference store that game code reaches statically: Prefs::GetInt("GoldNum").
//
// Why static: game code reads and writes preferences from everywhere (player records, pages,
// mini-games), with one store per player, and it was written against static calls. Handing a
// store to each of those objects would touch every call site to say what is already true: a
// process has exactly one player data file. So the static functions forward to one installed
// PrefsStore, and ownership stays explicit instead of hiding in a singleton that builds itself:
// - the program opens the file store once the data folder is known, installs it, and calls
//   Prefs::Save() on pause and quit;
// - a test installs a fresh in-memory store (ScopedPrefsStore) and gets the previous one back
//   when it ends, so tests never see each other's keys or the player's file;
// - nothing is built at static-initialisation time. Used with nothing installed, the functions
//   install an in-memory store and log one warning: the game plays, and it shows that nothing
//   will be kept.
// Main thread only. Semantics of the values: see PrefsStore.
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_store.h"

namespace engine {

class Prefs {
  public:
    // Makes `store` the current one and returns the previous (null when there was none).
    // Installing null leaves no store; the next use installs an in-memory one.
    static std::unique_ptr<PrefsStore> Install(std::unique_ptr<PrefsStore> store);
    // The installed store (installs an in-memory one, with a warning, when there is none).
    // The reference lives until the next Install.
    static PrefsStore& Current();

    static bool SetInt(std::string_view key, int value) { return Current().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) {
        return Current().SetFloat(key, value);
    }
    static bool SetString(std::string_view key, std::string_view value) {
        return Current().SetString(key, value);
    }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Current().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Current().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Current().GetString(key, defaultValue);
    }
    static PrefsKind Kind(std::string_view key) { return Current().Kind(key); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static bool DeleteKey(std::string_view key) { return Current().DeleteKey(key); }
    static bool DeleteAll() { return Current().DeleteAll(); }
    static bool Save() { return Current().Save(); }
};

// Installs a store for the scope's lifetime (a fresh in-memory one by default) and puts the
// previous store back at the end. The tool of tests.
class ScopedPrefsStore {
  public:
    ScopedPrefsStore() : ScopedPrefsStore(PrefsStore::OpenInMemory()) {}
    explicit ScopedPrefsStore(std::unique_ptr<PrefsStore> store)
        : previous_(Prefs::Install(std::move(store))) {}
    ~ScopedPrefsStore() { Prefs::Install(std::move(previous_)); }
    ScopedPrefsStore(const ScopedPrefsStore&) = delete;
    ScopedPrefsStore& operator=(const ScopedPrefsStore&) = delete;

  private:
    std::unique_ptr<PrefsStore> previous_;
};

}  // namespace engine
