/*
 * Holds a source tree to the layer table written in its architecture document. The table is read
 * first, and the rest runs only when it has no problems. The rows are then compared with the
 * libraries their CMake files build, and after that each .h and .cpp file under a row's folder has
 * its quoted includes judged against the row's list of uses. Findings are collected as file, line
 * and reason in one report instead of stopping at the first. Paths are kept relative to the root
 * with forward slashes, so they compare directly with the folders in the table.
 */
#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace architecture {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTableFile = "docs/architecture.md";

// Gives nothing when the file cannot be opened, which callers report differently from an empty
// file. Binary mode leaves line ends as they are on disk; Lines deals with a carriage return.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The views point into `text`, so its owner must outlive them. Empty lines are kept, so that
// counting the entries gives line numbers. A final newline adds no entry: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Works on the text alone, without asking the disk: "engine/ui/src/../include/a.h" becomes
// "engine/ui/include/a.h". One spelling for each path lets prefixes and cache keys match.
std::string Normal(const std::string& path) {
    return fs::path(path).lexically_normal().generic_string();
}

// Looks at the start of the path only, so "../tests/a.h" is recognised only once it has been
// resolved to a path from the root.
bool IsTestCode(std::string_view path) {
    return path.starts_with("tests/") || path.starts_with("bench/");
}

}  // namespace

std::string Violation::Text() const {
    return file + ":" + std::to_string(line) + ": " + what;
}

// Goes through the document once, line by line, and reads rows only between the two markers.
// Problems are gathered beside the rows, so one run shows them all; a caller must look at
// `problems` before it relies on `rows`.
LayerTable ReadLayerTable(const fs::path& root) {
    LayerTable table;
    auto problem = [&](int line, std::string what) {
        table.problems.push_back({kTableFile, line, std::move(what)});
    };
    std::optional<std::string> text = ReadText(root / kTableFile);
    if (!text) {
        problem(1, "cannot be read");
        return table;
    }
    // The same pattern as coral_read_layer_table in cmake/coral.cmake: the
    // build and this check must accept exactly the same rows.
    static const std::regex row_pattern(R"(^\| *`([a-z_0-9]+)` *\| *`([a-z_/0-9]+)` *\|([^|]*)\|)");
    // Picks the names out of the uses cell whatever stands between them: "`core`, `ui`" gives core
    // and ui, and a lone dash gives none.
    static const std::regex name_pattern("[a-z_0-9]+");
    static const std::regex separator_pattern(R"(^\|[-:| ]*$)");

    // First line of each accepted library and folder. They serve the messages on duplicates, and
    // library_lines also tells which names a later row may use.
    std::map<std::string, int> library_lines, folder_lines;
    std::map<std::string, std::string> folder_owners;
    bool inside = false, header_seen = false, found = false;
    int begin_line = 0, number = 0;
    for (std::string_view view : Lines(*text)) {
        ++number;
        // Copied into a string because std::smatch holds string iterators; it must live as long as
        // `m` is read.
        std::string line(view);
        if (line.find("layers: begin") != std::string::npos) {
            inside = found = true;
            begin_line = number;
            continue;
        }
        if (line.find("layers: end") != std::string::npos) {
            inside = false;
            continue;
        }
        if (!inside) continue;
        std::string_view trimmed = Trim(view);
        if (trimmed.empty() || trimmed.starts_with("<!--")) continue;
        // Has to come before the row pattern, which the line of dashes under the titles would
        // fail.
        if (std::regex_search(line, separator_pattern)) continue;
        std::smatch m;
        if (!std::regex_search(line, m, row_pattern)) {
            // The column titles come first and name no target in backquotes.
            if (!header_seen && table.rows.empty() && trimmed.starts_with('|') &&
                line.find('`') == std::string::npos) {
                header_seen = true;
                continue;
            }
            problem(number,
                    "malformed layer row (expected | `target` | `folder` | uses | holds |): " +
                        std::string(trimmed));
            continue;
        }
        header_seen = true;
        LayerRow row{m[1], m[2], {}, number};
        // Named, not a temporary, because the regex iterators below point into it.
        const std::string uses = m[3];
        for (auto it = std::sregex_iterator(uses.begin(), uses.end(), name_pattern);
             it != std::sregex_iterator(); ++it) {
            const std::string dep = it->str();
            // Only rows above are in the map, and this row is added further down, so a library
            // naming itself is reported too. In a table without problems the uses therefore point
            // upwards and cannot form a cycle.
            if (!library_lines.contains(dep)) {
                problem(number, row.library + " uses " + dep + ", which is not listed above it");
            }
            row.uses.push_back(dep);
        }
        if (auto seen = library_lines.find(row.library); seen != library_lines.end()) {
            problem(number, row.library + " is listed twice (first at line " +
                                std::to_string(seen->second) + ")");
            continue;
        }
        if (auto seen = folder_lines.find(row.folder); seen != folder_lines.end()) {
            problem(number, "folder " + row.folder + " is listed twice (first at line " +
                                std::to_string(seen->second) + ", for " +
                                folder_owners[row.folder] + ")");
            continue;
        }
        // A folder problem does not drop the row. Its library still gets listed, so rows below
        // that use it are not reported as well.
        if (!fs::is_directory(root / row.folder)) {
            problem(number, row.library + "'s folder " + row.folder + " does not exist");
        } else if (!fs::is_directory(root / row.folder / "include")) {
            problem(number, row.library + "'s folder " + row.folder +
                                " has no include/ folder for its public headers");
        }
        library_lines[row.library] = number;
        folder_lines[row.folder] = number;
        folder_owners[row.folder] = row.library;
        // Moved from last, since the maps above still read its fields.
        table.rows.push_back(std::move(row));
    }
    if (!found) {
        problem(1, "no layer table between 'layers: begin' and 'layers: end'");
    } else if (inside) {
        // An emptiness that earlier problems already explain gets no message of its own; the
        // branch after this one asks for an empty problem list.
        problem(begin_line, "'layers: begin' has no 'layers: end' after it");
    } else if (table.rows.empty() && table.problems.empty()) {
        problem(begin_line, "the layer table has no rows");
    }
    return table;
}

