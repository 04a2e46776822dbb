/*
 * Turns a tape text into steps and plays them on a GameEngine. ParseTape reads the text to its end
 * through Reader and throws a TapeError with line and column at the first mistake, so it never
 * returns part of a tape. TapePlayer holds the steps with a position and a repeat counter, and
 * each PlayNext call performs one repetition; PlayTape calls it until the tape ends.
 */
#include "engine/Tape.h"

#include <cctype>

#include "engine/GameEngine.h"
#include "levels/CodePage.h"

namespace quorbel {

namespace {

std::string Where(int line, int column) {
  return "Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column);
}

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
  char Peek() const { return text_[pos_]; }
  // Needs !AtEnd(), as does Peek. Columns count bytes, so an umlaut in UTF-8 advances the column
  // by two.
  char Next() {
    const char ch = text_[pos_++];
    if (ch == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    return ch;
  }
  int line() const { return line_; }
  int column() const { return column_; }

  // A comment ends before its newline, which the next round takes as a blank, so Next still counts
  // the line.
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
    step.line = in.line();
    step.column = in.column();
    if (std::isdigit(static_cast<unsigned char>(in.Peek()))) {
      std::uint64_t count = 0;
      while (!in.AtEnd() && std::isdigit(static_cast<unsigned char>(in.Peek()))) {
        count = count * 10 + static_cast<std::uint64_t>(in.Next() - '0');
        // Tested after every digit, so a long run of digits is refused before count can overflow.
        if (count > MaxTapeCount) {
          throw TapeError("TAPE: Anzahl über " + std::to_string(MaxTapeCount) + " in " +
                          Where(step.line, step.column));
        }
      }
      in.SkipBlanksAndComments();
      if (in.AtEnd()) {
        throw TapeError("TAPE: Anzahl ohne Zeichen danach in " + Where(step.line, step.column));
      }
      step.count = static_cast<std::uint32_t>(count);
    }
    // Blanks, comments and line breaks may stand between count and token, so the token gets its
    // own position for its errors.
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
      // The quote must follow P directly. Everything up to the next quote is taken as it stands,
      // including '#' and line breaks; there is no escape for a quote.
      if (in.AtEnd() || in.Next() != '"') {
        throw TapeError("TAPE: P braucht ein Passwort in doppelten Anführungszeichen in " +
                        Where(tokenLine, tokenColumn));
      }
      while (!in.AtEnd() && in.Peek() != '"') step.password += in.Next();
      if (in.AtEnd()) {
        throw TapeError("TAPE: Passwort ohne schließendes Anführungszeichen in " +
                        Where(tokenLine, tokenColumn));
      }
      in.Next();
    } else {
      const auto code = static_cast<unsigned char>(token);
      // Bytes outside printable ASCII are named by number, since one byte of a UTF-8 sequence
      // would make the message invalid text.
      const std::string shown = code > 32 && code < 127 ? "'" + std::string(1, token) + "'"
                                                        : "mit dem Code " + std::to_string(code);
      throw TapeError("TAPE: unbekanntes Zeichen " + shown + " in " +
                      Where(tokenLine, tokenColumn));
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

TapePlayer::TapePlayer(std::vector<TapeStep> steps) : steps_(std::move(steps)) {}

// Must not be called once AtEnd() is true, because steps_ is indexed unchecked.
void TapePlayer::PlayNext(GameEngine& engine) {
  // A copy: a message loop run by the step may give the player another tape.
  const TapeStep step = steps_[step_];
  // With count 3 the first two calls only raise repeats_ and the third moves on. This happens
  // before the step runs; afterwards it would shift the position in a tape put in meanwhile.
  if (++repeats_ >= step.count) {
    ++step_;
    repeats_ = 0;
  }
  switch (step.kind) {
    case TapeStep::Kind::Key:
      engine.FormKeyDown(step.key);
      break;
    case TapeStep::Kind::Interval:
      // With the timer off the interval is used up without a tick.
      if (engine.Timer1()) engine.Steinefallen();
      break;
    case TapeStep::Kind::UntilTimerOff: {
      // One repetition runs all these ticks in a single call. The limit ends a level whose moons
      // never rest, and the timer is asked again because it may have stopped on the last permitted
      // tick.
      int intervals = 0;
      for (; engine.Timer1() && intervals < MaxIntervalsUntilTimerOff; ++intervals) {
        engine.Steinefallen();
      }
      if (engine.Timer1()) {
        throw TapeError("TAPE: „*“ in " + Where(step.line, step.column) +
                        ": der Timer läuft nach " + std::to_string(MaxIntervalsUntilTimerOff) +
                        " Intervallen noch");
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

}  // namespace quorbel
