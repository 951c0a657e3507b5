/*
 * Saves pictures as time-stamped PNG files and lists, loads and deletes those in the picture
 * folder. Save encodes a texture and hands it to WriteAndPublish, which writes the file first and
 * then asks for the permission that decides whether it is published. The reading side starts from
 * ListPictureFiles: LoadPictures decodes that list, the texture and sprite getters build on
 * LoadPictures, and DeletePic picks a path from it. No listing is cached, so each call sees the
 * folder as it is then.
 */
#include "game/pictures/picture_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/host/android_names.h"
#include "game/platform/android_helper.h"
#include "game/platform/plugin_manager.h"

namespace pictures {

namespace fs = std::filesystem;

namespace {

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; testing before the
    // close would miss it.
    out.close();
    return !out.fail();
}

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories answers false for a folder that already exists, so success is judged by
    // whether the folder is there now.
    return fs::is_directory(folder, error);
}

// The same folder, spelled either way (a trailing slash, "." parts, links).
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    // A comparison that fails, for instance on a missing folder, counts as different, so
    // DeletePicture refuses.
    return !error && same;
}

}  // namespace

PictureManager::PictureManager() : PicturePath(engine::Paths::Pictures()) {
    if (!MakeFolder(PicturePath)) engine::Log::Error("PictureManager: cannot make the picture folder " + PicturePath);
}

std::string PictureManager::NameNow() {
    engine::Engine* engine = engine::Engine::Current();
    engine::SystemWallClock system;
    const engine::DateTime now = engine ? engine->GetWallClock().Now() : system.Now();
    return now.FormatCompact() + ".png";
}

bool PictureManager::IsPictureName(const std::string& fileName) {
    // 14 digits plus 4 for the suffix make 18. The length is tested first because compare(14, ...)
    // throws on a name shorter than 14 characters. The suffix must be lower case.
    if (fileName.size() != 18 || fileName.compare(14, 4, ".png") != 0) return false;
    return std::all_of(fileName.begin(), fileName.begin() + 14, [](char c) { return c >= '0' && c <= '9'; });
}

bool PictureManager::WriteAndPublish(const std::string& folder, const std::vector<uint8_t>& png) {
    if (png.empty()) {
        engine::Log::Error("ImageSaveFailed: the picture could not be encoded");
        return false;
    }
    if (!MakeFolder(folder)) {
        engine::Log::Error("ImageSaveFailed: the folder " + folder + " cannot be made");
        return false;
    }
    const std::string path = folder + "/" + NameNow();
    if (!WriteBytes(path, png)) {
        engine::Log::Error("ImageSaveFailed: " + path + " cannot be written");
        return false;
    }
    platform::PluginManager* permissions = platform::PluginManager::Instance();
    // The file is already written, so the save counts as done even with nobody to ask; it is just
    // not published.
    if (!permissions) return true;
    // The continuation holds the path itself and looks the manager up when it runs, so it
    // outlives whatever asked for the save.
    permissions->OnPermissionAction = [path](bool granted) {
        if (granted) {
            PictureManager::Instance().refreshDCIM(path);
            engine::Log::Info("ImageSaveSucced");
        } else {
            engine::Log::Info("ImageSaveFailed");
        }
    };
    // The action is installed before the request, so an answer that comes at once finds it. The
    // true below reports the write alone, not the permission.
    permissions->RequestPermission();
    return true;
}

bool PictureManager::Save(const engine::TexturePtr& texture, SaveType type) {
    if (type == SaveType::NotSave) return false;
    if (!texture) {
        engine::Log::Error("ImageSaveFailed: there is no picture to save");
        return false;
    }
    const std::string folder = type == SaveType::SaveToAlbum ? engine::Paths::PersistentData() : PicturePath;
    return WriteAndPublish(folder, texture->EncodePng());
}

