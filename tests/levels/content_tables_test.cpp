// The game's tables in every language, read as the game reads them: they agree with each other and with the
// English ones, no English is left in the other languages, and the language's fonts draw every character.
#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_check.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/utf8.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/localisation/language_settings.h"
#include "foundation/localisation/localized_strings.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/tutorial/tutorial_records.h"
#include "level_fixture.h"
#include "screens/hud/stat_counting_panel.h"
#include "screens/options/option_list_binder.h"
#include "screens/options/option_list_records.h"
#include "screens/pages/pages_names.h"
#include "screens/pages/tutorial_panel.h"
#include "screens/results/level_result_panel.h"
#include "screens/selection/selection_names.h"
#include "screens/title/title_names.h"

namespace levels::testing {
namespace {

using namespace content;
using foundation::GameManager;
using foundation::LanguageSettings;
using foundation::LocalizedStrings;

/// One language's tables, as the game holds them once it speaks that language.
struct LanguageTables {
  std::string language;
  // The tables are held by value, so one language's set stays readable after the game has switched
  // to another. The English set relies on this while the others are compared with it.
  std::vector<foundation::CatalogWorld> catalog;
  std::vector<foundation::WorldDefinition> definitions;
  std::vector<foundation::LevelNameWorld> names;
  std::vector<foundation::IntroTextWorld> intros;
  foundation::StringSet strings;
  gameplay::TutorialFile tutorial;
  gameplay::TutorialFile hints;
  screens::OptionListFile options;
  std::vector<std::string> loadLines;  ///< What reading them logged.
};

/// A text a player can see, where it comes from, and the level it belongs to ("W-L", or empty).
struct ShownText {
  std::string where;
  // Used only to tell the reader of a failure where to look; no check depends on it.
  std::string level;
  std::string text;
};

/// Words that stay as they are in every language.
const std::set<std::string> kUntranslated = {"Fallwise"};

/// Characters the code puts into labels around the tables' texts: numbers, separators and marks.
std::string CodeMadeCharacters() {
  namespace sel = screens::selection;
  // Digits, colon and dot are listed by hand because the code forms numbers and times from them.
  // The rest is taken from the constants the screens use, so a changed label is checked without an
  // edit here.
  std::string out = "0123456789:.";
  for (std::string_view s :
       {sel::kWorldZeroTitle, sel::kWorldSeparator, sel::kWorldEntryLabel, sel::kCounterSeparator, sel::kLevelSeparator,
        sel::kExtraSeparator, sel::kLockedLabel, sel::kTitleJoiner, screens::LevelResultPanel::kJoiner,
        screens::LevelResultPanel::kFirstStarText, screens::title_names::kFallbackLabel})
    out += s;
  return out;
}

// Read() switches the running game to a language and gathers its tables, and Texts() flattens them
// into the strings a player can see. The language is state of the one GameManager, so whatever was
// read last stays in force until the next Read() or the teardown.
class ContentTablesTest : public LevelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
  }
  void TearDown() override {
    // Tests end in whichever language they read last, and a fatal assertion can stop them at any
    // point. Resetting here covers both cases, and it is done before the base fixture is taken
    // down.
    Game().ChangeLanguage(std::string(LanguageSettings::kDefaultLanguage));
    LevelTest::TearDown();
  }
  static GameManager& Game() { return *GameManager::Instance(); }

  static std::vector<std::string> Languages() {
    std::vector<std::string> out;
    for (const foundation::LanguageEntry& entry : Game().LanguageTable().Languages()) out.push_back(entry.name);
    return out;
  }

