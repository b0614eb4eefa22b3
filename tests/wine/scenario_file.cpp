/*
 * Turns scenario text into a flat list of steps, driven by one table that pairs a line's leading
 * words with a verb and the kind of argument it takes. readScenario starts readFile, which hands
 * each line that is not blank or a comment to parse and calls itself for an include, so the
 * included steps land in the same vector at that point. Only then are repeats paired with their
 * ends, over the whole list. Errors are printed where they are found and travel up as false; the
 * vector may by then hold the steps read before the error.
 */
#include "scenario_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace {

// Decides how parse checks the rest of a line and which field of the step it fills: text and
// escaped fill the text, none fills neither, the others the number.
enum class Argument { none, count, positive, int32, yesNo, text, escaped };

struct Form {
  const char* words;  // the leading words of the line
  Verb verb;
  Argument argument;  // what follows the words
  const char* help;   // for the manual (--steps) and "unknown step"
};

// Every step there is: the one table that the parser, "unknown step" and the manual read.
constexpr Form forms[] = {
    {"load", Verb::load, Argument::none, "LoadLibrary of the plug-in"},
    {"unload", Verb::unload, Argument::none, "FreeLibrary of the plug-in"},
    {"start", Verb::start, Argument::none, "the host (re)starts the registered script"},
    {"frames", Verb::frames, Argument::count, "play N frames of 1000 ms"},
    {"ms", Verb::ms, Argument::count, "play N ms, rounded up to whole frames"},
    {"day", Verb::day, Argument::int32, "the game's day is now N"},
    {"cash", Verb::cash, Argument::int32, "the player's cash is now N cents"},
    {"earn", Verb::earn, Argument::int32, "the player earns N cents"},
    {"thread", Verb::thread, Argument::none, "create and join a thread (attach and detach)"},
    {"settings", Verb::settings, Argument::escaped,
     "write maintenance_config.ini; \\r \\n \\t \\xHH \\\\ are escapes"},
    {"settings-folder", Verb::settingsFolder, Argument::none, "a folder where the file should be"},
    {"no-settings", Verb::noSettings, Argument::none, "no settings file at all"},
    {"hold shared", Verb::holdShared, Argument::none, "another program keeps the file open"},
    {"hold exclusive", Verb::holdExclusive, Argument::none, "... and lets nobody else open it"},
    {"release", Verb::release, Argument::none, "... and closes it"},
    {">", Verb::call, Argument::text, "the next host call must be exactly TEXT"},
    {"expect cash", Verb::expectCash, Argument::int32, "the player's cash is N cents"},
    {"expect notice", Verb::expectNotice, Argument::text,
     "the last notice text set is TEXT (also once cleared)"},
    {"expect shown", Verb::expectShown, Argument::yesNo, "whether a notice is up"},
    {"heap mark", Verb::heapMark, Argument::none, "note the bytes in use on the heaps"},
    {"expect heap unchanged", Verb::expectHeapUnchanged, Argument::none,
     "... and that they are the same now"},
    {"repeat", Verb::repeat, Argument::positive, "the steps up to its end, N times"},
    {"end", Verb::end, Argument::none, "ends a repeat"},
    {"include", Verb::include, Argument::text, "the lines of file TEXT, relative to this file"},
    {"say", Verb::say, Argument::text, "print TEXT"},
};

// The leading space is part of the result, so that it can be appended straight to the words of a
// form.
const char* placeholder(Argument argument) {
  switch (argument) {
    case Argument::none:
      return "";
    case Argument::yesNo:
      return " yes|no";
    case Argument::text:
    case Argument::escaped:
      return " TEXT";
    // count, positive and int32 differ only in range, so they look alike in the manual.
    default:
      return " N";
  }
}

// The steps there are, in one line, for "unknown step".
std::string stepList() {
  std::string list;
  for (const Form& form : forms)
    list += (list.empty() ? "" : ", ") + std::string(form.words) + placeholder(form.argument);
  return list;
}

// Takes the text only if all of it is a number within least and most, both included. from_chars
// skips no blanks and takes no plus sign, so " 5", "+5" and "5x" give nothing, as does a number
// too large for long long.
std::optional<long long> wholeNumber(const std::string& text, long long least, long long most) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < least || value > most)
    return std::nullopt;
  return value;
}

// -1 marks a character that is no hex digit, which lets unescape test both digits before it uses
// them.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Copies bytes until a backslash, then lets the next character choose the replacement. The error
// is written only when nothing is returned.
std::optional<std::string> unescape(const std::string& text, std::string& error) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; '\0' stands for the end of the text and
    // selects the last of the messages below.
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
      // \x41 gives 4 * 16 + 1 = 65, the letter A.
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      // Skips the two digits; the loop's own increment then moves past the last of them.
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

