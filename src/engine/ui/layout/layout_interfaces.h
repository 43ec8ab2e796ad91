#pragma once
// The parts of the layout system. A rebuild first asks every layout element for its sizes (children before
// parents), then has the controllers place and size their children (parents before children): horizontally, then
// vertically.

namespace engine::ui {

/// Something with sizes the layout reads: minimum, preferred and flexible (a share of the space left over).
/// A negative value means "no opinion"; among several elements on one object the highest priority speaks.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Works out the horizontal sizes; runs before they are read.
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

/// A drawn element that offers the layout only its preferred size: no minimum, no flexible share, the
/// lowest priority, and nothing to work out beforehand.
class PreferredSizeLayoutElement : public ILayoutElement {
 public:
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }
};

/// Something that sets rect transforms during a rebuild.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

/// A controller of its children; the topmost of a chain of groups is where a rebuild starts.
class ILayoutGroup : public ILayoutController {};

/// A controller of its own rect transform; it runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

/// An object that layout groups leave out.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
