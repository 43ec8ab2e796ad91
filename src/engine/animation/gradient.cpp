/*
 * Keeps colour and alpha as two key lists, samples both at the same time and joins the results
 * into one colour. Constructors, factories and the data reader all end in SetKeys, because
 * sampling searches by time and needs sorted keys. The reader reports a bad key through the
 * context and carries on without it.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

namespace engine {

namespace {

/// The value of sorted keys at t: `get` reads a key's value, `blend` mixes two.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Blend blend) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  // The two returns above leave t strictly between the first and last times, so a key exists on
  // both sides of it and neither access below leaves the list.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  // With keys at 0, 0.5 and 1, t = 0.3 takes the key at 0.5. At exactly 0.5 the search has already
  // moved on to the key at 1, so the equality test is what gives 0.5 its own key.
  if (mode == GradientMode::Fixed) return t == a.time ? get(a) : get(b);
  float span = b.time - a.time;
  // Keys at 0.2 and 0.6 with t = 0.3 blend by a factor of 0.25.
  return span > 0 ? blend(get(a), get(b), (t - a.time) / span) : get(b);
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
  // Stable, so keys with equal times keep the order given: inside the range, the first ends the
  // blend before that time and the last starts the one after, which makes a hard step.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

bool ReadTime(const DataNode& v, float& time) {
  if (!v.IsNumber()) return false;
  // A time out of range is pulled in, not refused: 1.5 becomes 1.
  time = Mathf::Clamp01(v.AsFloat());
  return true;
}

}  // namespace

// Key initialisers put the value first and the time second, the reverse of the pairs in data.
Gradient::Gradient() : Gradient({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode m)
    : mode(m) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

// The alpha needs keys of its own, since Evaluate drops the alpha of colour keys.
Gradient Gradient::Solid(Color color) { return Gradient({{color, 0}, {color, 1}}, {{color.a, 0}, {color.a, 1}}); }

Gradient Gradient::Between(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SortKeys(colorKeys);
  SortKeys(alphaKeys);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  // NaN fails every comparison in Sample, so the search would run to the end of the list and read
  // past it; it counts as 0 instead.
  const float t = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
  Color rgb = Sample(
      colorKeys_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
  float alpha = Sample(
      alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float s) { return Mathf::LerpUnclamped(a, b, s); });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

bool FieldCodec<Gradient>::Read(const DataNode& v, Gradient& out, LoadContext& context) {
  Color solid;
  // Anything but an object is tried as a colour; if that fails, `out` is left as it was.
  if (!v.IsObject()) {
    if (!FieldCodec<Color>::Read(v, solid, context)) return false;
    out = Gradient::Solid(solid);
    return true;
  }
  std::vector<GradientColorKey> colours;
  std::vector<GradientAlphaKey> alphas;
  GradientMode mode = GradientMode::Blend;
  for (const std::string& name : v.Keys()) {
    DataNode item = v[name];
    if (name == "mode") {
      std::string m = item.AsString();
      if (m == "blend")
        mode = GradientMode::Blend;
      else if (m == "fixed")
        mode = GradientMode::Fixed;
      else
        context.Error(item, "a gradient's mode is \"blend\" or \"fixed\"");
    } else if (name == "colorKeys" || name == "alphaKeys") {
      if (!item.IsArray()) {
        context.Error(item, "'" + name + "' is a list of keys");
        continue;
      }
      const bool colour = name == "colorKeys";
      for (size_t i = 0; i < item.Size(); ++i) {
        DataNode key = item[i];
        DataNode time = key.IsArray() ? key[0] : key["time"];
        DataNode value = key.IsArray() ? key[1] : key[colour ? "color" : "alpha"];
        GradientColorKey c;
        GradientAlphaKey a;
        // A pair must have exactly two items. The value is read only when the time was good, so a
        // broken key gets this one message for its shape.
        bool ok = (key.IsArray() ? key.Size() == 2 : key.IsObject()) && ReadTime(time, colour ? c.time : a.time);
        if (ok && colour) ok = FieldCodec<Color>::Read(value, c.color, context);
        if (ok && !colour) ok = value.IsNumber();
        if (!ok) {
          context.Error(key, colour ? "a colour key is [time, colour] or {\"time\", \"color\"}"
                                    : "an alpha key is [time, alpha] or {\"time\", \"alpha\"}");
          continue;
        }
        if (colour) {
          colours.push_back(c);
        } else {
          a.alpha = value.AsFloat();
          alphas.push_back(a);
        }
      }
    } else {
      context.Error(item, "unknown gradient field '" + name + "'");
    }
  }
  // Keys may come in any order, as the constructor sorts them. A list that is absent or lost all
  // its keys falls back to white or opaque in Evaluate.
  out = Gradient(std::move(colours), std::move(alphas), mode);
  return true;
}

}  // namespace engine
