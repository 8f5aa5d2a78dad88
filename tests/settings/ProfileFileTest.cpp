/*
 * Checks the profile file format end to end: ProfileFileText renders a ProfileRecord as UTF-16
 * text, WriteProfileFile stores it, ParseProfileFile reads it back through a UnicodeTextReader,
 * and ReadProfileFile and SaveAllProfiles work on the profiles and config of a
 * SettingsTestContext. Helpers build the inputs: DefaultRecord from ResetProfileToDefaults,
 * EveryFieldSet from a seeded generator, and Edited, which replaces one line of the golden default
 * text. The parse tests fix which lines must keep their shape, which values are read from fixed
 * character places, and that rejected or damaged input changes neither the record nor any file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "base/UnicodeTextFile.h"
#include "settings/ConfigTable.h"
#include "settings/ProfileFile.h"
#include "support/DefaultProfileGolden.h"
#include "support/SettingsTestContext.h"

namespace corvane {
namespace {

using testing::DefaultProfileLines;
using testing::JoinLines;
using testing::SettingsTestContext;
using testing::Utf16File;
using testing::Utf16Lines;
using testing::TestLanguage;

// Heap-allocates a record and fills it with profile p's defaults for sensor id 0x3311, the id the
// record tests also build DPI tables for.
std::unique_ptr<ProfileRecord> DefaultRecord(const LanguageTable& language, int p) {
  auto r = std::make_unique<ProfileRecord>();
  ResetProfileToDefaults(*r, p, language, 0x3311);
  return r;
}

// Turns the text into the bytes of a UTF-16 file and parses them from memory, so parser cases need
// no disk; the result is ParseProfileFile's.
bool Parse(std::u16string_view text, ProfileRecord& record) {
  UnicodeTextReader reader;
  reader.OpenBytes(Utf16File(text));
  return ParseProfileFile(reader, record);
}

// A record with a different value in every field the file holds.
std::unique_ptr<ProfileRecord> EveryFieldSet() {
  auto r = std::make_unique<ProfileRecord>();
  // A fixed seed and a linear congruential step with unsigned wraparound give the same "random"
  // record on every run, so failures repeat.
  std::uint32_t seed = 1;
  const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < kSettingCount; ++i) {
    r->Settings[static_cast<std::size_t>(i)] = {u"K" + FormatDecimal(i),
                                                FormatDecimal(static_cast<long>(next() % 1000))};
  }
  // A value holding '=', a tab and a trailing space checks that everything after the first '='
  // survives verbatim.
  r->Settings[1].Value = u"a=b \t value with = and spaces ";
  for (int k = 0; k < kButtonCount; ++k) {
    ButtonEntry& b = r->Buttons[static_cast<std::size_t>(k)];
    b.Name = u"Name " + FormatDecimal(k);
    // Only button 3 gets a path, so both an empty and a non-empty URL line are written.
    b.URL = k == 3 ? u"C:\\Program Files\\x.exe" : u"";
    b.Value = {static_cast<std::uint8_t>(next()), static_cast<std::uint8_t>(next()), static_cast<std::uint8_t>(next())};
    b.MacroKeyIndex = next();
    b.Macro.MacroItemName = k == 2 ? u"" : u"M" + FormatDecimal(k);
    // The remainder keeps the count within 0..250, the range the parser allows without limiting
    // it.
    b.Macro.MacroActionNum = next() % 251;
    // Every one of the kMaxActions steps is filled, not just the first MacroActionNum, because the
    // file stores all slots and the test compares them all.
    std::vector<MacroAction> steps(MacroItem::kMaxActions);
    for (MacroAction& a : steps) {
      for (auto& byte : a.bytes) byte = static_cast<std::uint8_t>(next() >> 8);
    }
    b.Macro.SetSteps(steps);
  }
  r->PollingRateName = u"8000Hz";
  r->PollingRateValue = {6, 1, 2};
  r->Lighting1OffOn = 0;
  r->Lighting1Name = u"Wave";
  r->Lighting1ModeValue = {9, 0xAB, 0xCD};
  for (std::size_t m = 0; m < kLightingModeCount; ++m) {
    r->Lighting1Speed[m] = static_cast<std::uint8_t>(next());
    r->Lighting1Brightness[m] = static_cast<std::uint8_t>(next());
    r->Lighting1Direction[m] = static_cast<std::uint8_t>(next());
    for (std::size_t s = 0; s < kLightingSlotCount; ++s) {
      r->Lighting1ColorSelected[m][s] = static_cast<std::uint8_t>(next());
      // Colours hold 24 bits; the mask keeps the top byte zero, as a parsed colour has it.
      r->Lighting1FixedColor[m][s] = next() & 0xFFFFFF;
    }
  }
  r->Lighting2OffOn = 1;
  // An empty Lighting2 name covers a name line with nothing after '='.
  r->Lighting2Name = u"";
  r->Lighting2ModeValue = {1, 2, 3};
  r->Lighting2Speed = 0xFE;
  r->Lighting2Brightness = 100;
  r->Lighting2FixedColor = 0x010203;
  r->DPIOffOnFlag = 0xA5;
  for (std::size_t l = 0; l < kDpiLevelCount; ++l) {
    r->XYSettingX[l] = static_cast<std::uint16_t>(next());
    r->XYSettingY[l] = static_cast<std::uint16_t>(next());
    r->DPILevelIndication[l] = next() & 0xFFFFFF;
  }
  r->CurrentDPILevel = 7;
  r->AngleSnapValue = 0x11;
  r->LiftDetectionValue = 0x22;
  return r;
}

TEST(ProfileFile, DefaultProfileGoldenLines) {
  const LanguageTable language = TestLanguage();
  // Profiles 0 and 4 are the first and last of the five slots.
  for (int p : {0, 4}) {
    const auto expected = DefaultProfileLines(language, p);
    // The golden default file is 118 lines long; later tests address lines by these 1-based
    // numbers.
    ASSERT_EQ(expected.size(), 118u);
    const std::u16string text = ProfileFileText(*DefaultRecord(language, p));
    const auto lines = Utf16Lines(Utf16File(text));
    ASSERT_EQ(lines.size(), expected.size());
    // Line numbers are reported 1-based so they match the case tables below.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
}

TEST(ProfileFile, WrittenFileIsTheTextWithByteOrderMark) {
  SettingsTestContext t;
  const auto r = DefaultRecord(t.ctx->Language, 0);
  const auto path = t.folder.Path("out.psf");
  ASSERT_TRUE(WriteProfileFile(*r, path));
  EXPECT_EQ(t.folder.Bytes("out.psf"), Utf16File(JoinLines(DefaultProfileLines(t.ctx->Language, 0))));
  // A missing folder and an empty path must both make WriteProfileFile return false.
  EXPECT_FALSE(WriteProfileFile(*r, t.folder.Path("no/such/folder/x.psf")));
  EXPECT_FALSE(WriteProfileFile(*r, {}));
}

TEST(ProfileFile, EveryFieldSurvivesWriteAndRead) {
  const auto original = EveryFieldSet();
  const std::u16string text = ProfileFileText(*original);
  auto read = std::make_unique<ProfileRecord>();
  // Fields the file does not hold keep what they had.
  read->Buttons[1].Macro.MacroKeyLoopType = 0;
  read->Buttons[1].Macro.MacroKeyIndex = 77;
  ASSERT_TRUE(Parse(text, *read));
  // Rendering the parsed record again must give the same text, which checks every stored field at
  // once.
  EXPECT_EQ(ProfileFileText(*read), text);
  EXPECT_EQ(read->Settings, original->Settings);
  EXPECT_EQ(read->Lighting1FixedColor, original->Lighting1FixedColor);
  EXPECT_EQ(read->Lighting1ColorSelected, original->Lighting1ColorSelected);
  EXPECT_EQ(read->XYSettingY, original->XYSettingY);
  EXPECT_EQ(read->DPILevelIndication, original->DPILevelIndication);
  for (std::size_t k = 0; k < kButtonCount; ++k) {
    // All steps are compared, including those past MacroActionNum, since the file carries every
    // slot.
    EXPECT_THAT(read->Buttons[k].Macro.Steps(), ::testing::ElementsAreArray(original->Buttons[k].Macro.Steps())) << k;
    EXPECT_EQ(read->Buttons[k].MacroKeyIndex, original->Buttons[k].MacroKeyIndex) << k;
  }
  EXPECT_EQ(read->Buttons[1].Macro.MacroKeyLoopType, 0);
  EXPECT_EQ(read->Buttons[1].Macro.MacroKeyIndex, 77u);
}

// Default lines with one line replaced (1-based), inserted before, or removed.
std::u16string Edited(int line, std::u16string_view replacement) {
  auto lines = DefaultProfileLines(TestLanguage(), 0);
  lines[static_cast<std::size_t>(line - 1)] = replacement;
  return JoinLines(lines);
}

TEST(ProfileFile, PositionalAcceptanceRules) {
  // 2000 digits are 250 actions of 4 bytes at 2 hex digits each, the exact length an AllAction
  // line must have.
  const std::u16string actions(2000, u'0');
  struct Case {
    const char* what;
    int line;
    std::u16string replacement;
    bool accepted;
  };
  // Header and settings lines need a key before '=', yet macro key index, name, count and action
  // lines accept '=' at position 0; key text itself is never checked, and an empty key index or
  // count is rejected.
  const Case cases[] = {
      {"empty profile name", 2, u"ProfileName=", true},
      {"key renamed", 2, u"Name=Mine", true},
      {"no key before =", 2, u"=Mine", false},
      {"setting without =", 10, u"ScrollWheelPageEnable", false},
      {"empty setting line", 25, u"", false},
      {"body key renamed", 26, u"Flags=3F", true},
      {"body line without =", 27, u"\tXYSetting1ValueX 0009", false},
      {"body = at position 0", 43, u"=02", false},
      {"body value missing", 26, u"DPIOffOnFlagValue=", true},
      {"name line empty value", 54, u"PollingRateName=", true},
      {"name line = at position 0", 56, u"=Wave", false},
      {"button name = at position 0", 70, u"=Left", false},
      {"button url empty", 71, u"\tKey0URL=", true},
      {"button value without =", 72, u"\tKey0Value100100", false},
      {"key index empty", 73, u"\tMacroKeyIndex=", false},
      {"key index = at position 0", 73, u"=5", true},
      {"macro name empty", 74, u"\tMacroKey0Name=", true},
      {"macro name = at position 0", 74, u"=", true},
      {"action count empty", 75, u"\t\tMacroActionNum=", false},
      {"action count = at position 0", 75, u"=0", true},
      {"1999 action digits", 76, u"\t\tAllAction=" + actions.substr(1), false},
      {"2001 action digits", 76, u"\t\tAllAction=" + actions + u"0", false},
      {"actions = at position 0", 76, u"=" + actions, true},
      {"last block's actions", 118, u"\t\tAllAction=" + actions + u"00", false},
  };
  for (const Case& c : cases) {
    auto r = std::make_unique<ProfileRecord>();
    // A marker in the first setting shows whether a rejected parse wrote anything before giving
    // up.
    r->Settings[0].Value = u"untouched";
    EXPECT_EQ(Parse(Edited(c.line, c.replacement), *r), c.accepted) << c.what;
    if (!c.accepted) {
      EXPECT_EQ(r->Settings[0].Value, u"untouched") << c.what;
    }
  }
}

TEST(ProfileFile, KeysAreTakenFromTheFile) {
  auto r = DefaultRecord(TestLanguage(), 0);
  ASSERT_TRUE(Parse(Edited(6, u"Doppelklick=9"), *r));
  EXPECT_EQ(r->Settings[kSettingDoubleClickSpeed], (SettingPair{u"Doppelklick", u"9"}));
  EXPECT_EQ(Utf16Lines(Utf16File(ProfileFileText(*r)))[5], u"Doppelklick=9");
}

TEST(ProfileFile, ValuesComeFromFixedPlaces) {
  struct Case {
    const char* what;
    int line;
    std::u16string replacement;
    std::function<bool(const ProfileRecord&)> check;
  };
  // Values are fixed-width hex read right after the first '=', stopping at the first non-digit:
  // "3G" gives 3, "1FFF" keeps two digits as 0x1F, and "A=B=7F" reads "B=" as 0x0B.
  const Case cases[] = {
      {"parse stops at a non-digit", 26, u"DPIOffOnFlagValue=3G", [](auto& r) { return r.DPIOffOnFlag == 3; }},
      {"only two characters", 26, u"DPIOffOnFlagValue=1FFF", [](auto& r) { return r.DPIOffOnFlag == 0x1F; }},
      {"value follows the first =", 26, u"A=B=7F", [](auto& r) { return r.DPIOffOnFlag == 0x0B; }},
      {"short value", 26, u"DPIOffOnFlagValue=", [](auto& r) { return r.DPIOffOnFlag == 0; }},
      {"four-digit step", 29, u"\tXYSetting2ValueX=02570", [](auto& r) { return r.XYSettingX[1] == 0x257; }},
      {"colour red first", 44, u"\tX=123456", [](auto& r) { return r.DPILevelIndication[0] == 0x563412; }},
      {"colour cut short", 44, u"\tX=1234", [](auto& r) { return r.DPILevelIndication[0] == 0x3412; }},
      {"separators unchecked", 59, u"\tS=01x02x03x04x05x06x07x08x09x0A",
       [](auto& r) { return r.Lighting1Speed[0] == 1 && r.Lighting1Speed[9] == 0x0A; }},
      {"ten items cut short", 60, u"\tB=02|02", [](auto& r) {
         // Items past the end of a short line read as 0.
         return r.Lighting1Brightness[1] == 2 && r.Lighting1Brightness[2] == 0 && r.Lighting1Brightness[9] == 0;
       }},
      {"name with =", 56, u"Lighting1Name=a=b", [](auto& r) { return r.Lighting1Name == u"a=b"; }},
      {"three bytes", 72, u"\tKey0Value=90ABCD", [](auto& r) {
         return r.Buttons[0].Value == std::array<std::uint8_t, 3>{0x90, 0xAB, 0xCD};
       }},
      {"decimal key index", 73, u"\tMacroKeyIndex=12x", [](auto& r) { return r.Buttons[0].MacroKeyIndex == 12; }},
      // A count beyond the 250 slots is limited to them.
      {"action count limited", 75, u"\t\tMacroActionNum=999",
       [](auto& r) { return r.Buttons[0].Macro.MacroActionNum == 250; }},
      {"negative action count", 75, u"\t\tMacroActionNum=-1",
       [](auto& r) { return r.Buttons[0].Macro.MacroActionNum == 250; }},
      {"action bytes", 76, u"\t\tAllAction=41800000" + std::u16string(1992, u'0'), [](auto& r) {
         return r.Buttons[0].Macro.GetAction(0) == MacroAction{{0x41, 0x80, 0, 0}};
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from the defaults, so only the edited line differs from a valid file.
    auto r = DefaultRecord(TestLanguage(), 0);
    ASSERT_TRUE(Parse(Edited(c.line, c.replacement), *r)) << c.what;
    EXPECT_TRUE(c.check(*r)) << c.what;
  }
}

TEST(ProfileFile, WholeFileShapes) {
  const auto lines = DefaultProfileLines(TestLanguage(), 0);
  const std::u16string text = JoinLines(lines);
  std::u16string crlf;
  // Every line ends with CR LF here, which the parser rejects.
  for (const auto& l : lines) crlf += l + u"\r\n";
  auto missingLast = lines;
  missingLast.pop_back();
  auto extra = lines;
  extra.push_back(u"anything");
  extra.push_back(u"");
  auto blankInside = lines;
  // A blank line after the first 30 lines shifts every fixed line position below it.
  blankInside.insert(blankInside.begin() + 30, u"");
  std::u16string noFinalLf = text;
  // Drops the final character, the closing line feed.
  noFinalLf.pop_back();

  struct Case {
    const char* what;
    std::u16string text;
    bool accepted;
  };
  const Case cases[] = {
      {"as written", text, true},
      {"carriage returns", crlf, false},
      {"117 lines", JoinLines(missingLast), false},
      {"lines after the last block", JoinLines(extra), true},
      {"empty line inside", JoinLines(blankInside), false},
      {"no final line feed", noFinalLf, true},
      {"empty", u"", false},
      {"header with space", u"[Setting] \n" + text.substr(10), false},
  };
  for (const Case& c : cases) {
    auto r = std::make_unique<ProfileRecord>();
    EXPECT_EQ(Parse(c.text, *r), c.accepted) << c.what;
  }
}

TEST(ProfileFile, DamagedBytesNeverCrash) {
  const std::string good = Utf16File(JoinLines(DefaultProfileLines(TestLanguage(), 0)));
  auto r = std::make_unique<ProfileRecord>();
  // Cut anywhere (odd lengths included): only a cut inside the final line feed is whole.
  for (std::size_t cut = 0; cut < good.size(); cut += 97) {
    UnicodeTextReader reader;
    reader.OpenBytes(std::string_view(good).substr(0, cut));
    EXPECT_FALSE(ParseProfileFile(reader, *r)) << cut;
  }
  // Cutting 2 bytes removes the final line feed, which is still accepted; cutting 1 leaves half of
  // that feed, which is also accepted.
  for (std::size_t cut : {good.size() - 1, good.size() - 2}) {
    UnicodeTextReader reader;
    reader.OpenBytes(std::string_view(good).substr(0, cut));
    EXPECT_TRUE(ParseProfileFile(reader, *r)) << cut;
  }
  // Seed 7 makes the damaged inputs the same on every run.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::string bytes = good;
    // Twenty random byte overwrites per round; odd rounds are also truncated to a random length.
    for (int k = 0; k < 20; ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
    if (round % 2) bytes.resize(random() % bytes.size());
    UnicodeTextReader reader;
    reader.OpenBytes(bytes);
    ParseProfileFile(reader, *r);  // any result, but no crash and no read past the text
  }
}

TEST(ProfileFile, FailedImportLeavesTheProfileAndEveryFileAlone) {
  SettingsTestContext t;
  t.ctx->Config.ConfigDefaults();
  const std::string defaults = Utf16File(JoinLines(DefaultProfileLines(t.ctx->Language, 1)));
  // A directory and a FIFO with the .psf name must be refused without being read.
  std::filesystem::create_directories(t.folder.Path("a-folder.psf"));
  ASSERT_EQ(::mkfifo(t.folder.Path("a-fifo.psf").c_str(), 0600), 0);
  // Seven bytes that start without a byte-order mark; the reason must say so.
  t.folder.PutBytes("binary.psf", std::string("\x00\xFF\x13\x37\n\n\x00", 7));
  // 1001 bytes is an odd length, so the text also ends in half a code unit.
  t.folder.PutBytes("odd.psf", defaults.substr(0, 1001));
  // An empty macro key index is one of the rejected line shapes from the positional rules.
  t.folder.PutBytes("cut.psf", Utf16File(Edited(73, u"\tMacroKeyIndex=")));
  // Larger than any settings file is read: not loaded into memory at all.
  t.folder.PutBytes("huge.psf", "");
  // The file is only extended by truncate, so its content is never written to disk.
  ASSERT_EQ(::truncate(t.folder.Path("huge.psf").c_str(), 65 * 1024 * 1024), 0);
  const auto before = EveryFieldSet();
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case c : {Case{"missing.psf", "no such file"}, Case{"a-folder.psf", "a directory"},
                       Case{"a-fifo.psf", "not a regular file"}, Case{"binary.psf", "byte-order mark"},
                       Case{"odd.psf", "not a complete profile file"}, Case{"cut.psf", "not a complete profile file"},
                       Case{"huge.psf", "larger than"}}) {
    // Profile 1 is reset before each case so an earlier case cannot hide a change.
    t.ctx->Profiles[1] = *before;
    // Every file's size and time: the 65 MiB one is not read into memory for this.
    const auto stamp = [&] {
      std::vector<std::pair<std::string, std::uintmax_t>> files;
      for (const auto& e : std::filesystem::directory_iterator(t.folder.Root())) {
        if (!e.is_regular_file()) continue;
        files.emplace_back(e.path().filename().string(), e.file_size());
      }
      std::sort(files.begin(), files.end());
      return files;
    };
    const auto files = stamp();
    const auto chosen = t.folder.Bytes("cut.psf");
    std::string why;
    // Returns at once for the FIFO too: it is never opened.
    EXPECT_FALSE(ReadProfileFile(*t.ctx, t.ctx->Language, 1, t.folder.Path(c.name), &why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    // A failed import must leave profile 1's text exactly as before.
    EXPECT_EQ(ProfileFileText(t.ctx->Profiles[1]), ProfileFileText(*before)) << c.name;
    EXPECT_EQ(stamp(), files) << c.name;
    EXPECT_EQ(t.folder.Bytes("cut.psf"), chosen) << c.name;
    // No copy of the imported profile may appear in profile 1's default config file.
    EXPECT_FALSE(t.folder.Exists("config/default1.psf")) << c.name;
  }
}

// An imported profile never gives two tabs one name: a stored name another profile has
// becomes the name a new profile in that slot gets, numbered on when that is taken too.
TEST(ProfileFile, ImportedProfileTakesADistinctName) {
  SettingsTestContext t;
  t.ctx->Config.ConfigDefaults();
  const LanguageTable& language = t.ctx->Language;
  // The language's default names for profiles 0 to 3.
  const std::u16string first = DefaultProfileName(language, 0), second = DefaultProfileName(language, 1),
                       third = DefaultProfileName(language, 2), fourth = DefaultProfileName(language, 3);
  struct Case {
    const char* name;
    std::u16string stored;     // the name in the imported file, which goes into profile 2
    std::u16string slotTwo;    // profile 2's name before the import
    std::u16string slotThree;  // profile 3's name
    std::u16string expected;
  };
  const Case cases[] = {
      {"Unique", u"Sniper", third, fourth, u"Sniper"},
      {"OwnSlotsName", third, third, fourth, third},
      {"AnotherProfilesName", first, third, fourth, third},
      {"AnotherAndItsOwnDefault", first, first, fourth, third},
      {"DefaultTakenToo", second, u"x", third, third + u" (2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All profiles are reset each case so an earlier import's name does not carry over.
    for (int p = 0; p < kProfileCount; ++p) ResetProfileToDefaults(t.ctx->Profiles[p], p, language, t.ctx->Dpi.SensorId);
    // The exported file is profile 0 with only its name changed.
    ProfileRecord exported = t.ctx->Profiles[0];
    exported.SetProfileName(c.stored);
    ASSERT_TRUE(WriteProfileFile(exported, t.folder.Path("chosen.psf")));
    t.ctx->Profiles[2].SetProfileName(c.slotTwo);
    t.ctx->Profiles[3].SetProfileName(c.slotThree);
    ASSERT_TRUE(ReadProfileFile(*t.ctx, language, 2, t.folder.Path("chosen.psf")));
    EXPECT_EQ(t.ctx->Profiles[2].ProfileName(), c.expected);
  }
}

TEST(ProfileFile, SaveAllWritesTheFiveSlotsWhereTheyPoint) {
  SettingsTestContext t;
  t.ctx->Config.ConfigDefaults();
  // Slot 3's URL points outside the config folder and slot 4's is empty.
  t.ctx->Config.Pairs[kConfigProfileSlot0URL + 3].Value = (t.folder.Root() / "elsewhere.psf").u16string();
  t.ctx->Config.Pairs[kConfigProfileSlot0URL + 4].Value = u"";  // names no file
  for (int p = 0; p < kProfileCount; ++p)
    ResetProfileToDefaults(t.ctx->Profiles[p], p, t.ctx->Language, t.ctx->Dpi.SensorId);
  // The empty URL makes SaveAllProfiles report failure, yet the other four files are still
  // written.
  EXPECT_FALSE(SaveAllProfiles(*t.ctx));
  for (const char* name : {"config/default0.psf", "config/default1.psf", "config/default2.psf", "elsewhere.psf"}) {
    EXPECT_TRUE(t.folder.Exists(name)) << name;
  }
  EXPECT_EQ(t.folder.Bytes("elsewhere.psf"), Utf16File(JoinLines(DefaultProfileLines(t.ctx->Language, 3))));
  // Slot 4 is not written to a default path in place of its empty URL.
  EXPECT_FALSE(t.folder.Exists("config/default4.psf"));
}

}  // namespace
}  // namespace corvane
