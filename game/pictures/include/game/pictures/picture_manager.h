#pragma once
// PictureManager: the game's pictures on disk. Pictures are PNG files named by the local time
// of saving as 14 digits (yyyyMMddHHmmss.png); two saves in the same second share a name and
// the second replaces the first.
//
// Folders: PicturePath, the game's picture folder (on the desktop the game's sub-folder of the
// XDG pictures folder), made when the manager is made; SaveToAlbum writes into the persistent
// data folder instead (those pictures never show in the gallery); SavePicOnAndroid into
// "gamedownload" under the platform's storage root ("getSdCardPath").
//
// After a file is written the storage permission is asked for; when it is granted the file is
// published ("refreshDCIM") and "ImageSaveSucced" logged, when denied "ImageSaveFailed" logged
// and the file stays. A save that writes nothing reports false: a log line, no permission
// request, no publish - and the caller shows no flash and plays no "saved" sound.
//
// The gallery reads only the picture folder itself, only names of exactly 14 digits + ".png"
// (others are skipped with a log line), newest first, and skips files that do not decode.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/context/singleton.h"

namespace pictures {

enum class SaveType : int { NotSave = 0, SaveToAlbum = 1, SaveToManagePath = 2 };

// One picture of the folder and the file it came from.
struct Picture {
    std::string path;
    engine::TexturePtr texture;
};

class PictureManager : public shell::Singleton<PictureManager> {
  public:
    std::string PicturePath;

    // Writes `texture` as a PNG under a time-stamped name (NotSave writes nothing); false when
    // nothing was written.
    bool Save(const engine::TexturePtr& texture, SaveType type);
    // Writes PNG bytes into "<storage root>/gamedownload"; false without data or root, or when
    // the write fails.
    bool SavePicOnAndroid(const std::vector<uint8_t>& data);

    // The picture files of the folder, newest first (paths only, nothing decoded).
    std::vector<std::string> ListPictureFiles() const;
    // Every picture that decodes, newest first, with its file.
    std::vector<Picture> LoadPictures() const;
    // The same as textures, and as sprites over the whole texture (pivot lower-left). The sizes
    // are accepted for the callers' sake: a picture keeps its own size.
    std::vector<engine::TexturePtr> GetAllTetures(int width, int height) const;
    std::vector<engine::SpritePtr> GetAllSprites(int width, int height) const;
    // Deletes the picture at `path`, only when it is a picture file of the folder itself.
    bool DeletePicture(const std::string& path) const;
    // Deletes the index-th picture of a fresh listing (past the end: nothing).
    bool DeletePic(int index) const;

    // The two platform calls.
    std::string getSdcardPath() const;
    void refreshDCIM(const std::string& filePath) const;

    // "20240305140709.png" and the like: exactly 14 digits and ".png".
    static bool IsPictureName(const std::string& fileName);
    // The name a save made now gets (the engine's wall clock).
    static std::string NameNow();

  private:
    friend class shell::Singleton<PictureManager>;
    PictureManager();
    bool WriteAndPublish(const std::string& folder, const std::vector<uint8_t>& png);
};

}  // namespace pictures
