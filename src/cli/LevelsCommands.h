#pragma once

#include <iosfwd>
#include <string>

namespace quorbel {

// The file subcommands of quorbel-levels. Each throws UsageError when a file cannot be read
// or written or holds no level; the message is one sentence naming the file.

// `check FILE`: one line per level, a warning for each level a jump by password cannot reach
// (a later level has its password), and a summary on `out`. Returns the exit code: 0 when every
// level is well-formed (a usable map with exactly one player and one earth), 1 otherwise; a
// warning alone leaves it 0.
int RunCheck(const std::string& path, std::ostream& out);

// `scramble IN OUT`: the editor's scrambled save of the plain collection in IN.
void RunScramble(const std::string& in, const std::string& out);

// `unscramble IN OUT`: the game's reading of the scrambled IN, saved plainly as a new file.
void RunUnscramble(const std::string& in, const std::string& out);

// `link FILE [LEVEL]`: the fragment of a link to the browser edition ("#level=...") that
// holds level LEVEL of FILE, or the whole collection without LEVEL. FILE is a level file of
// either form or "builtin"; a collection with a level that cannot be laid is refused.
std::string RunLink(const std::string& path, const std::string& level);

}  // namespace quorbel
