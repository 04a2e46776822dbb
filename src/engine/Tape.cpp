/*
 * Reads a tape's text into steps and plays them on an engine. ParseTape consumes the whole text
 * before anything is played, so a syntax error leaves the engine untouched. TapePlayer then holds
 * the steps and a cursor; PlayTape drives it to the end in one go, while PlayReplayStep does at
 * most one thing a call and lets the moons come to rest between repetitions.
 */
#include "engine/Tape.h"

#include <cctype>

#include "engine/GameEngine.h"
#include "engine/GameHost.h"
#include "levels/CodePage.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// The error of a tape at `line` and `column`, with the text's further values.
TapeError ErrorAt(TextId text, int line, int column, std::initializer_list<TextValue> more = {}) {
  std::vector<TextValue> values{{"line", line}, {"column", column}};
  values.insert(values.end(), more);
  return TapeError(Format(text, values));
}

// Leaves key as it was when the table lacks the letter, so steps of the other kinds keep key 0.
bool KeyOfToken(char token, std::uint16_t& key) {
  for (const TapeKeyToken& entry : TapeKeyTokens) {
    if (entry.token == token) {
      key = entry.key;
      return true;
    }
  }
  return false;
}

// Walks the tape text keeping track of line and column.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Neither Peek nor Next checks for the end of the text; callers must ask AtEnd first.
  char Peek() const { return text_[pos_]; }
  char Next() {
    const char ch = text_[pos_++];
    if (ch == '\n') {
      ++line_;
      column_ = 1;
    } else {
      // Columns count bytes, so a multi-byte character in a password or comment advances by more
      // than one.
      ++column_;
    }
    return ch;
  }
  int line() const { return line_; }
  int column() const { return column_; }

  void SkipBlanksAndComments() {
    while (!AtEnd()) {
      if (std::isspace(static_cast<unsigned char>(Peek()))) {
        Next();
      } else if (Peek() == '#') {
        while (!AtEnd() && Peek() != '\n') Next();
      } else {
        return;
      }
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace

std::vector<TapeStep> ParseTape(std::string_view text) {
  std::vector<TapeStep> steps;
  Reader in(text);
  for (in.SkipBlanksAndComments(); !in.AtEnd(); in.SkipBlanksAndComments()) {
    TapeStep step{};
    // Taken before the count is read: for 12R the step's place is that of the 1, while an unknown
    // token is reported at its own place.
    step.line = in.line();
    step.column = in.column();
    if (std::isdigit(static_cast<unsigned char>(in.Peek()))) {
      std::uint64_t count = 0;
      while (!in.AtEnd() && std::isdigit(static_cast<unsigned char>(in.Peek()))) {
        count = count * 10 + static_cast<std::uint64_t>(in.Next() - '0');
        // Tested after each digit, so count never exceeds ten times the maximum plus 9 and cannot
        // overflow, however many digits follow.
        if (count > MaxTapeCount) {
          throw ErrorAt(TextId::TapeCountTooLarge, step.line, step.column,
                        {{"maximum", static_cast<long long>(MaxTapeCount)}});
        }
      }
      in.SkipBlanksAndComments();
      if (in.AtEnd()) {
        throw ErrorAt(TextId::TapeCountWithoutToken, step.line, step.column);
      }
      step.count = static_cast<std::uint32_t>(count);
    }
    const int tokenLine = in.line();
    const int tokenColumn = in.column();
    const char token = in.Next();
    if (KeyOfToken(token, step.key)) {
      step.kind = TapeStep::Kind::Key;
    } else if (token == '.') {
      step.kind = TapeStep::Kind::Interval;
    } else if (token == '*') {
      step.kind = TapeStep::Kind::UntilTimerOff;
    } else if (token == 'P') {
      step.kind = TapeStep::Kind::Password;
      // The quote must follow P directly. There is no escape, so a password cannot contain a
      // quote, but blanks, # and line breaks inside the quotes belong to it.
      if (in.AtEnd() || in.Next() != '"') {
        throw ErrorAt(TextId::TapePasswordNotQuoted, tokenLine, tokenColumn);
      }
      while (!in.AtEnd() && in.Peek() != '"') step.password += in.Next();
      if (in.AtEnd()) {
        throw ErrorAt(TextId::TapePasswordNotClosed, tokenLine, tokenColumn);
      }
      in.Next();
    } else {
      const auto code = static_cast<unsigned char>(token);
      // Printable ASCII is shown as it stands; any other byte is given as a number, since a single
      // byte of a longer UTF-8 character is no valid text.
      if (code > 32 && code < 127) {
        throw ErrorAt(TextId::TapeUnknownCharacter, tokenLine, tokenColumn,
                      {{"character", std::string(1, token)}});
      }
      throw ErrorAt(TextId::TapeUnknownCode, tokenLine, tokenColumn, {{"code", code}});
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

TapePlayer::TapePlayer(std::vector<TapeStep> steps) : steps_(std::move(steps)) {}

void TapePlayer::PlayNext(GameEngine& engine) {
  // A copy: a message loop run by the step may give the player another tape.
  const TapeStep step = steps_[step_];
  // With count 3, two calls raise repeats_ to 1 and 2; the third reaches 3, moves on to the next
  // step and starts again from 0.
  if (++repeats_ >= step.count) {
    ++step_;
    repeats_ = 0;
  }
  switch (step.kind) {
    case TapeStep::Kind::Key:
      engine.FormKeyDown(step.key);
      break;
    case TapeStep::Kind::Interval:
      if (engine.Timer1()) engine.Steinefallen();
      break;
    case TapeStep::Kind::UntilTimerOff: {
      int intervals = 0;
      // Steinefallen switches the timer off and turns it on again after a tick that moved a moon,
      // so the loop goes on until a tick moves none.
      for (; engine.Timer1() && intervals < MaxIntervalsUntilTimerOff; ++intervals) {
        engine.Steinefallen();
      }
      // Asks the timer and not the counter, so moons that come to rest in exactly the last
      // permitted interval are no error.
      if (engine.Timer1()) {
        throw ErrorAt(TextId::TapeTimerStillRuns, step.line, step.column,
                      {{"intervals", MaxIntervalsUntilTimerOff}});
      }
      break;
    }
    case TapeStep::Kind::Password:
      engine.JumpToTypedPassword(step.password);
      break;
  }
}

void PlayTape(GameEngine& engine, std::vector<TapeStep> steps) {
  TapePlayer player(std::move(steps));
  while (!player.AtEnd()) player.PlayNext(engine);
}

// An empty list is a valid result, from a tape of blanks and comments; only nullopt means that the
// tape was refused.
std::optional<std::vector<TapeStep>> ReplaySteps(GameHost& host, const std::string& tape) {
  try {
    return ParseTape(tape);
  } catch (const TapeError& error) {
    host.ShowMessage(error.what(), Text(TextId::ErrorCaption));
    return std::nullopt;
  }
}

bool PlayReplayStep(GameEngine& engine, TapePlayer& tape, bool atOnce) {
  if (!engine.MoonsAtRest()) {
    // A tick due (the timer is on) runs now; one that runs already is left to end.
    if (!atOnce || !engine.Timer1()) return false;
    engine.Steinefallen();
    return true;
  }
  if (tape.AtEnd()) return false;
  tape.PlayNext(engine);
  return true;
}

}  // namespace quorbel