  static LanguageTables Read(const std::string& language) {
    LanguageTables t;
    t.language = language;
    // Must exist before ChangeLanguage(), so that messages logged while the tables are read again
    // are caught. It stops collecting when the function returns.
    LogCapture log;
    Game().ChangeLanguage(language);
    // The tables are fetched from the game after the switch; anything fetched earlier would belong
    // to the previous language.
    for (int w = 0; w < Game().LevelCatalog().GetWorldCount(); ++w)
      t.catalog.push_back(Game().LevelCatalog().GetWorld(w));
    for (int w = 0; w < Game().CompletionQueries().WorldCount(); ++w)
      t.definitions.push_back(Game().CompletionQueries().GetWorldDefinition(w));
    t.names = Game().LevelNameTable();
    t.intros = Game().LevelIntroTextTable();
    t.strings = LocalizedStrings::CurrentStrings();
    using foundation::DataFileLoader;
    // These three files are loaded directly instead of being taken from the game manager. If a
    // load fails, value_or() gives back the still empty member, and OwnFaults() then reports the
    // file as empty.
    t.tutorial =
        DataFileLoader::Load<gameplay::TutorialFile>(gameplay::TutorialController::kDataFile).value_or(t.tutorial);
    t.hints = DataFileLoader::Load<gameplay::TutorialFile>(screens::TutorialPanel::kHintFile).value_or(t.hints);
    t.options = DataFileLoader::Load<screens::OptionListFile>(screens::OptionListBinder::kDataFile).value_or(t.options);
    // Taken last, so that it includes what the three direct loads logged.
    t.loadLines = log.lines;
    return t;
  }

  static std::vector<ShownText> Texts(const LanguageTables& t) {
    std::vector<ShownText> out;
    auto add = [&out](std::string where, std::string level, const std::string& text) {
      out.push_back({std::move(where), std::move(level), text});
    };
    // Positions in the tables become the level ids here. Empty texts are passed on as well; they
    // hold no characters, so the letter and font checks have nothing to find in them, and
    // OwnFaults() is where missing names and lines are reported.
    for (size_t w = 0; w < t.catalog.size(); ++w) {
      add("level_catalog world " + std::to_string(w), "", t.catalog[w].name);
      for (size_t l = 0; l < t.catalog[w].levels.size(); ++l)
        add("level_catalog name", LevelId(w, l), t.catalog[w].levels[l].name);
    }
    for (size_t w = 0; w < t.names.size(); ++w)
      for (size_t l = 0; l < t.names[w].levels.size(); ++l)
        add("level_names", LevelId(w, l), t.names[w].levels[l].name);
    for (size_t w = 0; w < t.intros.size(); ++w)
      for (size_t l = 0; l < t.intros[w].texts.size(); ++l) add("level_intros", LevelId(w, l), t.intros[w].texts[l]);
    // The id comes from the record's own levelId, not from its position. The world's entry belongs
    // to no level, so it gets an empty id.
    for (size_t w = 0; w < t.definitions.size(); ++w)
      for (const foundation::LevelDefinition& d : t.definitions[w].levels)
        add("level_definitions", d.levelId == foundation::LevelKey::kWorldEntry ? "" : LevelId(w, d.levelId),
            d.description);
    const foundation::StringSet& s = t.strings;
    // Pointers let the single captions be walked in one loop without copying them. A new field of
    // StringSet is checked only once it is added here or to the lists below.
    for (const std::string* one : {&s.hudCaption, &s.levelPanelCaption, &s.loadingText, &s.levelEndCaption,
                                   &s.resultsCaption, &s.backDialogText})
      add("strings", "", *one);
    for (const std::vector<std::string>* list :
         {&s.pairedList1, &s.optionLabels, &s.pairedList2, &s.pairedList3, &s.pairedList4, &s.pairedList5})
      for (const std::string& text : *list) add("strings", "", text);
    for (const gameplay::TutorialEntry& e : t.tutorial.entries)
      for (const std::string& step : e.steps) add("tutorial '" + e.name + "'", "", step);
    for (const gameplay::TutorialEntry& e : t.hints.entries)
      for (const std::string& step : e.steps) add("selection_hints '" + e.name + "'", "", step);
    for (const screens::OptionListEntry& e : t.options.entries) {
      add("option_list", "", e.title);
      add("option_list", "", e.text);
    }
    return out;
  }
};

