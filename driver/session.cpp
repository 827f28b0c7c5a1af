#include "driver/session.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>

namespace toolbox::driver {
namespace {

void WriteJson(std::ostream& out, const QJsonObject& json) {
  out << QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString() << '\n';
  out.flush();
}

// Splits "command rest": the command is the first word; rest is what follows
// the one blank after it, kept verbatim.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return {text, ""};
  return {text.substr(0, blank), text.substr(blank + 1)};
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

bool Session::Execute(const std::string& rawLine) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || line.front() == '#') return true;
  if (host_.Ended()) return false;

  const auto [command, rest] = SplitWord(line);
  try {
    if (command == "type") {
      const auto [control, text] = SplitWord(rest);
      if (control.empty()) throw DriverError("type needs a control");
      host_.Type(control, text);
    } else if (command == "click") {
      if (rest.empty()) throw DriverError("click needs a control");
      const double seconds = host_.Click(rest);
      // A handler that ended the program never returns to report its time.
      if (host_.Ended()) return false;
      WriteJson(
          out_,
          {{"event", "click"}, {"control", QString::fromStdString(rest)}, {"seconds", seconds}});
    } else if (command == "scroll") {
      const auto [control, value] = SplitWord(rest);
      host_.Scroll(control, ParseInt(value));
    } else if (command == "key") {
      host_.Key(rest);
    } else if (command == "dump") {
      host_.Dump(out_);
      out_ << '\n';
      out_.flush();
    } else if (command == "shot") {
      if (rest.empty()) throw DriverError("shot needs a file");
      host_.Shot(rest);
    } else {
      throw DriverError("unknown command: " + command);
    }
  } catch (const HostError& error) {
    throw DriverError(error.what());
  }
  return !host_.Ended();
}

}  // namespace toolbox::driver
