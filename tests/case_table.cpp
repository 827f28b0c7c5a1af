/*
 * Turns a case table into a list of failures by running it against one tool. RunCaseFile reads the
 * file and RunCaseText hands its lines in order to a Runner, which opens a fresh driver session at
 * each case title. Commands go to the session, which writes JSON events as lines into a shared
 * stream; Collect sorts these into pending messages, the latest dump and an end flag. Expectations
 * then consume the messages or look up a path in the dump. The first failure silences the rest of
 * its case, and Finish must come last, since it closes the final case and returns the failures.
 */
#include "case_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>

#include "catalogue/catalogue.h"
#include "driver/session.h"

namespace toolbox::cases {
namespace {

QJsonValue ParseJson(const std::string& text, std::string& error) {
  // QJsonDocument reads only objects and arrays: wrap the value in one.
  QJsonParseError parse{};
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]"), &parse);
  // The size test rejects text that is valid only inside the added brackets: "1, 2" would give two
  // elements and an empty text none.
  if (parse.error != QJsonParseError::NoError || doc.array().size() != 1) {
    error = "not a JSON value: " + text;
    return {};
  }
  return doc.array().at(0);
}

// The value is written as a one-element array, and mid and chopped then cut off the two brackets.
std::string Show(const QJsonValue& value) {
  return QJsonDocument(QJsonArray{value})
      .toJson(QJsonDocument::Compact)
      .mid(1)
      .chopped(1)
      .toStdString();
}

// Looks up "focus", "Name.key", "Name.key#" or "Name.key[i]" in a dump.
QJsonValue Lookup(const QJsonObject& dump, const std::string& path, std::string& error) {
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) {
    if (!dump.contains(QString::fromStdString(path))) error = "the dump has no key " + path;
    return dump.value(QString::fromStdString(path));
  }
  const QString name = QString::fromStdString(path.substr(0, dot));
  std::string key = path.substr(dot + 1);
  QJsonObject object;
  // The form is tried before its controls, so its name wins over a control of the same name.
  if (dump["form"].toObject()["name"].toString() == name) {
    object = dump["form"].toObject();
  } else {
    for (const QJsonValue& control : dump["controls"].toArray()) {
      if (control.toObject()["name"].toString() == name) object = control.toObject();
    }
  }
  if (object.isEmpty()) {
    error = "the form has no object " + name.toStdString();
    return {};
  }
  bool count = false;
  std::optional<long> index;
  if (!key.empty() && key.back() == '#') {
    count = true;
    key.pop_back();
  } else if (const std::size_t bracket = key.find('['); bracket != std::string::npos) {
    // The digits keep the closing bracket, and parsing must stop exactly there. For items[-1] they
    // are "-1]", which gives -1 with "]" left over; [1x] leaves "x]" and [] has no number, so both
    // are refused.
    const std::string digits = key.substr(bracket + 1);
    long i = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    if (status != std::errc() || std::string_view(end) != "]") {
      error = path + ": the index is not a whole number";
      return {};
    }
    index = i;
    key = key.substr(0, bracket);
  }
  if (!object.contains(QString::fromStdString(key))) {
    error = name.toStdString() + " has no key " + key;
    return {};
  }
  const QJsonValue value = object[QString::fromStdString(key)];
  // A value that is not an array counts as 0 entries, because toArray then gives an empty one.
  if (count) return static_cast<double>(value.toArray().size());
  if (index) {
    const QJsonArray array = value.toArray();
    // With 20 entries, -1 becomes 19 and -20 becomes 0, while -21 becomes -1 and is out of range.
    const long i = *index < 0 ? array.size() + *index : *index;
    if (i < 0 || i >= array.size()) {
      error =
          path + " is out of range: " + key + " has " + std::to_string(array.size()) + " entries";
      return {};
    }
    return array[static_cast<qsizetype>(i)];
  }
  return value;
}

class Runner {
 public:
  Runner(std::string tool, std::string source, std::string skip)
      : tool_(std::move(tool)), source_(std::move(source)), skip_(std::move(skip)) {
    definition_ = FindTool(tool_);
  }

  void Line(int number, const std::string& raw) {
    line_ = number;
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') return;
    // A title is recognised before the skip and failure tests, so a new case starts even after a
    // skipped or failed one.
    if (line.starts_with("== ")) return StartCase(line.substr(3));
    if (skipping_) return;
    if (definition_ == nullptr) return Fail("unknown or unbuilt tool: " + tool_);
    if (!session_) return Fail("a line before the first case (== TITLE)");
    if (failed_) return;  // the rest of a failed case would only repeat it
    if (line.starts_with("expect ")) return Expect(line.substr(7));
    if (line.starts_with("message ")) return ExpectMessage(line.substr(8));
    if (line == "end") return ExpectEnd();
    Drive(line);
  }

  std::vector<Failure> Finish() {
    // The last case has no title after it to close it, so its leftover messages are checked here.
    FinishCase();
    if (!skip_.empty() && skipped_ == 0)
      failures_.push_back(
          {source_, "no case's title holds \"" + skip_ + "\", which was to be skipped"});
    return failures_;
  }

 private:
  void StartCase(const std::string& title) {
    // The old case is closed while title_ still names it, so a leftover message is reported under
    // the right title.
    FinishCase();
    skipping_ = !skip_.empty() && title.find(skip_) != std::string::npos;
    if (skipping_) {
      ++skipped_;
      return;
    }
    title_ = title;
    failed_ = false;
    ended_ = false;
    messages_.clear();
    // The stream is reused: str drops the old text and clear resets its state flags. The previous
    // session is already gone by now.
    out_.str("");
    out_.clear();
    last_ = QJsonObject();
    dumped_ = false;
    if (definition_ != nullptr) session_ = std::make_unique<driver::Session>(*definition_, out_);
  }