/// The faults of one language's tables on their own.
std::vector<std::string> OwnFaults(const LanguageTables& t) {
  std::vector<std::string> faults;
  auto fault = [&faults](const std::string& text) { faults.push_back(text); };
  if (static_cast<int>(t.catalog.size()) != kWorldCount)
    fault("level_catalog has " + std::to_string(t.catalog.size()) + " worlds");
  if (t.definitions.size() != t.catalog.size() || t.names.size() != t.catalog.size() ||
      t.intros.size() != t.catalog.size())
    fault("the catalogue, definitions, names and intros differ in their number of worlds");
  // Declared outside the world loop, so a collectible's text repeated in another world is found as
  // well as one repeated within its own.
  std::set<std::string> descriptions;
  // Bounded by both counts, because the table may list more worlds than kMainLevels and
  // kExtraLevels have entries for. The wrong count itself has been reported above.
  for (size_t w = 0; w < t.catalog.size() && static_cast<int>(w) < kWorldCount; ++w) {
    const std::vector<foundation::CatalogLevel>& levels = t.catalog[w].levels;
    // World 0 must list 8 + 0 = 8 levels, world 1 must list 8 + 2 = 10.
    const int count = kMainLevels[w] + kExtraLevels[w];
    if (static_cast<int>(levels.size()) != count)
      fault("world " + std::to_string(w) + " lists " + std::to_string(levels.size()) + " levels, not " +
            std::to_string(count));
    if (t.catalog[w].name.empty() || t.catalog[w].key.empty())
      fault("world " + std::to_string(w) + " lacks a name or key");
    for (size_t l = 0; l < levels.size(); ++l) {
      const std::string id = LevelId(w, l);
      const foundation::CatalogLevel& level = levels[l];
      const std::vector<int>& t3 = level.thresholds;
      // The size is tested first, so the three values are read only when they exist. {12, 9, 6}
      // passes; {9, 9, 6} fails, since each threshold must be strictly lower than the one before.
      if (t3.size() != 3 || !(t3[0] > t3[1] && t3[1] > t3[2] && t3[2] >= 0))
        fault(id + ": thresholds are not t0 > t1 > t2 >= 0");
      // Extra levels come after the main ones. With 8 main levels, indices 0 to 7 must not carry
      // the flag and 8 and 9 must.
      if (level.extra != (static_cast<int>(l) >= kMainLevels[w])) fault(id + ": the extra flag is wrong for its place");
      if (!level.reward) fault(id + ": holds no collectible");
      if (level.name.empty()) fault(id + ": the catalogue has no name");
      if (level.hintArrowNames.size() < 3) fault(id + ": fewer than three backdrop layers");
      if (level.iconKey.empty() || level.rewardKey.empty()) fault(id + ": no picture or collectible picture");
      // level_names may be shorter than the catalogue, so both indices are checked before use. A
      // name has to match the catalogue's exactly, and its number is the index counted from 0.
      const bool named = w < t.names.size() && l < t.names[w].levels.size();
      if (!named || t.names[w].levels[l].name.empty())
        fault(id + ": level_names has no name");
      else if (t.names[w].levels[l].name != level.name || t.names[w].levels[l].number != static_cast<int>(l))
        fault(id + ": level_names says '" + t.names[w].levels[l].name + "' as number " +
              std::to_string(t.names[w].levels[l].number) + ", the catalogue '" + level.name + "'");
      if (w >= t.intros.size() || l >= t.intros[w].texts.size() || t.intros[w].texts[l].empty())
        fault(id + ": level_intros has no line");
    }
    // The loop above walks the catalogue's levels only, so surplus entries in the names or intros
    // show up just by these size comparisons.
    if (w < t.names.size() && t.names[w].levels.size() != levels.size())
      fault("level_names differs in world " + std::to_string(w));
    if (w < t.intros.size() && t.intros[w].texts.size() != levels.size())
      fault("level_intros differs in world " + std::to_string(w));
    // The definitions: the levels in order, then the world's own entry.
    if (w >= t.definitions.size()) continue;
    const std::vector<foundation::LevelDefinition>& defs = t.definitions[w].levels;
    // Ten levels need eleven entries. Once the size matches there is at least one entry, so back()
    // is valid. On a mismatch the world is skipped, because the loop below indexes the definitions
    // by catalogue level.
    if (defs.size() != levels.size() + 1 || defs.back().levelId != foundation::LevelKey::kWorldEntry) {
      fault("level_definitions world " + std::to_string(w) + " is not its levels followed by the world entry");
      continue;
    }
    for (size_t l = 0; l < levels.size(); ++l) {
      const std::string id = LevelId(w, l);
      if (defs[l].levelId != static_cast<int>(l))
        fault(id + ": level_definitions holds level " + std::to_string(defs[l].levelId));
      // An empty text is reported as such and never put into the set, so two empty ones are not
      // also called duplicates. The second of two equal texts is the one reported.
      if (defs[l].description.empty())
        fault(id + ": the collectible has no text");
      else if (!descriptions.insert(defs[l].description).second)
        fault(id + ": the collectible's text '" + defs[l].description + "' is another level's too");
    }
  }
  if (t.tutorial.entries.empty() || t.hints.entries.empty() || t.options.entries.empty())
    fault("the tutorial, selection hints or option list is empty");
  // Turns the message about members a table has but its record does not know into a fault, which
  // exposes misspelt member names. Other logged lines are ignored here.
  for (const std::string& line : t.loadLines)
    if (line.find("unknown members") != std::string::npos) fault(line);
  return faults;
}

