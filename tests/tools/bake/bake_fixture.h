#pragma once
// A small assets tree that bakes cleanly, written into a fresh temporary folder: two atlas
// groups ("common", "main"), one texture, two template groups, the twelve languages with two
// text ids, the real info files, scene records for "Common" and "main". Tests break one thing
// of it at a time.
#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handler_ref.h"

namespace bake::test {

// A button-like component of the tests: a handler list and one handler.
class BakeTestButton : public engine::Component {
    COMPONENT(BakeTestButton, engine::Component)
  public:
    std::vector<engine::HandlerRef> onClick;
    void Press() {}
};

class BakeFixture {
  public:
    BakeFixture();
    ~BakeFixture();
    BakeFixture(const BakeFixture&) = delete;
    BakeFixture& operator=(const BakeFixture&) = delete;

    const std::filesystem::path& Assets() const { return assets_; }
    const std::filesystem::path& Out() const { return out_; }
    std::filesystem::path Root() const { return root_; }

    // Replaces (or makes) a file below the assets folder.
    void Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;

  private:
    std::filesystem::path root_, assets_, out_;
};

std::string ReadFileText(const std::filesystem::path& file);

}  // namespace bake::test
