/*
 * Turns a checked plan into files under the output folder, redoing only the work whose inputs
 * changed. Writer::Run goes through the plan kind by kind and builds a Fingerprint of the inputs
 * of each unit; Unit compares it with the stamps and either skips the unit or calls the given
 * lambda to make its files. The stamps are loaded when the Writer is built and saved once at the
 * end of Run. A failing unit adds to the shared report and the others still run. Sounds go around
 * this scheme and are handed to the sound library as a whole.
 */
#include "bake_outputs.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_writer.h"
#include "tools/bake/art/draw.h"
#include "tools/bake/main/atlas_pack.h"
#include "hash.h"
#include "png_write.h"
#include "stamp.h"
#include "tools/bake/sound/bake.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& file, const void* data, size_t size, std::string& error) {
    std::error_code ec;
    // The result is not looked at here: without the folder, opening the temporary file fails and
    // that is reported.
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) error = file.string() + ": cannot be written (" + ec.message() + ")";
    return !ec;
}

bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
    return WriteFile(file, text.data(), text.size(), error);
}

// What a drawn sprite depends on: the recipe as the art library reads it.
void AddRecipe(Fingerprint& f, const art::Recipe& r) {
    // These fields alone decide whether a recipe is drawn again. Anything more that drawing comes
    // to read from a recipe must be added here, or old output would be kept. The source file is
    // left out, so moving a recipe to another file does not by itself change its part of the
    // fingerprint.
    f.Add(r.name).Add(r.family).Add(uint64_t(r.width)).Add(uint64_t(r.height)).Add(r.params.dump());
    if (r.slice)
        f.Add(uint64_t(r.slice->left)).Add(uint64_t(r.slice->top)).Add(uint64_t(r.slice->right))
            .Add(uint64_t(r.slice->bottom));
}

// An image without pixels is the sign of failure, and `error` is then set; callers test
// `pixels.empty()`.
RgbaImage DrawRecipe(const art::Recipe& recipe, std::string& error) {
    art::Image image = art::Draw(recipe, &error);
    if (image.Empty()) {
        if (error.empty()) error = art::RecipeLabel(recipe) + ": draws nothing";
        return {};
    }
    // The drawn size must equal the recipe's: a 64 x 64 recipe that comes back as 64 x 65 is an
    // error, not something to be scaled or cropped.
    if (image.width != recipe.width || image.height != recipe.height) {
        error = art::RecipeLabel(recipe) + ": drawn at " + std::to_string(image.width) + " x " +
                std::to_string(image.height) + " instead of its size";
        return {};
    }
    return {image.width, image.height, std::move(image.pixels)};
}

// Good for a single Run, since units_ collects the unit names of that run. It keeps references to
// the plan, options and report, which must outlive it.
class Writer {
  public:
    Writer(const BakePlan& plan, const BakeOptions& options, BakeReport& report)
        : plan_(plan), options_(options), report_(report), stamps_(StampPath(options.out)) {
        // The program's own bytes: a new bake program remakes everything it makes.
        tool_ = Fingerprint().AddFile("/proc/self/exe").Value();
        // Must happen before Run, where Unit compares against the loaded stamps.
        stamps_.Load();
    }