/// Where a language's tables differ from the English ones in anything but their words.
std::vector<std::string> DifferencesFrom(const LanguageTables& t, const LanguageTables& en) {
  std::vector<std::string> faults;
  auto fault = [&faults](const std::string& text) { faults.push_back(text); };
  // Stops at the shorter table. A wrong number of worlds is already a fault in OwnFaults(), so it
  // is not repeated here.
  for (size_t w = 0; w < t.catalog.size() && w < en.catalog.size(); ++w) {
    const foundation::CatalogWorld &ours = t.catalog[w], &theirs = en.catalog[w];
    // Worlds with different level counts are left after this one fault, since the loop below uses
    // our index on the English levels.
    if (ours.key != theirs.key || ours.levels.size() != theirs.levels.size()) {
      fault("world " + std::to_string(w) + " differs in key or levels");
      continue;
    }
    for (size_t l = 0; l < ours.levels.size(); ++l) {
      // The name is the one member left out on purpose, because it is meant to differ. Pictures,
      // thresholds and flags must not change with the language.
      const foundation::CatalogLevel &a = ours.levels[l], &b = theirs.levels[l];
      if (a.thresholds != b.thresholds || a.extra != b.extra || a.reward != b.reward || a.iconKey != b.iconKey ||
          a.rewardKey != b.rewardKey || a.hintArrowNames != b.hintArrowNames)
        fault(LevelId(w, l) + ": the catalogue entry differs from English beyond its name");
    }
  }
  for (size_t w = 0; w < t.definitions.size() && w < en.definitions.size(); ++w) {
    const auto &a = t.definitions[w].levels, &b = en.definitions[w].levels;
    // Compares entry by entry up to the shorter list; the length itself is checked against the
    // catalogue in OwnFaults().
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i].levelId != b[i].levelId || a[i].spriteIndex != b[i].spriteIndex)
        fault("level_definitions world " + std::to_string(w) + " entry " + std::to_string(i) + " differs from English");
  }
  auto sameSteps = [&fault](const char* file, const gameplay::TutorialFile& a, const gameplay::TutorialFile& b) {
    // Returns after the one fault, because the loop below indexes both files with the same number.
    // Steps are compared by count only, their words being free to differ.
    if (a.entries.size() != b.entries.size()) return fault(std::string(file) + " has another number of entries");
    for (size_t i = 0; i < a.entries.size(); ++i)
      if (a.entries[i].level != b.entries[i].level || a.entries[i].steps.size() != b.entries[i].steps.size())
        fault(std::string(file) + " entry '" + b.entries[i].name + "' differs in level or steps");
  };
  sameSteps("tutorial", t.tutorial, en.tutorial);
  sameSteps("selection_hints", t.hints, en.hints);
  if (t.options.entries.size() != en.options.entries.size()) fault("option_list has another number of entries");
  if (t.strings.optionLabels.size() != en.strings.optionLabels.size()) fault("strings has another number of options");
  return faults;
}

