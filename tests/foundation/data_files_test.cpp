// The data files: the path rule, the language folders, broken and missing files, and the string tables.
#include "boot_fixture.h"
#include "engine/graphics/text/font.h"
#include "engine/ui/text.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/localisation/language_settings.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/localisation/localized_text_root.h"
#include "foundation/streaming/streaming_files.h"

namespace foundation::testing {
namespace {

using fallwise::testing::ExpectLog;
using fallwise::testing::ScopedEnv;

// Follows the data tables from their files through DataFileLoader into the manager's catalogue,
// the string tables and the fonts of texts. Tests use the game's own data, a small catalogue
// written into a temporary folder, or a copy of the game's data with a part removed. The language
// decides which folder is read, and it comes from the system at boot or from a direct call. Since
// the language, the platform and the streaming path are shared by the whole program, tests that
// set the language themselves return to the default before they end.
TEST_F(BootTest, AMissingOrMalformedRequiredFileStopsTheProgramWithAStatus) {
  struct Case {
    std::string file;
    std::optional<std::string> text;  ///< nullopt: removed
  };
  // The cases cover a missing file, JSON that breaks off, and valid JSON of the wrong shape: a
  // number or an object where a list belongs, numbers where texts belong, and a list in place of
  // the whole record.
  const Case cases[] = {
      {"English/level_catalog.json", std::nullopt},
      {"English/level_definitions.json", R"({"worlds": [ {"levels": [)"},
      {"languages.json", R"({"languages": 3})"},
      {"base/strings.json", std::nullopt},
      {"English/level_names.json", R"({"worlds": {"levels": []}})"},
      {"English/level_intros.json", R"({"worlds": [{"texts": [1, 2]}]})"},
      {"English/strings.json", R"(["not", "one", "record"])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each round starts from a complete, valid set of files, so the one damaged below is the only
    // reason to stop.
    UseCatalogue({8, 10, 10, 10, 10}, {8, 8, 8, 8, 8});
    if (c.text)
      streaming.Write(c.file, *c.text);
    else
      std::filesystem::remove(streaming / c.file);
    {
      // Two messages are expected from one boot: one that names the file and one that says the
      // program cannot start.
      ExpectLog named(c.file);
      ExpectLog stop("cannot start");
      Boot();
    }
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(engine::Application::ExitStatus(), GameManager::kDataErrorStatus);
    EXPECT_NE(ActiveBuildIndex(), GameManager::TitleSceneIndex());
    EXPECT_FALSE(data.Read(std::string(GameManager::kSaveFileName)));  // nothing was touched
    // The quit request and the world outlive a round. Both are cleared, and the folder is emptied,
    // so that the next case cannot pass or fail because of this one.
    engine::Application::CancelQuit();
    engine::World::Get().Reset();
    std::filesystem::remove_all(streaming.Path());
    std::filesystem::create_directories(streaming.Path());
  }
}

TEST_F(BootTest, UnknownMembersOfATableAreIgnoredWithOnePlainLine) {
  UseCatalogue({8, 10, 10, 10, 10}, {8, 8, 8, 8, 8});
  std::string names = R"({"note": "made by hand", "worlds": [)";
  // Each world adds one object, with a comma before all but the first. World 0 gives {"levels":
  // [{"name": "Named 0", "colour": "red"}], "theme": 2}, where colour and theme are the unknown
  // members.
  for (int w = 0; w < 5; ++w)
    names += std::string(w ? "," : "") + R"({"levels": [{"name": "Named )" + std::to_string(w) +
             R"(", "colour": "red"}], "theme": 2})";
  streaming.Write("English/level_names.json", names + "]}");
  std::vector<std::string> lines;
  // Only plain log lines that mention this table are collected; warnings and errors do not count
  // towards the single line expected.
  const int sink = engine::Debug::AddSink([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Log && m.text.find("level_names") != std::string::npos) lines.push_back(m.text);
  });
  GameManager* manager = Boot();
  // The sink writes to a local vector, so it is removed before the first ASSERT, which could leave
  // the function and destroy that vector.
  engine::Debug::RemoveSink(sink);
  ASSERT_TRUE(manager);
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());
  ASSERT_EQ(manager->LevelNameTable().size(), 5u);
  ASSERT_EQ(manager->LevelNameTable()[4].levels.size(), 1u);
  EXPECT_EQ(manager->LevelNameTable()[4].levels[0].name, "Named 4");
  // There are 11 unknown members, one at the top and two in each of 5 worlds, but they share a
  // single line.
  ASSERT_EQ(lines.size(), 1u);
  // Each member is given by its path from the root, with list positions as numbers.
  EXPECT_NE(lines[0].find("/note, /worlds/0/levels/0/colour, /worlds/0/theme"), std::string::npos) << lines[0];
}

