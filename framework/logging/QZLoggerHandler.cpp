/*
 * Fills composite format strings in one pass and hands the result to the engine log without asking
 * QZLogger::Writes. Exception text bypasses Format, so braces in it stay as they are.
 */
#include "framework/logging/QZLoggerHandler.h"

#include <cctype>

#include "engine/core/Log.h"

namespace QZ::Base {
void QZLoggerHandler::LogFormat(QZLogType logType, const engine::Object* /*context*/, std::string_view format,
                                const std::vector<QZLogText>& args) {
  engine::Log::Write(ToEngineLogType(logType), Format(format, args));
}

void QZLoggerHandler::LogException(const std::exception& exception, const engine::Object* /*context*/) {
  engine::Log::Exception(exception.what());
}

std::string QZLoggerHandler::Format(std::string_view format, const std::vector<QZLogText>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces must be tested before placeholders: "{{0}}" then gives the literal "{0}"
    // instead of an argument. A single "}" falls through as plain text.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i + 1);
    // Without a closing brace the rest is copied unchanged, so "a {0" stays "a {0".
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view field = format.substr(i + 1, close - i - 1);
    // An index, optionally followed by alignment or format parts, which are ignored here.
    size_t digits = 0;
    while (digits < field.size() && std::isdigit(static_cast<unsigned char>(field[digits]))) ++digits;
    size_t index = 0;
    // Reading at most nine digits keeps the index from overflowing; longer numbers are rejected
    // below. For "{1,5}" one digit is read and the comma ends it, giving the second argument
    // without padding.
    for (size_t d = 0; d < digits && d < 9; ++d) index = index * 10 + static_cast<size_t>(field[d] - '0');
    const bool valid = digits > 0 && digits < 10 && (digits == field.size() || field[digits] == ',' || field[digits] == ':');
    if (!valid || index >= args.size()) {
      out.append(format.substr(i, close - i + 1));
    } else {
      out += args[index].Text();  // a null argument formats as nothing
    }
    // Scanning resumes after the closing brace, so braces inside an argument's text are never
    // expanded.
    i = close;
  }
  return out;
}

}  // namespace QZ::Base
