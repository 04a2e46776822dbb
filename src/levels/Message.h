#pragma once

#include <string>
#include <utility>

namespace quorbel {

// The program's title: the application's name, the game window's caption and the caption of
// the standard error boxes.
inline constexpr char ApplicationTitle[] = "Quorbel";

// Which box a message is shown in. Information: a box with the message's own caption and no
// icon (also for the captions "Fehler" and "Hinweis"); Error: the standard error box, with the
// error icon and the program's title as its caption; Question: a box that asks and waits for
// an answer.
enum class MessageKind { Information, Error, Question };

// A message box a lower floor asks a window to show: the rules (through their host), the
// editor's model, and the hosts that record them in tests and in the tool. Texts are UTF-8.
struct Message {
  std::string Caption;
  std::string Text;
  MessageKind Kind = MessageKind::Information;

  friend bool operator==(const Message&, const Message&) = default;
};

// The standard error box of a file that cannot be read or written, or a map that cannot be
// laid: the kind and caption that box always has.
inline Message ErrorMessage(std::string text) {
  return {ApplicationTitle, std::move(text), MessageKind::Error};
}

}  // namespace quorbel
