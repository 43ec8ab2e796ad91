#pragma once
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace engine {

/// A text or data file as loaded: level files, tables, raw bytes.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string_view text() const { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine
