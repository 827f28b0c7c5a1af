#include "driver/session.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <vector>

namespace toolbox::driver {
namespace {

void WriteJson(std::ostream& out, const QJsonObject& json) {
  out << QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString() << '\n';
  out.flush();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next word of `line` from `pos` on, after the run of blanks before it;
// `pos` ends just after the word. Empty at the end of the line.
std::string NextWord(const std::string& line, std::size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  const std::size_t begin = pos;
  while (pos < line.size() && !IsBlank(line[pos])) ++pos;
  return line.substr(begin, pos - begin);
}

// The words left on the line, which must be exactly `count`, else the
// command's usage.
std::vector<std::string> Words(const std::string& line, std::size_t pos, std::size_t count,
                               const std::string& usage) {
  std::vector<std::string> words;
  for (std::string word = NextWord(line, pos); !word.empty(); word = NextWord(line, pos)) {
    words.push_back(word);
  }
  if (words.size() != count) throw DriverError("usage: " + usage);
  return words;
}

int ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw DriverError("not a whole number: " + text);
  }
  return value;
}

}  // namespace

Session::Session(const ToolDefinition& tool, std::ostream& out)
    : out_(out),
      host_(tool, {.message =
                       [&out](const std::string& text, const std::string& title) {
                         WriteJson(out, {{"event", "message"},
                                         {"text", QString::fromStdString(text)},
                                         {"title", QString::fromStdString(title)}});
                       },
                   .end =
                       [&out] {
                         WriteJson(out, {{"event", "end"}});
                       }}) {}

// Words are split on runs of blanks. Only TEXT of `type` and FILE of `shot`
// are kept verbatim: TEXT is the rest of the line after the one blank that
// follows CONTROL, FILE the rest after the blanks that follow `shot`.
bool Session::Execute(const std::string& rawLine) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::size_t pos = 0;
  const std::string command = NextWord(line, pos);
  if (command.empty() || command.front() == '#') return true;
  if (host_.Ended()) return false;

  try {
    if (command == "type") {
      const std::string control = NextWord(line, pos);
      if (control.empty()) throw DriverError("usage: type CONTROL TEXT");
      host_.Type(control, pos < line.size() ? line.substr(pos + 1) : "");
    } else if (command == "click") {
      const std::string control = Words(line, pos, 1, "click CONTROL")[0];
      const double seconds = host_.Click(control);
      // A handler that ended the program never returns to report its time.
      if (host_.Ended()) return false;
      WriteJson(
          out_,
          {{"event", "click"}, {"control", QString::fromStdString(control)}, {"seconds", seconds}});
    } else if (command == "scroll") {
      const std::vector<std::string> words = Words(line, pos, 2, "scroll CONTROL VALUE");
      host_.Scroll(words[0], ParseInt(words[1]));
    } else if (command == "clickrow") {
      const std::vector<std::string> words = Words(line, pos, 2, "clickrow CONTROL ROW");
      host_.ClickRow(words[0], ParseInt(words[1]));
    } else if (command == "clickline") {
      const std::vector<std::string> words = Words(line, pos, 2, "clickline CONTROL LINE");
      host_.ClickLine(words[0], ParseInt(words[1]));
    } else if (command == "key") {
      host_.Key(Words(line, pos, 1, "key NAME")[0]);
    } else if (command == "dump") {
      Words(line, pos, 0, "dump");
      host_.Dump(out_);
      out_ << '\n';
      out_.flush();
    } else if (command == "shot") {
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos == line.size()) throw DriverError("usage: shot FILE");
      host_.Shot(line.substr(pos));
    } else {
      throw DriverError("unknown command: " + command);
    }
  } catch (const HostError& error) {
    throw DriverError(error.what());
  }
  return !host_.Ended();
}

}  // namespace toolbox::driver
