#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruzar {
namespace {

TEST(Options, SceneTakesAnIndexOfAGameSceneAndNoBot) {
    struct Case {
        std::vector<std::string> args;
        int scene;          // when parsed
        const char* error;  // part of the message when refused
    };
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
