#pragma once
// Writes clips into an object tree. Each clip's properties are found once; a step then adds the clips that play,
// with weights, layer by layer, writes the blend, and tells the objects written. Events are fired separately, for
// the stretch of clip time that playback passed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace engine {

class Behaviour;

class ClipSampler {
 public:
  /// Forgets every property found, so the next step looks them up again.
  void Reset();

  /// Finds the properties of `clip` ahead of the step that first plays it, and makes room for a step that plays
  /// it, so that step allocates nothing. Keeps nothing, and says nothing, when the tree lacks some of them yet:
  /// the step that plays the clip looks again, and reports what is still missing.
  void Prepare(GameObject& root, const AnimationClip& clip);
  /// Starts a step.
  void Begin();
  /// Adds `clip` sampled at `time` seconds (already wrapped into the clip) with `weight`. Within one layer the
  /// weights are normalised per property, so a property only one clip animates takes that clip's value.
  void Add(GameObject& root, const AnimationClip& clip, float time, float weight, const Object& owner);
  /// Closes a layer: its values replace what earlier layers wrote, blended by `weight` (the first layer by 1).
  void EndLayer(float weight);
  /// Writes the step's values and sends OnDidApplyAnimationProperties to the behaviours of every object written
  /// and of `root`. Does nothing when no clip was added.
  void Apply(GameObject& root);

  /// Calls the events of `clip` whose times lie in (from, to] of clip time (or [from, to] with `fromStart`), on
  /// every component of `target` that describes the method. Looping clips repeat their events each loop.
  static void FireEvents(GameObject& target, const AnimationClip& clip, float from, float to, bool loop,
                         bool fromStart);

 private:
  /// Where each curve of a clip writes: an index into properties_, or -1 when it found nothing.
  struct Binding {
    Ref<AnimationClip> clip;
    const AnimationClip* address = nullptr;
    std::vector<int> floats;
    std::vector<int> objects;
    /// Found ahead of play: its step checks that what it found still lives.
    bool prepared = false;
  };
  Binding& BindingFor(GameObject& root, const AnimationClip& clip, const Object& owner);
  /// Finds every curve's property; the descriptions of those not found go to `missing`.
  Binding Bind(GameObject& root, const AnimationClip& clip, std::vector<std::string>& missing);
  bool Alive(const Binding& binding) const;
  int Slot(AnimatedProperty property);

  std::vector<AnimatedProperty> properties_;
  std::vector<Binding> bindings_;
  // One step's values, by property: the open layer's sum and weight, then the result so far.
  std::vector<float> layerSum_, layerWeight_, value_;
  std::vector<Object*> layerObject_, object_;
  std::vector<uint8_t> written_;
  std::vector<int> touched_;  ///< Properties the open layer touched.
  // Apply's working lists, kept for the next frame.
  std::vector<GameObject*> appliedObjects_;
  std::vector<Ref<GameObject>> appliedHeard_;
  std::vector<Ref<Behaviour>> appliedListeners_;
  int layer_ = 0;
  bool any_ = false;
};

}  // namespace engine
