#pragma once
// The options screen's list file: one entry a row, each a title and a text.
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

namespace screens {

struct OptionListEntry {
  std::string title;
  std::string text;

  static void Describe(engine::RecordInfo<OptionListEntry>& r) {
    r.Field("title", &OptionListEntry::title).Field("text", &OptionListEntry::text);
  }
};

struct OptionListFile {
  std::vector<OptionListEntry> entries;

  static void Describe(engine::RecordInfo<OptionListFile>& r) { r.Field("entries", &OptionListFile::entries); }
};

}  // namespace screens