TEST_F(ContentTablesTest, EveryLanguagesTablesAgreeWithEachOtherAndWithEnglish) {
  const std::vector<std::string> languages = Languages();
  // A language added to the table fails here first, which makes the change a deliberate one. The
  // loops themselves take any number.
  ASSERT_EQ(languages.size(), 3u) << "English, Japanese and Korean";
  // Read before the loop, since every language needs it for comparison and each later Read()
  // switches the game away from English.
  const LanguageTables english = Read(std::string(LanguageSettings::kDefaultLanguage));
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    // English is not read twice. It still passes through both checks: its own faults are reported,
    // and compared with itself it shows no differences.
    const LanguageTables t = language == english.language ? english : Read(language);
    const std::vector<std::string> own = OwnFaults(t);
    EXPECT_TRUE(own.empty()) << language << ":\n  " << Joined(own, "\n  ");
    const std::vector<std::string> apart = DifferencesFrom(t, english);
    EXPECT_TRUE(apart.empty()) << language << ":\n  " << Joined(apart, "\n  ");
  }
}

TEST_F(ContentTablesTest, NoEnglishIsLeftInTheOtherLanguages) {
  for (const std::string& language : Languages()) {
    if (language == LanguageSettings::kDefaultLanguage) continue;
    std::vector<std::string> english;
    // Texts() returns strings of its own, so the list stays valid in the loop although the tables
    // from Read() are gone by then.
    for (const ShownText& shown : Texts(Read(language))) {
      // The whole text has to equal an entry of the list; a longer text that merely contains such
      // a word is still checked.
      if (kUntranslated.count(shown.text)) continue;
      // Goes through bytes, which works for UTF-8 because the bytes of a multi-byte character are
      // all above the ASCII range and cannot look like a letter. One Latin letter is enough to
      // report a text, and the break keeps it from being listed once per letter.
      for (char c : shown.text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
          english.push_back(shown.where + (shown.level.empty() ? "" : " " + shown.level) + ": " + shown.text);
          break;
        }
    }
    EXPECT_TRUE(english.empty()) << language << " texts still in English:\n  " << Joined(english, "\n  ");
  }
}

TEST_F(ContentTablesTest, TheKeysTheScreensLookUpAreInTheStringTables) {
  namespace title = screens::title_names;
  namespace pages = screens::pages;
  namespace sel = screens::selection;
  using Table = const foundation::TranslationTable& (*)();
  // Pairs each key with the tables it may be found in; one of them is enough, as for
  // kWorldZeroWordKey, which may be in table 1 or table 5. An empty list means the key is looked
  // up through pages::Translate() instead.
  const std::vector<std::pair<std::string_view, std::vector<Table>>> keys = {
      {title::kBubbleLabelKeys[0], {LocalizedStrings::GetTranslationTable1}},
      {title::kBubbleLabelKeys[1], {LocalizedStrings::GetTranslationTable1}},
      {title::kBubbleLabelKeys[2], {LocalizedStrings::GetTranslationTable1}},
      {title::kBubbleLabelKeys[3], {LocalizedStrings::GetTranslationTable1}},
      {title::kQuitQuestionKey, {LocalizedStrings::GetTranslationTable1}},
      {title::kQuitKey, {LocalizedStrings::GetTranslationTable1}},
      {title::kStayKey, {LocalizedStrings::GetTranslationTable1}},
      {screens::StatCountingPanel::kMovesKey, {LocalizedStrings::GetTranslationTable3}},
      {screens::LevelResultPanel::kMovesKey, {LocalizedStrings::GetTranslationTable3}},
      {screens::LevelResultPanel::kAnyKey, {LocalizedStrings::GetTranslationTable3}},
      {screens::LevelResultPanel::kBestGroup, {LocalizedStrings::GetTranslationTable3}},
      {screens::LevelResultPanel::kCurrentGroup, {LocalizedStrings::GetTranslationTable3}},
      {screens::LevelResultPanel::kPerfectKey, {LocalizedStrings::GetTranslationTable4}},
      {sel::kWorldWordKey, {LocalizedStrings::GetTranslationTable4}},
      {sel::kWorldZeroWordKey, {LocalizedStrings::GetTranslationTable1, LocalizedStrings::GetTranslationTable5}},
      {pages::kFirstPageKey, {}},
      {pages::kSecondPageKey, {}},
      {pages::kSecondPageManyKey, {}},
      {pages::kWorldZeroTitleKey, {}},
      {pages::kWorldTitleKey, {}}};
  for (const std::string& language : Languages()) {
    // Called only to switch the game to this language; the tables it returns are not needed, as
    // the lookups below go to LocalizedStrings.
    Read(language);
    std::vector<std::string> missing;
    for (const auto& [key, tables] : keys) {
      // For a key with tables this starts as false and the loop decides. For a key without any,
      // the loop does nothing and a non-empty translation is what counts.
      bool found = tables.empty() && !pages::Translate(key).empty();
      for (Table table : tables) found = found || table().count(key) > 0;
      if (!found) missing.push_back(std::string(key));
    }
    EXPECT_TRUE(missing.empty()) << language << " string tables lack: " << Joined(missing);
  }
}

