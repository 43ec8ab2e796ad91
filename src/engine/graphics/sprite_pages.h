#pragma once
// The atlas pages that the pictures of the content are packed into as they load, so that the sprites of a scene
// share a few textures and their draws merge. A picture goes onto the first page with room for it; a page is made
// for the window's pixel scale when none has room (after the first, at half the side), and lives as long as a
// sprite on it does. Each picture's texture handle gives its place back when the last copy of it goes, for the next
// pictures that fit in it. Pictures that are large against a page, or that need texture settings of their own
// (readable, mipmapped, repeating, alpha alone, 16-bit colour), keep a texture of their own.
#include <memory>
#include <vector>

#include "engine/graphics/atlas_packer.h"
#include "engine/graphics/texture.h"

namespace engine {

class SpritePages {
 public:
  /// Free pixels around each picture, filled with its edge, so that filtering never reaches a neighbour.
  static constexpr int kPadding = 2;
  /// The side of a page at a pixel scale of 1; pages follow the scale in powers of two, from 512 to this.
  static constexpr int kFullPageSide = 2048;

  /// The pages that the picture loader packs into.
  static SpritePages& Shared();

  /// Copies `picture` onto a page and says where it went; null when it should have a texture of its own. The
  /// handle is the page's texture; its place on the page is free again once the handle and its copies are gone.
  /// `scale` is the real pixels to a design pixel that the picture was rasterised at.
  std::shared_ptr<Texture2D> Place(const Image& picture, const TextureSettings& settings, float scale,
                                   PixelRect& placed);

  /// Pages that some sprite still uses.
  int pageCount() const;
  /// The side of the first page made at `scale`; the pages opened after it are half as large, down to 512.
  static int PageSide(float scale);

 private:
  struct Page {
    std::shared_ptr<Texture2D> texture;
    AtlasPacker packer;
    std::vector<PixelRect> freed;  ///< Places given back, padding included.
    int side = 0;                  ///< The side of the pages made at its scale; its own may be smaller.
  };
  /// Each page lives as long as a handle to it does.
  std::vector<std::weak_ptr<Page>> pages_;
  int made_ = 0;  ///< Pages made so far, for their names.
};

}  // namespace engine