namespace {

// One line into a step, or the reason it is not one. The form whose words the line starts with
// wins; the longest, where two do ("expect heap unchanged" before a shorter one).
std::string parse(const std::string& line, Step& step) {
  const Form* found = nullptr;
  std::size_t length = 0;
  for (const Form& form : forms) {
    const std::size_t size = std::char_traits<char>::length(form.words);
    // The words must end at the line's end or at a space, so "framess 3" is not taken for
    // "frames".
    if (line.compare(0, size, form.words) == 0 && (line.size() == size || line[size] == ' ') &&
        size > length) {
      found = &form;
      length = size;
    }
  }
  if (!found) return "unknown step \"" + visible(line) + "\"; the steps are: " + stepList();

  const std::string words = found->words;
  // Drops exactly one space after the words. A second one stays in the rest, where it makes a
  // number invalid but is kept as part of a text.
  const std::string rest = line.size() > length ? line.substr(length + 1) : "";
  constexpr long long int32Min = std::numeric_limits<std::int32_t>::min();
  constexpr long long int32Max = std::numeric_limits<std::int32_t>::max();
  constexpr long long most = std::numeric_limits<long long>::max();
  step.verb = found->verb;
  std::optional<long long> value;
  std::string error;
  switch (found->argument) {
    case Argument::none:
      // Even a trailing space counts as something after the words: "load " has 5 characters
      // against a length of 4.
      return line.size() == length ? "" : words + " takes nothing after it";
    case Argument::count:
      value = wholeNumber(rest, 0, most);
      if (!value)
        return words + " needs a whole number of 0 or more, not \"" + visible(rest) + "\"";
      break;
    case Argument::positive:
      value = wholeNumber(rest, 1, most);
      if (!value) return words + " needs a count of 1 or more, not \"" + visible(rest) + "\"";
      break;
    case Argument::int32:
      value = wholeNumber(rest, int32Min, int32Max);
      if (!value) return words + " needs a 32-bit whole number, not \"" + visible(rest) + "\"";
      break;
    case Argument::yesNo:
      if (rest != "yes" && rest != "no")
        return words + " needs yes or no, not \"" + visible(rest) + "\"";
      // Stored as 1 for yes and 0 for no, so that it shares the number field.
      value = rest == "yes";
      break;
    case Argument::text:
      step.text = rest;
      return "";
    case Argument::escaped:
      // An empty rest still yields a string, if an empty one, so "settings" alone is a valid step
      // with no bytes.
      if (const auto bytes = unescape(rest, error)) {
        step.text = *bytes;
        return "";
      }
      return error;
  }
  // Reached only by the kinds that set a value; the text kinds and none have returned above.
  step.number = *value;
  return "";
}

// The files being read, outermost first: an include of one of them would never end.
std::vector<std::string> including;

// Adds to the steps already there and recurses for includes, so the order in the vector is the
// order of play.
bool readFile(const std::string& path, std::vector<Step>& steps) {
  std::ifstream file(path);
  if (!file) {
    std::printf("cannot read %s\n", path.c_str());
    return false;
  }
  // Keeps the last slash: "a/b.txt" splits into "a/" and "b.txt". Without a slash, npos + 1 wraps
  // to 0 and the folder is empty.
  const std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
  const std::string name = path.substr(folder.size());
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    // Editors on Windows may save with a byte-order mark and CR LF line ends.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Leading blanks are passed over only to spot empty lines and comments. The line goes to parse
    // unchanged, so a step must begin in the first column.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = name + ":" + std::to_string(number);
    // The verb is only a filler until parse sets the real one.
    Step step{where, line, Verb::end, 0, ""};
    // An empty string from parse means success.
    if (const std::string error = parse(line, step); !error.empty()) {
      std::printf("%s: %s\n", where.c_str(), error.c_str());
      return false;
    }
    if (step.verb == Verb::include) {
      const std::string included = folder + step.text;
      for (const std::string& open : including) {
        if (open != included) continue;
        std::printf("%s: %s is already being read: an include cycle\n", where.c_str(),
                    step.text.c_str());
        return false;
      }
      // Tried here first so that the message names the line with the include.
      if (!std::ifstream(included)) {
        std::printf("%s: the file it includes cannot be read\n", where.c_str());
        return false;
      }
      including.push_back(included);
      const std::size_t before = steps.size();
      const bool read = readFile(included, steps);
      // Popped on success and failure alike, so a file may be included again once its earlier
      // reading is over; only nested readings count as a cycle.
      including.pop_back();
      if (!read) return false;  // what was wrong in it is printed
      // A part that lost its lines would otherwise play nothing in its place, unseen.
      if (steps.size() == before) {
        std::printf("%s: %s holds no steps to play\n", where.c_str(), step.text.c_str());
        return false;
      }
      // The include step itself is not stored, as its lines have taken its place.
      continue;
    }
    steps.push_back(step);
  }
  return true;
}

}  // namespace

// At least two spaces after each usage, and never two inside one, so that a script can tell a
// usage from its help (malformed.sh does).
void printSteps() {
  for (const Form& form : forms) {
    const std::string usage = std::string(form.words) + placeholder(form.argument);
    // The longest usage, "expect heap unchanged", has 21 characters and fits the width of 23. The
    // two literal spaces keep the gap even for one that outgrows it.
    std::printf("  %-23s  %s\n", usage.c_str(), form.help);
  }
}

std::string visible(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that a byte such as 0xEF compares as 239 and not as a negative number.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      // Only the very last space is escaped: "a" and two spaces come out as "a", one space and
      // \x20.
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
  // Begins with the outermost file, so that one which includes itself is caught too.
  including = {path};
  // The caller's vector need not be empty, so only growth shows that steps were read.
  const std::size_t before = steps.size();
  if (!readFile(path, steps)) return false;
  // A file that lost its lines would otherwise pass, having checked nothing.
  if (steps.size() == before) {
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    return std::printf("%s: no steps to play\n", name.c_str()), false;
  }
  // Every repeat has its end, and every end its repeat.
  std::vector<const Step*> open;
  // Works as a stack: an end closes the latest repeat still open, which allows nesting. The
  // pointers stay valid because the vector does not change during the loop. As includes are
  // already in place, a repeat and its end may come from different files.
  for (const Step& step : steps) {
    if (step.verb == Verb::repeat) open.push_back(&step);
    if (step.verb != Verb::end) continue;
    if (open.empty()) return std::printf("%s: end without repeat\n", step.where.c_str()), false;
    open.pop_back();
  }
  // Names the innermost repeat left open.
  if (!open.empty())
    return std::printf("%s: repeat without end\n", open.back()->where.c_str()), false;
  return true;
}