    void Run() {
        const fs::path bundles = options_.out / "StreamingAssets" / "AssetBundle";
        const fs::path resources = options_.out / "Resources";

        for (const AtlasGroup& atlas : plan_.atlases) {
            Fingerprint f = Base();
            // Page size and padding change the packing even when no recipe changes, so they belong
            // to the inputs.
            f.Add(uint64_t(plan_.config.pageMaxSize)).Add(uint64_t(plan_.config.padding));
            for (const auto& r : atlas.sprites) AddRecipe(f, r);
            // The count marks where the sprites end and the pages begin. Without it, turning the
            // last sprite into the first page would give the same sequence, and the bundle would
            // not be remade.
            f.Add(uint64_t(atlas.pages.size()));
            for (const auto& r : atlas.pages) AddRecipe(f, r);
            const fs::path file = bundles / AtlasBundlePath(atlas.group);
            // Unit runs the lambda before it returns, so the lambda may hold the loop's locals by
            // reference.
            Unit("atlas " + atlas.group, f, {file}, [&](std::string& error) {
                return WriteAtlasBundle(atlas, plan_.config, file, error);
            });
        }
        for (const TextureOutput& t : plan_.textures) {
            // The path need not be added: it is part of the unit's name, so a texture with a new
            // path is a new unit.
            Fingerprint f = Base();
            AddRecipe(f, t.recipe);
            const fs::path file = resources / (t.path + ".png");
            Unit("texture " + t.path, f, {file}, [&](std::string& error) {
                RgbaImage image = DrawRecipe(t.recipe, error);
                if (image.pixels.empty()) return false;
                const auto png = EncodePng(image.width, image.height, image.pixels);
                return WriteFile(file, png.data(), png.size(), error);
            });
        }
        for (const TemplateGroup& g : plan_.templates) {
            Fingerprint f = Base();
            // The name is added beside the file because it goes into the bundle: a renamed
            // template must remake it even if its text is the same.
            for (const auto& t : g.templates) f.Add(t.name).AddFile(t.file);
            const fs::path file = bundles / TemplateBundlePath(g.group);
            Unit("templates " + g.group, f, {file}, [&](std::string& error) {
                engine::BundleWriter w(g.group + "prefabs.ab");
                for (const auto& t : g.templates) {
                    std::ifstream in(t.file, std::ios::binary);
                    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                    auto added = w.AddTemplate(t.name, text);
                    if (!added) {
                        error = t.label + ": " + added.Error();
                        return false;
                    }
                }
                auto bytes = w.Build();
                if (!bytes) {
                    error = TemplateBundlePath(g.group) + ": " + bytes.Error();
                    return false;
                }
                // Reached only when every template was added and the bundle was built, so a bad
                // template leaves an earlier bundle file as it was.
                auto written = engine::WriteBundleFile(file, bytes.Value());
                if (!written) error = written.Error();
                return bool(written);
            });
        }
        {
            Fingerprint f = Base();
            // The bundle paths are enciphered with this key, so a new key must remake the file
            // even when the records are the same.
            f.Add(plan_.config.cipherKey);
            for (const auto& r : plan_.records) {
                f.Add(r.scene);
                // The tags keep the two lists apart. Without them, atlases x and y with no
                // template would give the same sequence as atlas x with template y.
                for (const auto& g : r.atlases) f.Add("a").Add(g);
                for (const auto& g : r.templates) f.Add("t").Add(g);
            }
            const fs::path file = bundles / "SceneInfor" / "SceneInfor.txt";
            Unit("scene records", f, {file}, [&](std::string& error) {
                // The cipher can be dereferenced because planning records an error when the key
                // yields none, and Bake does not write unless the report is Ok.
                auto text = WriteSceneInfor(plan_.records, *plan_.cipher);
                if (!text) {
                    error = "scene records: a bundle path does not encipher";
                    return false;
                }
                return WriteText(file, *text, error);
            });
        }
        {
            // The game deciphers the scene records with the same key, read from its setting.
            const std::string text =
                nlohmann::json({{"encryptKey", plan_.config.cipherKey}}).dump() + "\n";
            Fingerprint f = Base();
            // The finished text is itself the input, so a change in the key or in the form of the
            // document remakes the file.
            f.Add(text);
            const fs::path file = resources / "Config" / "TxtEncryption.json";
            Unit("cipher key", f, {file}, [&](std::string& error) { return WriteText(file, text, error); });
        }
        for (const RigFile& rig : plan_.rigs) {
            Fingerprint f = Base();
            f.AddFile(rig.file);
            const fs::path file = resources / "Rig" / (rig.name + ".json");
            Unit("rig " + rig.name, f, {file}, [&](std::string& error) {
                // One error code serves both calls: if the folder cannot be made, the copy fails
                // too and sets it again.
                std::error_code ec;
                fs::create_directories(file.parent_path(), ec);
                // Overwriting has to be asked for; without the option the copy fails when an
                // earlier bake left the file there.
                fs::copy_file(rig.file, file, fs::copy_options::overwrite_existing, ec);
                if (ec) error = file.string() + ": cannot be written (" + ec.message() + ")";
                return !ec;
            });
        }
        for (const ResourceLayout& l : plan_.resourceLayouts) {
            Fingerprint f = Base();
            f.AddFile(l.file);
            const fs::path file = resources / (l.path + ".json");
            Unit("layout " + l.path, f, {file}, [&](std::string& error) {
                std::error_code ec;
                fs::create_directories(file.parent_path(), ec);
                fs::copy_file(l.file, file, fs::copy_options::overwrite_existing, ec);
                if (ec) error = file.string() + ": cannot be written (" + ec.message() + ")";
                return !ec;
            });
        }
        {
            // Built on every run because its text is what gets fingerprinted. An edit to the
            // tables that does not change the document remakes nothing.
            const std::string doc = LanguageDocument(plan_.texts);
            Fingerprint f = Base();
            f.Add(doc);
            const fs::path file = resources / "Language" / "UI_Language.json";
            Unit("texts", f, {file}, [&](std::string& error) { return WriteText(file, doc, error); });
        }
        {
            Fingerprint f = Base();
            f.Add(plan_.fishInfo).Add(plan_.decorInfo);
            const fs::path fish = resources / "Language" / "FishInfo.json";
            const fs::path decor = resources / "Language" / "DecorInfo.json";
            // Two files form one unit, so a change in either text writes both again.
            Unit("info files", f, {fish, decor}, [&](std::string& error) {
                return WriteText(fish, plan_.fishInfo, error) &&
                       WriteText(decor, plan_.decorInfo, error);
            });
        }
        for (const FontFile& font : plan_.fonts) {
            std::error_code ec;
            Fingerprint f = Base();
            // Path, face, size and modification time stand for the font, so its content is not
            // read on every run. A font that is only touched is copied again.
            f.Add(font.source.string()).Add(uint64_t(font.face));
            f.Add(uint64_t(fs::file_size(font.source, ec)));
            f.Add(uint64_t(fs::last_write_time(font.source, ec).time_since_epoch().count()));
            const fs::path file = resources / "Font" / (font.name + font.extension);
            const fs::path face = resources / "Font" / (font.name + ".face");
            std::vector<fs::path> outputs = {file};
            // The .face file holds the number of the face inside a collection, so it is expected
            // among the outputs only for a .ttc.
            if (font.extension == ".ttc") outputs.push_back(face);
            Unit("font " + font.name, f, outputs, [&](std::string& error) {
                std::error_code copyError;
                fs::create_directories(file.parent_path(), copyError);
                fs::copy_file(font.source, file, fs::copy_options::overwrite_existing, copyError);
                if (copyError) {
                    error = file.string() + ": cannot be written (" + copyError.message() + ")";
                    return false;
                }
                // Clears the .face file of an earlier bake, so a font that changed from a
                // collection to a single-face file does not keep an old face number. A file that
                // is not there counts as no error.
                fs::remove(face, copyError);
                if (font.extension != ".ttc") return true;
                return WriteText(face, std::to_string(font.face) + "\n", error);
            });
        }
        for (const auto& [name, pattern] : plan_.config.hyphenation) {
            // The planner resolves the pattern in the same way. The two must agree, or the file
            // checked would not be the file copied.
            const fs::path source = fs::path(pattern).is_absolute() ? fs::path(pattern) : plan_.assets / pattern;
            std::error_code ec;
            Fingerprint f = Base();
            f.Add(source.string()).Add(uint64_t(fs::file_size(source, ec)));
            f.Add(uint64_t(fs::last_write_time(source, ec).time_since_epoch().count()));
            const fs::path file = resources / "Hyphen" / (name + ".dic");
            Unit("hyphenation " + name, f, {file}, [&](std::string& error) {
                std::error_code copyError;
                fs::create_directories(file.parent_path(), copyError);
                fs::copy_file(source, file, fs::copy_options::overwrite_existing, copyError);
                if (!copyError) return true;
                error = source.string() + " -> " + file.string() + ": " + copyError.message();
                return false;
            });
        }
        // Sounds have no unit or stamp here: BakeSounds is called whenever the plan has sounds and
        // the options ask for them, and it does not show in the counts of units made or skipped.
        if (plan_.sounds && options_.sounds) {
            Progress("sounds");
            std::string error;
            if (!sound::BakeSounds((plan_.assets / plan_.config.sound).string(), resources.string(),
                                   sound::EncodeSettings{}, &error))
                report_.errors.push_back(error);
        }
        // Must come after the last Unit call, or later units would be missing from the list.
        // Skipped and failed units are in it too, because Unit adds the name before it does
        // anything else.
        stamps_.KeepOnly(units_);
        // Saved even when some units failed, so that the ones that succeeded need not be made
        // again.
        if (!stamps_.Save()) report_.errors.push_back(StampPath(options_.out).string() + ": cannot be written");
    }