// The tables' texts must be drawn by the language's own fonts. The marks the code adds around them (stars, dots)
// may come from the fonts that every font falls back on, which are chosen to match the game's rounded faces.
TEST_F(ContentTablesTest, EachLanguagesFontsDrawEveryCharacterOfItsTexts) {
  auto inFallbacks = [](char32_t c) {
    // The list can hold null entries, which are skipped.
    for (const engine::Ref<engine::Font>& fallback : engine::Font::SharedFallbacks())
      if (fallback && fallback->HasCharacter(c)) return true;
    return false;
  };
  for (const std::string& language : Languages()) {
    const LanguageTables t = Read(language);
    std::vector<ShownText> texts = Texts(t);
    // Has to stay the last entry: the loop below recognises the code's own labels by the address
    // of texts.back(), so nothing may be added to the list after this.
    texts.push_back({"labels the code makes", "", CodeMadeCharacters()});
    const std::vector<std::string>& names = Game().LanguageTable().GetTable(language);
    // The set drops repeats, so a family the language names more than once is checked and reported
    // once.
    for (const std::string& family : std::set<std::string>(names.begin(), names.end())) {
      // Ends the whole test, including the languages still to come, because there is no font to
      // question without the family.
      ASSERT_TRUE(engine::Font::FamilyExists(family)) << language << " names the font " << family;
      std::unique_ptr<engine::Font> font = engine::Font::Find(family);
      // emplace() leaves an existing entry alone, so a character missing from a hundred texts
      // gives one line naming the first of them.
      std::map<std::string, std::string> lacking;  // character -> the first text that uses it
      for (const ShownText& shown : texts) {
        const bool codeMade = &shown == &texts.back();
        for (char32_t c : engine::DecodeUtf8(shown.text)) {
          // Spaces and line breaks need no glyph. For a text from the tables only the language's
          // own font counts, even if a fallback could draw the character; the fallbacks are
          // accepted for the code's labels alone.
          if (c == U' ' || c == U'\n' || font->HasCharacter(c) || (codeMade && inFallbacks(c))) continue;
          const std::string glyph = engine::EncodeUtf8(std::u32string(1, c));
          lacking.emplace(glyph, shown.where + (shown.level.empty() ? "" : " " + shown.level) + ": " + shown.text);
        }
      }
      std::vector<std::string> report;
      report.reserve(lacking.size());
      for (const auto& [glyph, where] : lacking) report.push_back(fmt::format("'{}' in {}", glyph, where));
      EXPECT_TRUE(lacking.empty()) << language << "'s font " << family << " has no glyph for:\n  "
                                   << Joined(report, "\n  ");
    }
  }
}

}  // namespace
}  // namespace levels::testing
