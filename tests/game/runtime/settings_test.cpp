/*
 * Checks where each setting comes from and which values are refused. load() gives the loader a
 * lookup into a map in place of the process environment, so a test sets variables by filling the
 * map. The environment beats settings.json, which beats the built-in default, and this is decided
 * for each setting separately. A refused value or file costs one log line, and a refused ad key is
 * never printed.
 */
#include "game/runtime/settings.h"

#include <map>

#include "tests/game/runtime/game_fixture.h"

namespace {

using gametest::lineCount;

const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

class SettingsTest : public gametest::GameTest {
protected:
    game::Settings load() {
        captureStderr();
        // An absent name gives nullopt, which keeps an unset variable apart from one set to an
        // empty string.
        game::Settings s = game::Settings::load(engine.storage, [this](const char* name) -> std::optional<std::string> {
            auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        });
        errors = testing::internal::GetCapturedStderr();
        return s;
    }
    // The variables the loader will see. It starts empty, so a test without entries reads only the
    // file and the defaults.
    std::map<std::string, std::string> environment;
    std::string errors;
};

TEST_F(SettingsTest, DefaultsUseTheLocalStandInAndOurOwnPages) {
    game::Settings s = load();
    EXPECT_EQ(s.adAppKey, "");
    EXPECT_EQ(s.privacyUrl, "https://vexabit.example/privacy");
    EXPECT_EQ(s.storeUrl, "https://vexabit.example/climb");
    EXPECT_EQ(errors, "");
}

TEST_F(SettingsTest, FileSetsThemAndTheEnvironmentWins) {
    writeFile("settings.json", R"({"adAppKey": ")" + kKey + R"(", "privacyUrl": "https://a.example/p",
                                   "storeUrl": "https://a.example/s"})");
    game::Settings fromFile = load();
    EXPECT_EQ(fromFile.adAppKey, kKey);
    EXPECT_EQ(fromFile.privacyUrl, "https://a.example/p");
    EXPECT_EQ(fromFile.storeUrl, "https://a.example/s");

    // VX_PRIVACY_URL is left out on purpose: the file's privacyUrl must survive beside the two
    // overridden settings.
    environment = {{"VX_AD_APP_KEY", std::string(48, 'f')}, {"VX_STORE_URL", "https://b.example/s"}};
    game::Settings s = load();
    EXPECT_EQ(s.adAppKey, std::string(48, 'f'));
    EXPECT_EQ(s.privacyUrl, "https://a.example/p");
    EXPECT_EQ(s.storeUrl, "https://b.example/s");
    EXPECT_EQ(errors, "");
    // The key from the environment is all f, and the file's own key has no run of four, so a match
    // would mean that the loader wrote to the file.
    EXPECT_EQ(readFile("settings.json").find("ffff"), std::string::npos) << "settings are only read";
}

TEST_F(SettingsTest, InvalidKeyIsOneLineNeverShownAndTreatedAsEmpty) {
    // One digit short, one too many, upper-case letters, and a final g, which is no hex digit. The
    // last two have the right length.
    for (const std::string& bad :
         std::vector<std::string>{kKey.substr(1), kKey + "0", "0123456789ABCDEF0123456789abcdef0123456789abcdef",
                                  "0123456789abcdef0123456789abcdef0123456789abcdeg"}) {
        environment = {{"VX_AD_APP_KEY", bad}};
        // load() has to come first, as it fills the errors that the next two checks read.
        EXPECT_EQ(load().adAppKey, "");
        EXPECT_EQ(lineCount(errors), 1);
        EXPECT_EQ(errors.find(bad), std::string::npos) << "the key must never be printed";
    }
}

TEST_F(SettingsTest, BrokenSettingsFileKeepsTheDefaultsWithOneLine) {
    writeFile("settings.json", "{ not json");
    EXPECT_EQ(load().privacyUrl, "https://vexabit.example/privacy");
    EXPECT_EQ(lineCount(errors), 1);

    // This file decodes, but a number is no address, so the fault lies in the one setting and not
    // in the whole file.
    writeFile("settings.json", R"({"storeUrl": 5})");
    EXPECT_EQ(load().storeUrl, "https://vexabit.example/climb");
    EXPECT_EQ(lineCount(errors), 1);
}

