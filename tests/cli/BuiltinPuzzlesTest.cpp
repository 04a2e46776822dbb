// The built-in levels measured by quorbel-levels analyse, as a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunTool.h"

using namespace quorbel;

namespace {

// What makes levels 3 to 5 puzzles rather than walks, measured over every state patient play
// reaches: a careless step can lose the level (a quarter of the states or more are dead ends),
// the shortest win takes more than a few straight runs, and level 5 cannot be won with one
// field fewer.
TEST(BuiltinLevelPuzzles, ThreeToFiveHaveDeadEndsAndNeedTheirFields) {
  struct Case {
    int level;
    bool needsFields;
  };
  for (const Case c : {Case{3, false}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const ToolRun run =
        RunTool({"analyse", "builtin", std::to_string(c.level), "--seconds", "600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto figures = nlohmann::json::parse(run.out);
    ASSERT_EQ(figures["Result"], "complete");
    EXPECT_GE(4 * figures["Dead"].get<long>(), figures["States"].get<long>());
    EXPECT_GE(figures["ShortestKeys"].get<int>(), 40);
    const auto& needs = figures["Needs"];
    EXPECT_EQ(std::find(needs.begin(), needs.end(), "Fields") != needs.end(), c.needsFields);
  }
}

}  // namespace