bool PictureManager::SavePicOnAndroid(const std::vector<uint8_t>& data) {
    const std::string root = getSdcardPath();
    if (data.empty() || root.empty()) {
        engine::Log::Warning(data.empty() ? "SavePicOnAndroid: no picture data, nothing is saved"
                                          : "SavePicOnAndroid: the platform has no storage root, nothing is saved");
        return false;
    }
    const std::string folder = root + "/gamedownload";
    const std::string path = folder + "/" + NameNow();
    if (!MakeFolder(folder)) {
        engine::Log::Error("ImageSaveFailed: the folder " + folder + " cannot be made");
        return false;
    }
    engine::Log::Info("fullPath-------->" + path);
    if (!WriteBytes(path, data)) {
        engine::Log::Error("ImageSaveFailed: " + path + " cannot be written");
        return false;
    }
    // Published straight away: unlike WriteAndPublish, this path makes no permission request.
    refreshDCIM(path);
    return true;
}

std::vector<std::string> PictureManager::ListPictureFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    if (!fs::is_directory(PicturePath, error)) return {};
    // The error_code forms keep a folder that fails midway from throwing; the loop ends and the
    // names found so far are still returned.
    for (fs::directory_iterator it(PicturePath, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A failed check may set error, but the increment clears it on success, so one bad entry
        // is skipped without ending the listing.
        if (!it->is_regular_file(error)) continue;
        if (!IsPictureName(name)) {
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
                engine::Log::Info("PictureManager: " + name + " is not a picture of the game, skipped");
            continue;
        }
        names.push_back(name);
    }
    // Fourteen digits of the same width: the order of the names is the order of age.
    std::sort(names.begin(), names.end(), std::greater<>());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) paths.push_back(PicturePath + "/" + name);
    return paths;
}

std::vector<Picture> PictureManager::LoadPictures() const {
    std::vector<Picture> pictures;
    for (const std::string& path : ListPictureFiles()) {
        engine::TexturePtr texture = engine::Texture::LoadFile(path);
        if (!texture) {
            engine::Log::Warning("PictureManager: " + path + " does not decode, skipped");
            continue;
        }
        pictures.push_back({path, std::move(texture)});
    }
    return pictures;
}

std::vector<engine::TexturePtr> PictureManager::GetAllTetures(int, int) const {
    std::vector<engine::TexturePtr> textures;
    for (Picture& p : LoadPictures()) textures.push_back(std::move(p.texture));
    return textures;
}

std::vector<engine::SpritePtr> PictureManager::GetAllSprites(int, int) const {
    std::vector<engine::SpritePtr> sprites;
    for (Picture& p : LoadPictures())
        sprites.push_back(engine::Sprite::FromTexture(p.texture, {0, 0}, 100, fs::path(p.path).filename().string()));
    return sprites;
}

bool PictureManager::DeletePicture(const std::string& path) const {
    const fs::path file(path);
    // Both tests come before the file is touched. A path in a sub-folder fails the second, and so
    // does a bare file name, whose parent path is empty.
    if (!IsPictureName(file.filename().string()) || !SameFolder(file.parent_path(), PicturePath)) {
        engine::Log::Warning("PictureManager: " + path + " is not a picture of the picture folder; nothing is deleted");
        return false;
    }
    std::error_code error;
    // remove answers false when the file has vanished since the check, and this counts as a
    // failure.
    if (!fs::is_regular_file(file, error) || !fs::remove(file, error)) {
        engine::Log::Warning("PictureManager: " + path + " could not be deleted");
        return false;
    }
    return true;
}

// The index counts listed files, including those LoadPictures skips: if the newest of three does
// not decode, index 0 is that file here but the second newest in LoadPictures.
bool PictureManager::DeletePic(int index) const {
    const std::vector<std::string> files = ListPictureFiles();
    if (index < 0 || index >= static_cast<int>(files.size())) return false;
    return DeletePicture(files[static_cast<size_t>(index)]);
}

// An empty answer makes SavePicOnAndroid save nothing.
std::string PictureManager::getSdcardPath() const {
    return platform::AndroidHelper::getInternalAndroidObject().Call<std::string>(engine::host::kGetSdCardPath);
}

void PictureManager::refreshDCIM(const std::string& filePath) const {
    platform::AndroidHelper::getInternalAndroidObject().Call(engine::host::kRefreshDcim, filePath);
}

}  // namespace pictures
