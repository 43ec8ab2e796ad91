#pragma once
// The tutorial's data file: one entry for each tutorial kind, in kind order, each with the texts of its
// steps in the order they are shown.
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

namespace gameplay {

struct TutorialEntry {
  std::string name;  ///< What the lesson teaches, for the people who write the texts.
  int level = 0;     ///< The level of world 0 that carries it, likewise.
  std::vector<std::string> steps;

  static void Describe(engine::RecordInfo<TutorialEntry>& r) {
    r.Field("name", &TutorialEntry::name).Field("level", &TutorialEntry::level).Field("steps", &TutorialEntry::steps);
  }
};

struct TutorialFile {
  std::vector<TutorialEntry> entries;
  static void Describe(engine::RecordInfo<TutorialFile>& r) { r.Field("entries", &TutorialFile::entries); }
};

}  // namespace gameplay
