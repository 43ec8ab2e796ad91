#pragma once
#include "engine/ui/effects/shadow.h"

namespace engine::ui {

/// Four shadows, one towards each diagonal, for an outline around the graphic.
class Outline : public Shadow {
 public:
  static void Describe(TypeInfo<Outline>& type) { type.Base<Shadow>(); }
  void ModifyMesh(VertexHelper& vh) override;
  using Shadow::ModifyMesh;
};

}  // namespace engine::ui
