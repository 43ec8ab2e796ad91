#pragma once
// The theme art and sounds that gameplay reads, loaded by content key: a common set once before
// the first level, the level's three hint-arrow sprites and the level's own picture. It survives scene loads until the
// player leaves the gameplay scene, when UnloadAll hands everything back and destroys it; the
// first catalogue to wake is the instance and later ones destroy their objects.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/graphics/sprite.h"

namespace foundation {

using SpriteRef = engine::Ref<engine::Sprite>;
using ClipRef = engine::Ref<engine::AudioClip>;

class ThemeContentCatalog final : public engine::Behaviour {
 public:
  /// The player's and the blocks' sound clips. Numbered lists hold 4 clips each, n = 1..4.
  struct LoadedLists {
    std::vector<ClipRef> footstepClips;  ///< The player's normal footsteps.
    std::vector<ClipRef> extraClips;     ///< The player's gravity-turn clips.
    ClipRef clipA;                       ///< The player's landing.
    ClipRef clipB;                       ///< First of the player's two death clips.
    ClipRef clipC;                       ///< Second death clip.
    ClipRef clipD;                       ///< The laser beam, for the player and blocks landing on one.
    std::vector<ClipRef> clipListB;      ///< Footsteps on a conveyor pad.
    std::vector<ClipRef> clipListC;      ///< Footsteps on a contact surface.
    std::vector<ClipRef> clipListD;      ///< Footsteps on a carrier block.
    std::vector<ClipRef> clipListE;      ///< Footsteps on a laser beam.
    bool initialised = false;            ///< Init has given it its lists.

    void Init();
    /// Releases the four clips, then every clip of the lists, in declared order.
    void ReleaseAll();
  };

  static ThemeContentCatalog* Instance() { return instance_.Get(); }

  void Awake() override;

  /// Loads the common set, one key after another; at once when it is already loaded.
  engine::Task<> LoadCommonContentAsync();
  /// Releases the previous hint-arrow sprites and loads W + names[i] for i = 0, 1, 2. Calls that overlap each
  /// append to the list that is current when their loads complete.
  engine::Task<> LoadWorldContentAsync(std::vector<std::string> names);
  /// Holds one load of the level's own picture (its collectible) while the level is played, so that the level's
  /// objects find it resident and a restart reads nothing again. The same key again loads nothing; another one
  /// hands the picture before back once the new one is in.
  engine::Task<> LoadLevelPictureAsync(std::string key);
  /// Releases everything, clears the instance and destroys the catalogue's object.
  void UnloadAll();

  bool isCommonLoaded() const { return isCommonLoaded_; }
  const std::vector<SpriteRef>& edgeTileSprites() const { return edgeTileSprites_; }
  const std::vector<SpriteRef>& tileSprites() const { return tileSprites_; }
  const std::vector<SpriteRef>& blockSprites() const { return blockSprites_; }
  const std::vector<SpriteRef>& laserSprites() const { return laserSprites_; }
  /// Null until the first LoadWorldContentAsync.
  const std::vector<SpriteRef>* hintArrowSprites() const { return hintArrowSprites_.get(); }
  ClipRef blockClip() const { return blockClip_; }
  /// Null until the first LoadLevelPictureAsync.
  SpriteRef levelPicture() const { return levelPicture_; }
  LoadedLists sounds() const { return sounds_; }

 private:
  static inline engine::Ref<ThemeContentCatalog> instance_;
  bool isCommonLoaded_ = false;
  std::vector<SpriteRef> edgeTileSprites_;
  std::vector<SpriteRef> tileSprites_;
  std::vector<SpriteRef> blockSprites_;
  std::vector<SpriteRef> laserSprites_;
  std::unique_ptr<std::vector<SpriteRef>> hintArrowSprites_;
  ClipRef blockClip_;
  LoadedLists sounds_;
  std::string levelPictureKey_;
  SpriteRef levelPicture_;
};

}  // namespace foundation