  void FinishCase() {
    // A case that has failed is not checked again, so it adds no second failure for messages it
    // never got to expect.
    if (session_ && !failed_) CheckNoMessages();
    session_.reset();
  }

  void Fail(const std::string& what) {
    failures_.push_back({source_ + ":" + std::to_string(line_) + " [" + title_ + "]", what});
    failed_ = true;
  }

  // Takes the events that the driver wrote since the last look. The text is
  // moved out of the stream and read in place, so a dump of a
  // ten-million-line list is held once as text and once parsed.
  void Collect() {
    const std::string all = std::move(out_).str();
    out_.str(std::string());
    std::size_t start = 0;
    while (start < all.size()) {
      std::size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      // fromRawData points into the collected text without copying it, so that string must stay
      // unchanged until the loop ends.
      const QJsonObject event =
          QJsonDocument::fromJson(
              QByteArray::fromRawData(all.data() + start, static_cast<qsizetype>(end - start)))
              .object();
      start = end + 1;
      const QString kind = event["event"].toString();
      if (kind == "message") {
        messages_.push_back(
            {event["text"].toString().toStdString(), event["title"].toString().toStdString()});
      } else if (kind == "end") {
        ended_ = true;
      } else if (event.contains("controls")) {  // a dump
        last_ = event;
        dumped_ = true;
      }
    }
  }

  void CheckNoMessages() {
    Collect();
    if (!messages_.empty()) Fail("unexpected message \"" + messages_.front().first + "\"");
  }

  void Drive(const std::string& line) {
    if (ended_) return Fail("the program has ended; cannot run: " + line);
    dumped_ = false;  // a command may change the form; a dump of its own does not
    try {
      session_->Execute(line);
    } catch (const driver::DriverError& error) {
      return Fail(std::string("driver: ") + error.what());
    }
    Collect();
  }

  void Expect(const std::string& rest) {
    // A pending message fails the case here, before the path is even read.
    CheckNoMessages();
    if (failed_) return;
    // Only the first blank separates, so the JSON value may hold blanks itself, while a path may
    // not.
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos) return Fail("expect needs a path and a JSON value");
    const std::string path = rest.substr(0, blank);
    std::string error;
    const QJsonValue expected = ParseJson(rest.substr(blank + 1), error);
    if (!error.empty()) return Fail(error);
    if (ended_) return Fail("the program has ended");
    // One dump serves the expects that follow a command, up to the next one.
    if (!dumped_) Drive("dump");
    // Drive reports a driver error only through failed_, and last_ would then not be the current
    // form.
    if (failed_) return;
    const QJsonValue actual = Lookup(last_, path, error);
    if (!error.empty()) return Fail(error);
    // The JSON type counts as well as the content: the string "3" does not equal the number 3.
    if (actual != expected) Fail(path + ": expected " + Show(expected) + ", got " + Show(actual));
  }

  void ExpectMessage(const std::string& rest) {
    std::string error;
    const QJsonValue expected = ParseJson(rest, error);
    if (!error.empty() || !expected.isString()) return Fail("message needs a JSON string");
    Collect();
    if (messages_.empty()) return Fail("expected the message " + rest + ", but none came");
    // The pair is copied out, since pop_front destroys the element it came from.
    const auto [text, title] = messages_.front();
    messages_.pop_front();
    if (text != expected.toString().toStdString()) {
      return Fail("expected the message " + rest + ", got \"" + text + "\"");
    }
    // definition_ is not null here, because Line turns every command away when the tool is
    // unknown.
    if (title != definition_->title)
      Fail("message titled \"" + title + "\", not \"" + definition_->title + "\"");
  }

  // Messages still pending are not looked at here; FinishCase reports them when the case closes.
  void ExpectEnd() {
    Collect();
    if (!ended_) Fail("the program has not ended");
  }

  std::string tool_, source_, skip_, title_;
  bool skipping_ = false;
  int skipped_ = 0;
  const ToolDefinition* definition_ = nullptr;
  // Members are destroyed in reverse order, out_ before session_, so Finish drops the session
  // through FinishCase while its stream still exists.
  std::unique_ptr<driver::Session> session_;
  std::ostringstream out_;
  std::deque<std::pair<std::string, std::string>> messages_;
  QJsonObject last_;
  bool ended_ = false, failed_ = false;
  bool dumped_ = false;  // last_ is the form as it is now
  int line_ = 0;
  std::vector<Failure> failures_;
};

}  // namespace

std::vector<Failure> RunCaseText(const std::string& tool, const std::string& text,
                                 const std::string& source, const std::string& skip) {
  Runner runner(tool, source, skip);
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) runner.Line(++number, line);
  return runner.Finish();
}

// The tool is the file name without directory and extension, so dir/zeph.txt runs zeph. An
// unreadable file is itself a failure, so it cannot pass as a table without cases.
std::vector<Failure> RunCaseFile(const std::string& path, const std::string& skip) {
  std::ifstream file(path);
  if (!file) return {{path, "cannot read the file"}};
  std::stringstream text;
  text << file.rdbuf();
  return RunCaseText(std::filesystem::path(path).stem().string(), text.str(), path, skip);
}

}  // namespace toolbox::cases