  private:
    // Every unit's fingerprint has to start here. One built without it would not notice a change
    // in the code that draws or writes the output.
    Fingerprint Base() const {
        Fingerprint f;
        f.Add(tool_);
        return f;
    }

    void Progress(const std::string& line) const {
        if (options_.progress) options_.progress(line);
    }

    // The unit name is the key of the stamp, so it must be unique across all kinds. Prefixes such
    // as "atlas " and "rig " keep an atlas group and a rig of the same name apart. `make` gets an
    // empty error string and returns whether it succeeded; with no text set, a general message is
    // used.
    template <typename Make>
    void Unit(const std::string& unit, const Fingerprint& f, const std::vector<fs::path>& outputs,
              Make make) {
        units_.push_back(unit);
        if (stamps_.IsCurrent(unit, f.Value(), outputs)) {
            ++report_.unitsSkipped;
            return;
        }
        Progress(unit);
        std::string error;
        if (!make(error)) {
            report_.errors.push_back(error.empty() ? unit + ": failed" : error);
            return;
        }
        // Recorded only after success, so a failure does not mark these inputs as done.
        stamps_.Set(unit, f.Value());
        ++report_.unitsMade;
    }

    const BakePlan& plan_;
    const BakeOptions& options_;
    BakeReport& report_;
    StampFile stamps_;
    uint64_t tool_ = 0;
    std::vector<std::string> units_;
};

}  // namespace