TEST_F(BootTest, TheSystemLanguagePicksTheDataFolder) {
  {
    // The variable is set only within this block, and Quit() ends the run before it is restored.
    ScopedEnv japanese("LC_ALL", "ja_JP.UTF-8");
    GameManager* manager = Boot();
    ASSERT_TRUE(manager);
    EXPECT_EQ(LanguageSettings::Current(), LanguageSettings::kJapanese);
    EXPECT_EQ(manager->LevelCatalog().GetWorldName(0), "はじめの一歩");
    EXPECT_EQ(LocalizedStrings::GetLevelEndCaption(), "クリア！");
    // The base strings pair with the current ones.
    EXPECT_EQ(LocalizedStrings::GetTranslationTable1().at("Continue"), "つづき");
    EXPECT_EQ(manager->LanguageTable().GetFonts().size(), 2u);
    Quit();
  }
  {
    ScopedEnv korean("LC_ALL", "ko_KR.UTF-8");
    GameManager* manager = Boot();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->LevelCatalog().GetLevelName(0, 0), "한 바퀴");
    // The previous run was Japanese, yet this boot follows the system again, and its choice is
    // written to the preferences.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageSettings::kPrefsKey), "Korean");
    Quit();
  }
  // A language the game has no folder for falls back to the default.
  std::filesystem::copy(GameStreaming(), streaming.Path(), std::filesystem::copy_options::recursive);
  // The folder is removed from a copy, so the game's own data stays whole. The streaming path must
  // point to that copy before the boot.
  std::filesystem::remove_all(streaming / "Korean");
  engine::Application::SetStreamingAssetsPath(streaming.Path().string());
  ScopedEnv korean("LC_ALL", "ko_KR.UTF-8");
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  EXPECT_EQ(LanguageSettings::Current(), LanguageSettings::kDefaultLanguage);
  EXPECT_EQ(manager->LevelCatalog().GetWorldName(0), "First Steps");
}

TEST_F(BootTest, TablesComeFromTheRootTheBaseFolderAndTheLanguageFolder) {
  // No boot runs in this test, so the streaming files are initialised by hand.
  StreamingFiles::Initialize();
  LanguageSettings::SetLanguage("Japanese");
  const std::string root = GameStreaming().string();
  // The second argument asks for the base folder. The list of languages ignores it and stays at
  // the root, as it has to be readable before a language is chosen.
  EXPECT_EQ(DataFileLoader::PathOf("languages", false), root + "/languages.json");
  EXPECT_EQ(DataFileLoader::PathOf("languages", true), root + "/languages.json");
  EXPECT_EQ(DataFileLoader::PathOf("strings", true), root + "/base/strings.json");
  EXPECT_EQ(DataFileLoader::PathOf("level_catalog", false), root + "/Japanese/level_catalog.json");
  {
    ExpectLog missing("there is no such file");
    // The loader itself only logs and returns an empty result; stopping the program over a missing
    // file happens at boot.
    EXPECT_FALSE(DataFileLoader::Load<CatalogFile>("no_such_table"));
  }
  LanguageSettings::SetLanguage(std::string(LanguageSettings::kDefaultLanguage));
}

TEST(LocalizedStrings, PairedListsOfDifferentLengthsOrRepeatedKeysGiveAnEmptyTable) {
  EXPECT_EQ(LocalizedStrings::PairArrays({"a", "b"}, {"x", "y"}), (TranslationTable{{"a", "x"}, {"b", "y"}}));
  {
    // One message is expected for each of the two calls. A bad pair of lists loses the whole table
    // and not just the entry at fault: {"a", "b"} with {"x"} does not even keep "a".
    ExpectLog error("left out", 2);
    EXPECT_TRUE(LocalizedStrings::PairArrays({"a", "b"}, {"x"}).empty());
    EXPECT_TRUE(LocalizedStrings::PairArrays({"a", "a"}, {"x", "y"}).empty());
  }
}

TEST_F(BootTest, EveryLanguageTranslatesEveryBaseText) {
  for (std::string_view language :
       {LanguageSettings::kDefaultLanguage, LanguageSettings::kJapanese, LanguageSettings::kKorean}) {
    LanguageSettings::SetLanguage(std::string(language));
    ASSERT_TRUE(LocalizedStrings::Load()) << language;
    const StringSet& base = LocalizedStrings::BaseStrings();
    // Lists that do not match give an empty table, so a table as long as its base list shows that
    // each base text found a partner. The same holds for the four lists below.
    EXPECT_EQ(LocalizedStrings::GetTranslationTable1().size(), base.pairedList1.size()) << language;
    EXPECT_EQ(LocalizedStrings::GetTranslationTable2().size(), base.pairedList2.size()) << language;
    EXPECT_EQ(LocalizedStrings::GetTranslationTable3().size(), base.pairedList3.size()) << language;
    EXPECT_EQ(LocalizedStrings::GetTranslationTable4().size(), base.pairedList4.size()) << language;
    EXPECT_EQ(LocalizedStrings::GetTranslationTable5().size(), base.pairedList5.size()) << language;
    EXPECT_GE(LocalizedStrings::GetOptionLabels().size(), 3u);
    EXPECT_FALSE(LocalizedStrings::GetLoadingText().empty());
  }
  LanguageSettings::SetLanguage(std::string(LanguageSettings::kDefaultLanguage));
}

}  // namespace
}  // namespace foundation::testing