namespace {

// Each row's folder calls coral_library(<its target>) and defines no other
// library, so the table and the build cannot name different things.
void CheckBuilds(const fs::path& root, const LayerTable& table, std::vector<Violation>& out) {
    // The word boundary keeps a longer name such as my_add_library from matching. \s also covers
    // newlines, so the target may stand on the line after the bracket.
    static const std::regex call_pattern(R"(\b(coral_library|add_library)\s*\(\s*([^\s)#]+))");
    for (const LayerRow& row : table.rows) {
        const std::string file = row.folder + "/CMakeLists.txt";
        std::optional<std::string> text = ReadText(root / file);
        if (!text) {
            // There is no file to point at, so the finding names the table's row.
            out.push_back({kTableFile, row.line,
                           row.folder + " has no CMakeLists.txt to build " + row.library});
            continue;
        }
        // CMake comments run from '#' to the end of the line; a call named in
        // a comment builds nothing. Newlines stay so positions map to lines.
        std::string code;
        code.reserve(text->size());
        bool comment = false;
        for (char c : *text) {
            if (c == '\n')
                comment = false;
            else if (c == '#')
                comment = true;
            // Each comment character becomes one space, which keeps the words around it apart and
            // the offsets unchanged.
            code.push_back(comment ? ' ' : c);
        }
        bool any = false;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call_pattern);
             it != std::sregex_iterator(); ++it) {
            any = true;
            const std::string command = (*it)[1], target = (*it)[2];
            const int line =
                1 + static_cast<int>(std::count(code.begin(), code.begin() + it->position(), '\n'));
            // A wrong target is reported first, so each call gives at most one finding;
            // add_library is held against a call only when the target is right.
            if (target != row.library) {
                out.push_back(
                    {file, line,
                     row.folder + " builds " + target + ", but its row names " + row.library});
            } else if (command == "add_library") {
                out.push_back({file, line,
                               row.folder + " builds " + target +
                                   " with add_library; library folders use coral_library"});
            }
        }
        if (!any) {
            out.push_back(
                {file, 1, row.folder + " builds no library, but its row names " + row.library});
        }
    }
}

