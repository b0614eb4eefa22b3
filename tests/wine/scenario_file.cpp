#include "scenario_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>

namespace {

struct Form {
  const char* word;
  Verb verb;
  enum { none, count, positive, int32, text, escaped } argument;
};

// Every step there is, with what follows its first word.
constexpr Form forms[] = {
    {"load", Verb::load, Form::none},
    {"unload", Verb::unload, Form::none},
    {"start", Verb::start, Form::none},
    {"frames", Verb::frames, Form::count},
    {"ms", Verb::ms, Form::count},
    {"day", Verb::day, Form::int32},
    {"cash", Verb::cash, Form::int32},
    {"earn", Verb::earn, Form::int32},
    {"thread", Verb::thread, Form::none},
    {"settings", Verb::settings, Form::escaped},
    {"no-settings", Verb::noSettings, Form::none},
    {"settings-folder", Verb::settingsFolder, Form::none},
    {"release", Verb::release, Form::none},
    {">", Verb::call, Form::text},
    {"repeat", Verb::repeat, Form::positive},
    {"end", Verb::end, Form::none},
    {"say", Verb::say, Form::text},
};

std::optional<long long> wholeNumber(const std::string& text, long long least, long long most) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < least || value > most)
    return std::nullopt;
  return value;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// \r \n \t \\ and \xHH; anything else after a backslash is an error.
std::optional<std::string> unescape(const std::string& text, std::string& error) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    const char c = ++i < text.size() ? text[i] : '\0';
    if (c == 'n') {
      out += '\n';
    } else if (c == 'r') {
      out += '\r';
    } else if (c == 't') {
      out += '\t';
    } else if (c == '\\') {
      out += '\\';
    } else if (c == 'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
               hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      error = c == 'x' ? "\\x needs two hex digits"
              : c      ? std::string("unknown escape \\") + c
                       : "a lone \\ at the end of the line";
      return std::nullopt;
    }
  }
  return out;
}

// The first words of every step there is, for "unknown step".
const char stepList[] =
    "load, unload, start, frames N, ms N, day N, cash N, earn N, thread, settings TEXT, "
    "no-settings, settings-folder, hold shared|exclusive, release, > CALL, expect cash N, "
    "expect notice TEXT, expect shown yes|no, heap mark, expect heap unchanged, repeat N, end, "
    "include FILE, say TEXT";

// One line into a step, or the reason it is not one.
std::string parse(const std::string& line, Step& step) {
  const std::size_t space = line.find(' ');
  const std::string word = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  constexpr long long int32Min = std::numeric_limits<std::int32_t>::min();
  constexpr long long int32Max = std::numeric_limits<std::int32_t>::max();
  constexpr long long most = std::numeric_limits<long long>::max();

  if (word == "expect") {
    const std::size_t gap = rest.find(' ');
    const std::string what = rest.substr(0, gap);
    const std::string value = gap == std::string::npos ? "" : rest.substr(gap + 1);
    if (what == "cash") {
      step.verb = Verb::expectCash;
      const auto cents = wholeNumber(value, int32Min, int32Max);
      if (!cents) return "expect cash needs a 32-bit whole number, not \"" + visible(value) + "\"";
      step.number = *cents;
    } else if (what == "notice") {
      step.verb = Verb::expectNotice;
      step.text = value;
    } else if (what == "shown" && (value == "yes" || value == "no")) {
      step.verb = Verb::expectShown;
      step.number = value == "yes";
    } else if (rest == "heap unchanged") {
      step.verb = Verb::expectHeapUnchanged;
    } else {
      return "unknown expectation \"" + visible(rest) +
             "\" (cash N, notice TEXT, shown yes|no, heap unchanged)";
    }
    return "";
  }
  if (line == "heap mark") return step.verb = Verb::heapMark, "";
  if (line == "hold shared") return step.verb = Verb::holdShared, "";
  if (line == "hold exclusive") return step.verb = Verb::holdExclusive, "";

  for (const Form& form : forms) {
    if (word != form.word) continue;
    step.verb = form.verb;
    std::optional<long long> value;
    std::string error;
    switch (form.argument) {
      case Form::none:
        return rest.empty() && space == std::string::npos ? "" : word + " takes nothing after it";
      case Form::count:
        value = wholeNumber(rest, 0, most);
        if (!value) return word + " needs a whole number of 0 or more, not \"" + visible(rest) + "\"";
        break;
      case Form::positive:
        value = wholeNumber(rest, 1, most);
        if (!value) return word + " needs a count of 1 or more, not \"" + visible(rest) + "\"";
        break;
      case Form::int32:
        value = wholeNumber(rest, int32Min, int32Max);
        if (!value) return word + " needs a 32-bit whole number, not \"" + visible(rest) + "\"";
        break;
      case Form::text:
        step.text = rest;
        return "";
      case Form::escaped:
        if (const auto bytes = unescape(rest, error)) {
          step.text = *bytes;
          return "";
        }
        return error;
    }
    step.number = *value;
    return "";
  }
  return "unknown step \"" + visible(line) + "\"; the steps are: " + stepList;
}

// The files being read, outermost first: an include of one of them would never end.
std::vector<std::string> including;

bool readFile(const std::string& path, std::vector<Step>& steps) {
  std::ifstream file(path);
  if (!file) {
    std::printf("cannot read %s\n", path.c_str());
    return false;
  }
  const std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
  const std::string name = path.substr(folder.size());
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    // Editors on Windows may save with a byte-order mark and CR LF line ends.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = name + ":" + std::to_string(number);
    if (line.rfind("include ", 0) == 0) {
      const std::string included = folder + line.substr(8);
      for (const std::string& open : including) {
        if (open != included) continue;
        std::printf("%s: %s is already being read: an include cycle\n", where.c_str(),
                    line.substr(8).c_str());
        return false;
      }
      if (!std::ifstream(included)) {
        std::printf("%s: the file it includes cannot be read\n", where.c_str());
        return false;
      }
      including.push_back(included);
      const bool read = readFile(included, steps);
      including.pop_back();
      if (!read) return false;  // what was wrong in it is printed
      continue;
    }
    Step step{where, line, Verb::end, 0, ""};
    if (const std::string error = parse(line, step); !error.empty()) {
      std::printf("%s: %s\n", where.c_str(), error.c_str());
      return false;
    }
    steps.push_back(step);
  }
  return true;
}

}  // namespace

std::string visible(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c >= 0x7F || (c == ' ' && i + 1 == text.size())) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool readScenario(const std::string& path, std::vector<Step>& steps) {
  including = {path};
  if (!readFile(path, steps)) return false;
  // Every repeat has its end, and every end its repeat.
  std::vector<const Step*> open;
  for (const Step& step : steps) {
    if (step.verb == Verb::repeat) open.push_back(&step);
    if (step.verb != Verb::end) continue;
    if (open.empty()) return std::printf("%s: end without repeat\n", step.where.c_str()), false;
    open.pop_back();
  }
  if (!open.empty())
    return std::printf("%s: repeat without end\n", open.back()->where.c_str()), false;
  return true;
}