namespace foundation::testing {
namespace {

TEST_F(BootTest, ChangingTheLanguageReloadsTheTablesAndKeepsProgressAndSelection) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  // World 1, level 2 is selected and unlocked before the change, so both can be looked for in the
  // reloaded data.
  manager->SelectWorldAndLevel(1, 2);
  manager->ProgressQueries().UnlockLevel(1, 2);
  manager->ChangeLanguage("Japanese");
  EXPECT_EQ(manager->LevelCatalog().GetWorldName(1), "ころころの森");
  ASSERT_NE(manager->CurrentWorldRecord(), nullptr);
  // The selection is a pointer into the catalogue, which the change reloads. Comparing addresses
  // shows that it points into the current catalogue and not at a record of the previous one.
  EXPECT_EQ(manager->CurrentWorldRecord(), &manager->LevelCatalog().GetWorld(1));
  EXPECT_TRUE(manager->ProgressQueries().IsLevelUnlocked(1, 2));
  EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageSettings::kPrefsKey), "Japanese");
  manager->ReloadDataWithSystemLanguage();  // LC_ALL=C: the default language
  EXPECT_EQ(manager->LevelCatalog().GetWorldName(1), "Tumble Woods");
}

TEST_F(BootTest, OnAndroidTablesAreReadAsRequests) {
  // The platform is set before the streaming files are initialised, so that they start up for
  // Android.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  StreamingFiles::Initialize();
  std::optional<LanguageFile> languages = DataFileLoader::Load<LanguageFile>(DataFileLoader::kLanguageFile);
  ASSERT_TRUE(languages);
  EXPECT_EQ(languages->languages.size(), 3u);
  {
    ExpectLog missing("no_such_table");
    EXPECT_FALSE(DataFileLoader::Load<LanguageFile>("no_such_table"));
  }
  // The platform is shared by the whole program; left on Android, it would change how later tests
  // read their files.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
}

}  // namespace
}  // namespace foundation::testing

namespace foundation::testing {
namespace {

TEST_F(BootTest, TextsTakeTheLanguagesFontsAtAnyDepth) {
  fallwise::testing::ScopedEnv korean("LC_ALL", "ko_KR.UTF-8");
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  std::unique_ptr<engine::Font> title;
  {
    // Looking up this font logs its name, which is expected here. The font that comes back marks a
    // text that should get the second of the language's fonts.
    ExpectLog unknown{std::string(LocalizedTextRoot::kAlternativeFontName)};
    title = engine::Font::Find(LocalizedTextRoot::kAlternativeFontName);
  }
  auto make = [](const std::string& name, engine::Transform* parent, bool text) -> engine::GameObject& {
    engine::GameObject& object = engine::GameObject::Create(name);
    if (parent) object.transform().SetParent(parent);
    if (text) object.AddComponent<engine::ui::Text>();
    return object;
  };
  // The tree is Root > A > B > C and Root > D > E. D has no text of its own, so E is reached only
  // if the walk goes on through objects without one.
  engine::GameObject& root = make("Root", nullptr, true);
  engine::GameObject& a = make("A", &root.transform(), true);
  engine::GameObject& b = make("B", &a.transform(), true);
  engine::GameObject& c = make("C", &b.transform(), true);
  engine::GameObject& d = make("D", &root.transform(), false);
  engine::GameObject& e = make("E", &d.transform(), true);
  b.GetComponent<engine::ui::Text>()->SetFont(title.get());
  auto fontOf = [](engine::GameObject& o) { return o.GetComponent<engine::ui::Text>()->font(); };

  LocalizedTextRoot& localizer = root.AddComponent<LocalizedTextRoot>();
  localizer.ApplyRecursive(root.transform());
  const auto& fonts = manager->LanguageTable().GetFonts();
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0]->name(), "NanumSquareRound");
  EXPECT_EQ(fontOf(a), fonts[0].get());
  EXPECT_EQ(fontOf(b), fonts[1].get());
  // C lies below B but gets the first font: the choice depends on the font each text had itself,
  // not on its parent's.
  EXPECT_EQ(fontOf(c), fonts[0].get());
  EXPECT_EQ(fontOf(e), fonts[0].get());
  EXPECT_EQ(root.GetComponent<engine::ui::Text>()->font(), nullptr);  // the root itself is left alone

  // In the default language nothing changes.
  b.GetComponent<engine::ui::Text>()->SetFont(title.get());
  LanguageSettings::SetLanguage(std::string(LanguageSettings::kDefaultLanguage));
  localizer.ApplyRecursive(root.transform());
  EXPECT_EQ(fontOf(b), title.get());
  // The texts refer to the title font without owning it, so the objects are destroyed before the
  // font is freed at the end of the test.
  engine::World::Get().Reset();
}

}  // namespace
}  // namespace foundation::testing