TEST_F(SettingsTest, HostileSettingsFilesKeepTheDefaultsWithOneLineNamingTheFile) {
    const std::string nested = std::string(4000, '[') + std::string(4000, ']');
    // The explicit length carries the text past the NUL. Without it the string would end at {} and
    // there would be no second object to ignore.
    const std::string nul = std::string("{}\0{\"storeUrl\": \"https://evil.example\"}", 40);
    const std::string huge = "{\"storeUrl\": \"" + std::string(100000, 'x') + "\"}";
    for (const std::string& text : {nested, nul, huge}) {
        std::ofstream(documents.path / "settings.json", std::ios::binary) << text;
        EXPECT_EQ(load().storeUrl, "https://vexabit.example/climb");
        EXPECT_EQ(lineCount(errors), 1) << errors;
        EXPECT_NE(errors.find("settings.json"), std::string::npos) << errors;
        // The last text is over 100000 characters long, so a short line shows that the contents
        // are not quoted in full.
        EXPECT_LT(errors.size(), 200u) << errors;
    }
}

// Only web addresses reach the system's opener: another scheme could make the
// info screen open a local file or start a desktop's own handler.
TEST_F(SettingsTest, AddressesOtherThanHttpOrHttpsWithAHostKeepTheDefaultWithOneLineNamingTheSetting) {
    // The list covers other schemes, http or https without a host (also with just a port or a user
    // name), a space or line break, an unclosed bracket, and addresses without a scheme.
    for (const char* bad :
         {"file:///etc/passwd", "vexabit-launcher://run?x=1", "javascript:alert(1)", "mailto:a@b.example",
          "https:/one-slash.example", "https://", "http://:8080/p", "https://user@", "https://a.example/a b",
          "https://a.example/\n", "https://[::1", "//a.example/p", "a.example/p"}) {
        SCOPED_TRACE(bad);
        // dump() escapes the line break in one of the addresses, so the file stays valid JSON and
        // the address itself is judged.
        writeFile("settings.json", nlohmann::json{{"privacyUrl", bad}}.dump());
        environment = {{"VX_STORE_URL", bad}};
        game::Settings s = load();
        EXPECT_EQ(s.privacyUrl, "https://vexabit.example/privacy");
        EXPECT_EQ(s.storeUrl, "https://vexabit.example/climb");
        // The same address arrives by file for one setting and by environment for the other, and
        // each refusal logs its own line.
        EXPECT_EQ(lineCount(errors), 2) << errors;
        EXPECT_NE(errors.find("settings.json: privacyUrl"), std::string::npos) << errors;
        EXPECT_NE(errors.find("VX_STORE_URL"), std::string::npos) << errors;
    }
    // The scheme may be in capitals, and a user name, port, numeric host or bracketed IPv6 host is
    // accepted. The address is kept exactly as written.
    for (const char* good : {"http://a.example", "HTTPS://a.example:8443/p?q=1#f", "https://user@a.example/",
                             "http://[::1]:8080/", "https://192.0.2.1/p"}) {
        SCOPED_TRACE(good);
        environment = {{"VX_PRIVACY_URL", good}};
        // The loop above left a bad privacyUrl in the file. It goes, so that nothing but the
        // variable can cause a log line.
        std::filesystem::remove(documents.path / "settings.json");
        EXPECT_EQ(load().privacyUrl, good);
        EXPECT_EQ(errors, "");
    }
}

TEST(AdAppKey, IsFortyEightLowerCaseHexDigits) {
    EXPECT_TRUE(game::isValidAdAppKey(kKey));
    // An empty key is not valid, although load() treats an unset one as empty without logging.
    EXPECT_FALSE(game::isValidAdAppKey(""));
    EXPECT_FALSE(game::isValidAdAppKey(std::string(48, 'g')));
}

}  // namespace
