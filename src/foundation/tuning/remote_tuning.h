#pragma once
// Eight feel values that remote configuration may override: two swipe thresholds and the fall-speed ramps of
// the player and of the gravity block. The title scene's component asks for them; the values it last had stay
// readable through the static accessors after that scene is gone, until a later title scene's component wakes.
#include <array>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/services/remote_config.h"

namespace foundation {

class RemoteTuning final : public engine::Behaviour {
 public:
  static constexpr std::string_view kSwipeWidthKey = "swipeWidthPercent";
  static constexpr std::string_view kSwipeHeightKey = "swipeHeightPercent";
  static constexpr std::string_view kPlayerRampStartKey = "playerRampStart";
  static constexpr std::string_view kPlayerRampTargetKey = "playerRampTarget";
  static constexpr std::string_view kPlayerRampDurationKey = "playerRampDuration";
  static constexpr std::string_view kBlockRampStartKey = "blockRampStart";
  static constexpr std::string_view kBlockRampTargetKey = "blockRampTarget";
  static constexpr std::string_view kBlockRampDurationKey = "blockRampDuration";

  /// The values in force. The built-in ones are those of a fresh component.
  struct Values {
    float swipeWidthPercent = 20;     ///< Swipe threshold, percent of the screen width.
    float swipeHeightPercent = 16;    ///< Swipe threshold, percent of the screen height.
    float playerRampStart = 0.6f;     ///< The player's fall-speed ramp: start scale,
    float playerRampTarget = 1.2f;    ///< target scale,
    float playerRampDuration = 0.5f;  ///< and seconds to reach it.
    float blockRampStart = 1.0f;      ///< The same three for the gravity block.
    float blockRampTarget = 1.2f;
    float blockRampDuration = 0.5f;
  };

  static void Describe(engine::TypeInfo<RemoteTuning>& type);

  /// The live component, or null once its scene is gone.
  static RemoteTuning* Instance();
  static const Values& Current();
  /// Fresh arrays of the player's and the block's three values.
  static std::array<float, 3> GetPlayerTuning();
  static std::array<float, 3> GetBlockTuning();

  /// Becomes the instance (unless a live one exists) and puts its scene values in force.
  void Awake() override;
  /// Asks remote configuration for the values; each call adds one more completion handler.
  void Start() override;
  /// Applies a completed fetch: the built-in values, the cached ones (no change) or the remote ones.
  static void OnFetchCompleted(engine::ConfigOrigin origin);

  // The scene's values, in force from Awake until a fetch completes; a fetch writes them back here.
  float swipeWidthPercent = 20;
  float swipeHeightPercent = 16;
  float playerRampStart = 0.6f;
  float playerRampTarget = 1.2f;
  float playerRampDuration = 0.5f;
  float blockRampStart = 1.0f;
  float blockRampTarget = 1.2f;
  float blockRampDuration = 0.5f;

 private:
  Values Own() const;
  void Take(const Values& v);
};

}  // namespace foundation
