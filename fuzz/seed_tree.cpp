// fuzz_seeds <baked tree> <folder>: the first inputs of every fuzz program, taken from a baked
// tree (build/<preset>/app), one subfolder a program:
//   scene_records  the scene records file
//   bundle         the node-template bundles as they are, and each atlas bundle with its sprites
//                  on one small page (a whole atlas bundle is megabytes: too slow an input)
//   png            the loose pictures and the atlas pages up to kMaxSeedBytes
//   layout         every node template of every bundle
//   atlas_xml      each atlas bundle's sprites written as an atlas description
//   language       the language document
//   info_files     the fish and decor info files
//   csv            the info files' rows as CSV lines
// Inputs of programs whose data no baked tree holds (the store, the service, the automation
// lines) are kept in fuzz/seeds/ beside this file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/assets/bundle_prefix.h"
#include "engine/assets/bundle_reader.h"
#include "engine/assets/bundle_writer.h"
#include "engine/render/texture.h"
#include "engine/text/json.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxSeedBytes = 256 * 1024;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class Seeds {
  public:
    explicit Seeds(fs::path out) : out_(std::move(out)) {}
    void Add(const std::string& target, const std::string& name, std::string_view bytes) {
        if (bytes.size() > kMaxSeedBytes) return;
        fs::create_directories(out_ / target);
        std::string file = name;
        for (char& c : file)
            if (c == '/') c = '_';
        std::ofstream(out_ / target / file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ++counts_[target];
    }
    void Report() const {
        for (const auto& [target, count] : counts_) std::printf("%s: %d seeds\n", target.c_str(), count);
    }

  private:
    fs::path out_;
    std::map<std::string, int> counts_;
};

std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A 16 x 16 page of one colour, as PNG.
std::vector<uint8_t> SmallPage() {
    return engine::Texture(16, 16, "page", engine::Rgba8{120, 200, 255, 255}).EncodePng();
}

void FromBundle(Seeds& seeds, const std::string& rel, const engine::BundleFile& bundle) {
    const bool atlas = !bundle.Pages().empty();
    if (!atlas) {
        const std::string bytes = ReadAll(bundle.Source());
        const size_t prefix = engine::BundlePrefixLengthOf(rel);
        if (bytes.size() > prefix) seeds.Add("bundle", rel, std::string_view(bytes).substr(prefix));
    }
    engine::BundleWriter small(bundle.Name());
    const uint32_t page = small.AddTexturePage(bundle.Name() + "_0", SmallPage()).Value();
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" +
                      bundle.Name() + ".png\">\n";
    for (const engine::BundleEntry& entry : bundle.Entries()) {
        const auto payload = bundle.Payload(entry);
        switch (entry.kind) {
            case engine::AssetKind::NodeTemplate:
                seeds.Add("layout", rel + "_" + entry.name, AsText(payload));
                break;
            case engine::AssetKind::TexturePage:
                seeds.Add("png", rel + "_" + entry.name, AsText(payload));
                break;
            case engine::AssetKind::Sprite: {
                engine::SpriteRecord record = bundle.Sprites()[entry.kindIndex];
                xml += "  <SubTexture name=\"" + entry.name + "\" x=\"" + std::to_string(int(record.rect.x)) +
                       "\" y=\"" + std::to_string(int(record.rect.y)) + "\" width=\"" +
                       std::to_string(int(record.rect.w)) + "\" height=\"" +
                       std::to_string(int(record.rect.h)) + "\"/>\n";
                if (small.EntryCount() > 16) break;
                record.page = page;
                record.rect = {0, 0, 16, 16};
                record.borderLeft = record.borderBottom = record.borderRight = record.borderTop = 0;
                small.AddSprite(entry.name, record);
                break;
            }
            default:
                break;
        }
    }
    if (!atlas) return;
    seeds.Add("atlas_xml", rel + ".xml", xml + "</TextureAtlas>\n");
    if (auto built = small.Build()) seeds.Add("bundle", rel + "_small", AsText(built.Value()));
}

// {"FishInfo": [{"fish1": "120,2,5,10", ...}]}: each row as one CSV line.
std::string InfoRows(const std::string& text) {
    std::string csv;
    std::optional<nlohmann::json> doc = engine::ParseJson(text);
    if (!doc || !doc->is_object()) return csv;
    for (const auto& [member, list] : doc->items()) {
        if (!list.is_array()) continue;
        for (const auto& object : list) {
            if (!object.is_object()) continue;
            for (const auto& [row, value] : object.items())
                if (value.is_string()) csv += row + "," + value.get<std::string>() + "\r\n";
        }
    }
    return csv;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <baked tree> <seed folder>\n");
        return 2;
    }
    const fs::path tree = argv[1];
    Seeds seeds(argv[2]);
    if (!fs::is_directory(tree / "StreamingAssets") || !fs::is_directory(tree / "Resources")) {
        std::fprintf(stderr, "fuzz_seeds: %s is not a baked tree\n", argv[1]);
        return 1;
    }
    for (const auto& item : fs::recursive_directory_iterator(tree)) {
        if (!item.is_regular_file()) continue;
        const std::string rel = fs::relative(item.path(), tree).generic_string();
        const std::string name = item.path().filename().string();
        const std::string ext = item.path().extension().string();
        if (name == "SceneInfor.txt") {
            seeds.Add("scene_records", rel, ReadAll(item.path()));
        } else if (ext == ".ab") {
            auto bundle = engine::ReadBundleFile(item.path(), engine::BundlePrefixLengthOf(rel));
            if (!bundle) {
                std::fprintf(stderr, "fuzz_seeds: %s\n", bundle.Error().c_str());
                return 1;
            }
            FromBundle(seeds, rel, bundle.Value());
        } else if (ext == ".png") {
            seeds.Add("png", rel, ReadAll(item.path()));
        } else if (name == "UI_Language.json") {
            seeds.Add("language", rel, ReadAll(item.path()));
        } else if (name == "FishInfo.json" || name == "DecorInfo.json") {
            const std::string text = ReadAll(item.path());
            seeds.Add("info_files", rel, text);
            seeds.Add("csv", rel + ".csv", InfoRows(text));
        }
    }
    seeds.Report();
    return 0;
}
