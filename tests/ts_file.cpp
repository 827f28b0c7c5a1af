/*
 * Turns Qt Linguist XML into contexts and messages, then answers lookups by name and source text.
 * ReadTsFile loads the bytes and hands them to ReadTsText, which walks the XML once and fills
 * whichever context and message were added last. A failure is reported through the error field,
 * not thrown.
 */
#include "ts_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace toolbox::testing {

const TsContext* TsFile::Find(const std::string& name) const {
  for (const TsContext& context : contexts)
    if (context.name == name) return &context;
  return nullptr;
}

std::string TsFile::Translation(const std::string& context, const std::string& source) const {
  if (const TsContext* found = Find(context)) {
    // An unfinished entry is passed over, so a later finished one with the same source can still
    // answer.
    for (const TsMessage& message : found->messages)
      if (message.source == source && message.finished) return message.translation;
  }
  return "";
}

TsFile ReadTsText(const std::string& xml) {
  TsFile file;
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  const auto text = [&reader] { return reader.readElementText().toStdString(); };
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QString element = reader.name().toString();
    if (element == "context") {
      file.contexts.emplace_back();
      continue;
    }
    if (file.contexts.empty()) continue;
    TsContext& context = file.contexts.back();
    if (element == "name") {
      context.name = text();
    } else if (element == "message") {
      // Starts unfinished, so Translation skips a message that has no translation element.
      context.messages.push_back({"", "", false});
    } else if (element == "source" && !context.messages.empty()) {
      context.messages.back().source = text();
    } else if (element == "translation" && !context.messages.empty()) {
      // type="unfinished", "obsolete" or "vanished"
      const bool marked = !reader.attributes().value(QStringLiteral("type")).isEmpty();
      TsMessage& message = context.messages.back();
      // Reading the text moves the reader to the end tag, so the type attribute has to be taken
      // first.
      message.translation = text();
      message.finished = !marked && !message.translation.empty();
    }
  }
  // Malformed XML ends the loop early; contexts read until then stay beside the error.
  if (reader.hasError()) file.error = reader.errorString().toStdString();
  return file;
}

TsFile ReadTsFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {{}, "cannot read " + path};
  return ReadTsText(file.readAll().toStdString());
}

}  // namespace toolbox::testing
