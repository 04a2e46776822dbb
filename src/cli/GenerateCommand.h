#pragma once

#include <iosfwd>
#include <string>

namespace quorbel {

// The arguments of `quorbel-levels generate`, as typed; RunGenerate reads and checks them.
struct GenerateArguments {
  std::string seed;
  std::string mechanic = "all";  // push, roll, field, charge or all
  std::string size = "small";    // small or large
  std::string candidates;        // empty: the generator's default for the size
  std::string out;
};

// `quorbel-levels generate --seed N [--mechanic M] [--size S] [--candidates C] OUT`: writes the
// generator's level for the seed to OUT, a plain level file of one level, and prints one line of
// JSON on `out`: {"Seed", "Candidates", "Kept", "Tape", "Keys"} and the figures of analyse
// ("Result" to "Spare"); only the first three when no candidate was kept. Returns 0 when it wrote a
// level, 1 when no candidate was kept (OUT is then left alone). Throws UsageError for bad arguments
// or when OUT cannot be written.
int RunGenerate(const GenerateArguments& arguments, std::ostream& out);

}  // namespace quorbel