// Draws all sprites, packs their sizes, paints the pages, then adds pages and sprite records to
// the bundle. `images`, `sizes`, `packed.placements` and `atlas.sprites` share one index, so a
// sprite cannot be left out halfway; a failure has to end the function.
bool WriteAtlasBundle(const AtlasGroup& atlas, const BakeConfig& config, const fs::path& file,
                      std::string& error) {
    std::vector<RgbaImage> images;
    std::vector<PackSize> sizes;
    for (const auto& recipe : atlas.sprites) {
        images.push_back(DrawRecipe(recipe, error));
        if (images.back().pixels.empty()) return false;
        sizes.push_back({images.back().width, images.back().height});
    }
    const PackedPages packed = PackSprites(sizes, config.pageMaxSize, config.padding);
    // `tooLarge` is the index of a sprite that cannot be placed, and negative when all fit. It
    // indexes `atlas.sprites` directly because `sizes` was filled in the same order.
    if (packed.tooLarge >= 0) {
        error = art::RecipeLabel(atlas.sprites[size_t(packed.tooLarge)]) + ": atlas group '" +
                atlas.group + "': too large for a " + std::to_string(config.pageMaxSize) +
                " page with its padding";
        return false;
    }
    const std::string bundleName = atlas.group + "atlas.ab";
    engine::BundleWriter w(bundleName);
    std::vector<RgbaImage> pages;
    // Pages are square with 4 bytes per pixel and start fully transparent. A side of 256 takes 256
    // * 256 * 4 = 262144 bytes.
    for (int side : packed.pageSizes)
        pages.push_back({side, side, std::vector<uint8_t>(size_t(side) * side * 4, 0)});
    for (size_t i = 0; i < images.size(); ++i) {
        const PackPlacement& p = packed.placements[i];
        // Uses the same padding as PackSprites was given; a larger one here could reach into a
        // neighbour's room.
        BlitExtruded(images[i], pages[size_t(p.page)], p.x, p.y, config.padding);
    }
    // Added in packing order, so the page number in a placement is also the number to store in the
    // sprite's record.
    for (size_t i = 0; i < pages.size(); ++i) {
        auto added = w.AddTexturePage(atlas.group + "atlas_" + std::to_string(i),
                                      EncodePng(pages[i].width, pages[i].height, pages[i].pixels));
        if (!added) {
            error = bundleName + ": " + added.Error();
            return false;
        }
    }
    // Textures of their own come after the atlas pages, so the sprites' page numbers hold.
    for (const art::Recipe& r : atlas.pages) {
        const RgbaImage image = DrawRecipe(r, error);
        if (image.pixels.empty()) return false;
        auto added = w.AddTexturePage(r.name, EncodePng(image.width, image.height, image.pixels));
        if (!added) {
            error = art::RecipeLabel(r) + ": " + added.Error();
            return false;
        }
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const art::Recipe& r = atlas.sprites[i];
        const PackPlacement& p = packed.placements[i];
        // The side is needed to turn the packer's y, counted from the top, into one counted from
        // the bottom: on a page of 256, a sprite 50 high at y 2 gets 256 - 2 - 50 = 204.
        const int side = packed.pageSizes[size_t(p.page)];
        engine::SpriteRecord record;
        record.page = uint32_t(p.page);
        // Records count rows from the page's bottom.
        record.rect = {float(p.x), float(side - p.y - images[i].height), float(images[i].width),
                       float(images[i].height)};
        // Without a slice the record keeps its default borders. The borders go over side by side,
        // top to top, although the rect above is flipped.
        if (r.slice) {
            record.borderLeft = float(r.slice->left);
            record.borderTop = float(r.slice->top);
            record.borderRight = float(r.slice->right);
            record.borderBottom = float(r.slice->bottom);
        }
        auto added = w.AddSprite(r.name, record);
        if (!added) {
            error = art::RecipeLabel(r) + ": " + added.Error();
            return false;
        }
    }
    auto bytes = w.Build();
    if (!bytes) {
        error = bundleName + ": " + bytes.Error();
        return false;
    }
    // The file is touched only now, so a failure in drawing, packing or building leaves an earlier
    // bundle in place.
    auto written = engine::WriteBundleFile(file, bytes.Value());
    if (!written) error = written.Error();
    return bool(written);
}

void WriteOutputs(const BakePlan& plan, const BakeOptions& options, BakeReport& report) {
    Writer(plan, options, report).Run();
}

}  // namespace bake
