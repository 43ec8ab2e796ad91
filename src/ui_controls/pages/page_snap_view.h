#pragma once

namespace ui_controls {

/// What a pager offers to the scrollbar that drives it.
class PageSnapView {
 public:
  virtual ~PageSnapView() = default;
  /// Glides to the page.
  virtual void GoToPage(int page) = 0;
  /// Starts or stops the glide flag.
  virtual void SetSnapping(bool on) = 0;
  /// Makes the page nearest the content's position current, and returns it.
  virtual int UpdatePageFromPosition() = 0;
  /// Tells of the start of a move, once a move.
  virtual void BeginPageChange() = 0;
};

}  // namespace ui_controls
