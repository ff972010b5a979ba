/*
 * Checks how the command line becomes an Options value. parseOptions either returns one or returns
 * an empty optional and leaves a message in OptionsError. Tables of argument lists drive the
 * tests: lists that must parse, lists whose options clash with the mode, and lists with malformed
 * values. Three of the tests go through a helper that returns both results together, while the
 * scene test calls the parser itself. The help text is checked separately against a list of option
 * spellings.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruzar {
namespace {

struct Parsed {
    std::optional<Options> options;
    std::string error;
};

// The lists hold only arguments, with no program name in front. The message is read after
// parseOptions has returned, because that call fills it.
Parsed parse(const std::vector<std::string>& args) {
    OptionsError error;
    auto options = parseOptions(args, error);
    return {std::move(options), error.message};
}

TEST(Options, EachModeTakesItsOptions) {
    // These rows check acceptance only; the values are checked further down.
    const std::vector<std::vector<std::string>> accepted = {
        {},
        {"--bot", "--levels", "3", "--seed", "9", "--frames", "60", "--size", "450x800"},
        {"--headless", "--bot", "--levels", "2", "--dump-scene", "s.json", "--data-dir", "d"},
        {"--screenshot", "s.png", "--frames", "30", "--bot", "--size", "360x640"},
        {"--pointer", "taps.txt"},
        {"--headless", "--pointer", "taps.txt", "--dump-scene", "s.json"},
        {"--screenshot", "s.png", "--pointer", "taps.txt"},
        {"save", "show", "--data-dir", "d"},
        {"save", "show", "f.dat"},
        {"--headless", "--screenshot", "s.png", "--help"},  // help answers anything
        {"--levels", "3", "--version"},                     // and so does the version
        {"save", "show", "--version"},
    };
    for (const auto& args : accepted) {
        const Parsed p = parse(args);
        EXPECT_TRUE(p.options) << p.error;
    }
    // The numbers differ from one another so that a mix-up shows: with 10x20, 10 must land in
    // width and 20 in height.
    const Parsed p = parse({"--headless", "--bot", "--levels", "4", "--seed", "12", "--data-dir",
                            "d", "--dump-scene", "s.json", "--size", "10x20"});
    // ASSERT leaves the test here on failure, before the lines below dereference the optional.
    ASSERT_TRUE(p.options);
    EXPECT_FALSE(p.options->version);
    EXPECT_TRUE(parse({"--headless", "--version"}).options->version);
    EXPECT_TRUE(p.options->headless && p.options->bot && p.options->seedGiven);
    EXPECT_EQ(p.options->levels, 4);
    EXPECT_EQ(p.options->seed, 12u);
    EXPECT_EQ(p.options->dataDir, "d");
    EXPECT_EQ(p.options->dumpScene, "s.json");
    EXPECT_EQ(p.options->width, 10);
    EXPECT_EQ(p.options->height, 20);
}

// An option the chosen mode would ignore is an error that names both sides of the conflict.
TEST(Options, AnOptionOutsideItsModeIsAnError) {
    // The message puts the refused option first, whatever the order typed: the first row starts
    // with --headless, yet --screenshot is the one refused. --data-dir is refused only beside a
    // named file; the test above accepts it with a plain save show.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--headless", "--screenshot", "s.png"}, "--screenshot cannot be used with --headless"},
        {{"save", "show", "--dump-scene", "s.json"}, "--dump-scene cannot be used with save show"},
        {{"--levels", "3"}, "--levels needs --bot"},
        {{"--headless", "--levels", "3"}, "--levels needs --bot"},
        {{"save", "show", "--headless"}, "--headless cannot be used with save show"},
        {{"save", "show", "--bot"}, "--bot cannot be used with save show"},
        {{"save", "show", "--frames", "5"}, "--frames cannot be used with save show"},
        {{"save", "show", "f.dat", "--data-dir", "d"},
         "--data-dir cannot be used with save show FILE"},
        {{"save", "show", "--pointer", "taps.txt"}, "--pointer cannot be used with save show"},
        {{"--headless", "--bot", "--pointer", "taps.txt"}, "--pointer cannot be used with --bot"},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.args);
        EXPECT_FALSE(p.options) << c.error;
        // The whole message is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(Options, BadValuesAreNamed) {
    // The lower bounds differ: --frames and --levels start at 1, --seed at 0. In the size row,
    // 0x10 has the right form but a width of 0. An option at the end of the list with nothing
    // after it gets a different message from one with a bad value.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        {{"--bot", "--levels", "x"}, "--levels needs a whole number of at least 1, not 'x'"},
        {{"--seed", "-1"}, "--seed needs a non-negative whole number, not '-1'"},
        {{"--size", "0x10"}, "--size needs WIDTHxHEIGHT in pixels (e.g. 720x1280), not '0x10'"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"--headless", "--frames"}, "option --frames needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.args);
        EXPECT_FALSE(p.options) << c.error;
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(Options, TheHelpListsEveryOption) {
    const std::string help = usageText();
    // A plain substring search, placeholders included, so "--seed S" must appear just so. An
    // option added to the parser is covered only once it is added to this list.
    for (const char* option :
         {"--headless", "--frames N", "--bot", "--levels N", "--seed S", "--data-dir DIR",
          "--screenshot FILE.png", "--size WxH", "--dump-scene FILE.json", "--pointer FILE",
          "--help", "--version", "save show [FILE]"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(Options, SceneTakesAnIndexOfAGameSceneAndNoBot) {
    struct Case {
        std::vector<std::string> args;
        int scene;          // when parsed
        const char* error;  // part of the message when refused
    };
    // Only 0 and 1 are scene indices. Scene 0 is also the default, so it may stand beside --bot,
    // while scene 1 may not.
    const Case cases[] = {
        {{}, 0, nullptr},
        {{"--scene", "1"}, 1, nullptr},
        {{"--headless", "--scene", "1", "--dump-scene", "a.json"}, 1, nullptr},
        {{"--scene", "0", "--bot"}, 0, nullptr},
        {{"--scene", "2"}, 0, "--scene needs 0"},
        {{"--scene", "-1"}, 0, "--scene needs 0"},
        {{"--scene", "map"}, 0, "'map'"},
        {{"--scene"}, 0, "needs a value"},
        {{"--scene", "1", "--bot"}, 0, "--scene cannot be used with --bot"},
        {{"save", "show", "--scene", "1"}, 0, "--scene cannot be used with save show"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        OptionsError error;
        const auto options = parseOptions(c.args, error);
        // A null error marks a row that must parse. Refused rows compare only a part of the
        // message, unlike the tests above.
        if (c.error) {
            EXPECT_FALSE(options);
            EXPECT_NE(error.message.find(c.error), std::string::npos) << error.message;
        } else {
            ASSERT_TRUE(options) << error.message;
            EXPECT_EQ(options->scene, c.scene);
        }
    }
}

}  // namespace
}  // namespace ruzar