// Where a file of a library folder stands: its public headers in include/,
// the rest in src/. Anything else under the folder (a program's subfolder
// with its own add_executable, a main.cpp beside include/) is a program over
// the library: it sees the library's public headers, never its src/.
enum class Place { Public, Internal, Program };

// Walks the folders of the table and judges their includes. The constructor indexes all public
// headers before Run starts, because a file may include headers of any row, not just its own. Rows
// are passed around as indices into rows_.
class Checker {
  public:
    Checker(const fs::path& root, const LayerTable& table) : root_(root), rows_(table.rows) {
        for (size_t i = 0; i < rows_.size(); ++i) folders_.insert(rows_[i].folder);
        for (size_t i = 0; i < rows_.size(); ++i) CollectPublicHeaders(static_cast<int>(i));
    }

    void Run(Report& report) {
        for (size_t i = 0; i < rows_.size(); ++i) {
            const int row = static_cast<int>(i);
            // The entry is made before the walk, so a library without sources is still listed,
            // with a count of 0.
            int& count = report.files_read[rows_[i].library];
            const fs::path folder = root_ / rows_[i].folder;
            std::error_code error;
            for (auto it = fs::recursive_directory_iterator(folder, error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                const std::string rel = Relative(it->path());
                if (it->is_directory()) {
                    // A nested folder with a row of its own is that library's.
                    if (folders_.contains(rel)) it.disable_recursion_pending();
                    continue;
                }
                const std::string ext = it->path().extension().string();
                if (ext != ".h" && ext != ".cpp") continue;
                ++count;
                CheckFile(row, rel, report.violations);
            }
        }
    }

  private:
    std::string Relative(const fs::path& path) const {
        return path.lexically_relative(root_).generic_string();
    }

    void CollectPublicHeaders(int row) {
        const fs::path folder = root_ / rows_[row].folder;
        std::error_code error;
        const fs::path include = folder / "include";
        for (auto it = fs::recursive_directory_iterator(include, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file()) {
                // The key is the path as an include writes it, counted from include/. emplace
                // keeps the first entry, so if two libraries offer the same path, the row higher
                // in the table owns it.
                public_.emplace(it->path().lexically_relative(include).generic_string(), row);
            }
        }
    }

    // The row whose folder holds `path` most closely, or -1.
    int OwnerOf(const std::string& path) const {
        int best = -1;
        size_t best_size = 0;
        for (size_t i = 0; i < rows_.size(); ++i) {
            const std::string& folder = rows_[i].folder;
            // The slash must follow the folder's name, or "engine/ui" would claim
            // "engine/ui_kit/a.h". The longest match wins, so a nested library's file belongs to
            // that library and not to the one around it.
            if (folder.size() >= best_size && path.size() > folder.size() &&
                path.starts_with(folder) && path[folder.size()] == '/') {
                best = static_cast<int>(i);
                best_size = folder.size();
            }
        }
        return best;
    }

    // `path` must lie under the row's folder, as OwnerOf ensures. With the folder "engine/ui", ten
    // characters are cut from "engine/ui/src/a.cpp", and "src/a.cpp" is left, which is Internal.
    Place PlaceOf(int row, const std::string& path) const {
        const std::string_view rest = std::string_view(path).substr(rows_[row].folder.size() + 1);
        if (rest.starts_with("include/")) return Place::Public;
        if (rest.starts_with("src/")) return Place::Internal;
        return Place::Program;
    }

    // Asks the disk once for each path and remembers the answer, misses included, since many files
    // name the same headers. An error counts as no file.
    bool IsFile(const std::string& path) {
        auto [it, inserted] = exists_.try_emplace(path, false);
        if (inserted) {
            std::error_code error;
            it->second = fs::is_regular_file(root_ / path, error);
        }
        return it->second;
    }

    // Direct uses only: if a uses b and b uses c, a still needs c in its own row to include c's
    // headers.
    bool Uses(int row, int other) const {
        const auto& uses = rows_[row].uses;
        return row == other ||
               std::find(uses.begin(), uses.end(), rows_[other].library) != uses.end();
    }

    // Why `row`'s file in `dir` may not include `name`, or nothing when it may.
    // A quoted include is looked for beside the including file first, then on
    // the public include roots; a path from the tree's root is only ever
    // legitimate for the library's own files (and is reported when it reaches
    // another library's src/).
    std::optional<std::string> Judge(int row, bool program, const std::string& dir,
                                     const std::string& name) {
        const std::string& folder = rows_[row].folder;
        auto internal = [&](int owner, const std::string& path) -> std::optional<std::string> {
            // A library's own sources may include its src/, its programs may not. The owner is
            // tested first because -1, for a path outside all rows, must not reach PlaceOf.
            if (owner >= 0 && PlaceOf(owner, path) == Place::Internal &&
                (owner != row || program)) {
                return "inside " + rows_[owner].folder + "/src, internal to " +
                       rows_[owner].library;
            }
            return std::nullopt;
        };
        static const std::string kTestCode = "tests/ and bench/ are not for library code";
        if (IsTestCode(name)) return kTestCode;

        const std::string beside = Normal(dir + "/" + name);
        if (IsFile(beside)) {
            if (IsTestCode(beside)) return kTestCode;
            const int owner = OwnerOf(beside);
            // Asked before the test for leaving the folder, so that reaching another library's
            // src/ gets the more exact reason.
            if (auto why = internal(owner, beside)) return why;
            if (owner != row) return "leaves " + folder + " by a relative path";
            return std::nullopt;
        }
        if (auto it = public_.find(name); it != public_.end()) {
            if (Uses(row, it->second)) return std::nullopt;
            return "public header of " + rows_[it->second].library + ", which " +
                   rows_[row].library + " does not use";
        }
        const std::string in_tree = Normal(name);
        if (IsFile(in_tree)) {
            const int owner = OwnerOf(in_tree);
            if (auto why = internal(owner, in_tree)) return why;
            // Here the file is the library's own and either public or open to the including file,
            // so the long spelling from the root is accepted.
            if (owner == row) return std::nullopt;
            return std::string("not a public header of any library");
        }
        // Neither beside the file, nor a public header, nor in the tree. A header from outside the
        // tree ends here when it is written in quotes.
        return std::string("no such file");
    }

    void CheckFile(int row, const std::string& rel, std::vector<Violation>& out) {
        std::optional<std::string> text = ReadText(root_ / rel);
        if (!text) {
            out.push_back({rel, 1, "cannot be read"});
            return;
        }
        // Matches the quoted form only, with spaces allowed around the '#'; includes in angle
        // brackets are not judged.
        static const std::regex include_pattern(R"re(^\s*#\s*include\s*"([^"]*)")re");
        const bool program = PlaceOf(row, rel) == Place::Program;
        const std::string dir = fs::path(rel).parent_path().generic_string();
        int number = 0;
        for (std::string_view line : Lines(*text)) {
            // Counted before any line is skipped, so a finding carries the file's real line
            // number.
            ++number;
            // Only preprocessor lines can include; the regex sees few lines.
            const std::string_view trimmed = Trim(line);
            if (!trimmed.starts_with('#')) continue;
            std::match_results<std::string_view::const_iterator> m;
            if (!std::regex_search(trimmed.begin(), trimmed.end(), m, include_pattern)) continue;
            const std::string name = m[1];
            if (auto why = Judge(row, program, dir, name)) {
                out.push_back(
                    {rel, number, rows_[row].folder + " includes \"" + name + "\" (" + *why + ")"});
            }
        }
    }

    fs::path root_;
    // A reference to the caller's rows: the table must outlive the Checker and its rows must stay
    // put.
    const std::vector<LayerRow>& rows_;
    std::set<std::string> folders_;
    std::unordered_map<std::string, int> public_;  // include path -> row
    // Answers last as long as the Checker, so the tree should not change while it runs.
    std::unordered_map<std::string, bool> exists_;
};

}  // namespace

Report CheckLayers(const fs::path& root) {
    Report report;
    LayerTable table = ReadLayerTable(root);
    if (!table.problems.empty()) {
        // With a faulty table, rows may be missing or incomplete and would give misleading
        // findings. Only the table's problems are returned then, and files_read is left unfilled.
        report.violations = std::move(table.problems);
        return report;
    }
    CheckBuilds(root, table, report.violations);
    Checker(root, table).Run(report);
    return report;
}

}  // namespace architecture
