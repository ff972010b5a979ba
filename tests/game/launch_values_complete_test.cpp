// Every static of a game class has its launch value listed, so that the tests' fresh launch
// (eng::restoreAllLaunchValues) puts all of it back: a static added to a class and left out of
// its list fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The text without its comments.
std::string withoutComments(const std::string& text) {
    static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comment, " ");
}

// Splits at the commas outside brackets.
std::vector<std::string> topLevelParts(const std::string& text) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : text) {
        if (c == '(' || c == '{' || c == '<' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == '>' || c == ']') --depth;
        if (c == ',' && depth == 0)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string lastName(const std::string& text) {
    static const std::regex name(R"([A-Za-z_]\w*)");
    std::string last;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it)
        last = it->str();
    return last;
}

// The names a header declares as changeable class statics ("static inline", not const).
std::set<std::string> staticsOf(const std::string& header) {
    static const std::regex declaration(R"(static\s+inline\s+(?!const\b|constexpr\b)([^;]*);)");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), declaration);
         it != std::sregex_iterator(); ++it) {
        for (std::string part : topLevelParts((*it)[1].str())) {
            part = part.substr(0, part.find_first_of("={"));  // no initialiser
            names.insert(lastName(part));
        }
    }
    return names;
}

// The names listed in the header's LaunchValues(...), or none.
std::set<std::string> listedIn(const std::string& header) {
    static const std::regex list(R"(LaunchValues\s*\(([^;]*)\)\s*;)");
    std::smatch match;
    std::set<std::string> names;
    if (!std::regex_search(header, match, list)) return names;
    for (const std::string& part : topLevelParts(match[1].str())) names.insert(lastName(part));
    return names;
}

// The statics the header declares and leaves out of its list.
std::vector<std::string> unlisted(const std::string& text) {
    const std::string header = withoutComments(text);
    const std::set<std::string> listed = listedIn(header);
    std::vector<std::string> missing;
    for (const std::string& name : staticsOf(header))
        if (!listed.count(name)) missing.push_back(name);
    return missing;
}

TEST(LaunchValuesComplete, TheCheckFindsAStaticLeftOut) {
    const struct {
        const char* header;
        std::vector<std::string> missing;
    } cases[] = {
        {"static inline int a = 0;\nstatic inline const LaunchValues launch_ = LaunchValues(a);",
         {}},
        {"static inline int a = 0, b{2};\n"
         "static inline std::vector<Ref<X>> list;  // static inline int c;\n"
         "static inline const std::string s = \"x\";\n"
         "static constexpr int k = 1;\n"
         "static inline const LaunchValues launch_ = LaunchValues(a, list);",
         {"b"}},
        {"static inline Color c{0, 0, 0, 0};\nstatic inline bool on = true;", {"c", "on"}},
    };
    for (const auto& c : cases) EXPECT_EQ(unlisted(c.header), c.missing) << c.header;
}

TEST(LaunchValuesComplete, EveryGameClassListsEachOfItsStatics) {
    std::set<std::string> seen;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(RUZAR_SOURCE_DIR "/game")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& name : staticsOf(withoutComments(text)))
            seen.insert(entry.path().filename().string() + ":" + name);
        for (const std::string& name : unlisted(text))
            ADD_FAILURE() << entry.path() << ": the static " << name
                          << " is not in its class's LaunchValues";
    }
    // The check reads the game's statics at all.
    EXPECT_TRUE(seen.count("scr_Game.h:i_score")) << "no statics found under game/";
    EXPECT_TRUE(seen.count("scr_Game.h:txt_myCrystalOutS"));
}

}  // namespace
