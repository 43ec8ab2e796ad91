#pragma once
// For the platformer example: a label that says what the hero is doing and where along the course it is.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codec.h"
#include "samples/platformer/platformer_character.h"

namespace engine::ui {
class Text;
}

namespace samples {

class PlatformerReadout final : public engine::Behaviour {
 public:
  /// A stretch of the course, from its x on until the next one's.
  struct Zone {
    static void Describe(engine::RecordInfo<Zone>& record) {
      record.Field("name", &Zone::name).Field("from", &Zone::from);
    }
    std::string name;
    float from = 0;
  };

  static void Describe(engine::TypeInfo<PlatformerReadout>& type);
  void LateUpdate() override;

  engine::Ref<PlatformerMover2D> hero;
  engine::Ref<engine::ui::Text> label;
  std::vector<Zone> zones;  ///< In order along x.
};

}  // namespace samples
