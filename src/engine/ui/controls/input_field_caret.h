#pragma once
#include "engine/ui/maskable_graphic.h"

namespace engine::ui {

class InputField;

/// Draws an input field's caret, or its selection, over the field's text; made by the field when it is used.
class InputFieldCaret : public MaskableGraphic {
 public:
  void SetField(InputField* field);

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Ref<InputField> field_;
};

}  // namespace engine::ui
