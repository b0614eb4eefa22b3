// Reads a scenario file into steps, checking every line before any is played: a malformed step,
// a bad number or an unknown escape stops the run with "FILE:LINE: what is wrong".
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class Verb {
  load,
  unload,
  start,
  frames,
  ms,
  day,
  cash,
  earn,
  thread,
  settings,
  noSettings,
  settingsFolder,
  holdShared,
  holdExclusive,
  release,
  call,
  expectCash,
  expectNotice,
  expectShown,
  heapMark,
  expectHeapUnchanged,
  repeat,
  end,
  include,
  say
};

struct Step {
  std::string where;  // FILE:LINE, for failures
  std::string line;   // as written, for the log
  Verb verb;
  long long number = 0;  // frames, ms, day, cash, earn, expect cash, repeat; 1 or 0 for shown
  std::string text;      // the call, the notice, the settings file's bytes, the words to say
};

// TEXT as a failure shows it: tabs, CRs, LFs and bytes outside printable ASCII escaped (\t, \r,
// \n, \xEF), and a trailing space as \x20, so that no difference is invisible.
std::string visible(const std::string& text);

// TEXT with its escapes \r \n \t \\ and \xHH replaced by the bytes they stand for, as a
// "settings" step and the table of settings cases (tests/settings-cases.txt) write a file; or
// nothing, with ERROR saying why, for any other backslash.
std::optional<std::string> unescape(const std::string& text, std::string& error);

// Prints every step there is, with what it does: the scenario language's manual.
void printSteps();

// Appends the steps of PATH, with each "include FILE" (relative to PATH) replaced by its steps.
// On the first error, prints it and returns false; a file or included part with no steps at all
// is one.
bool readScenario(const std::string& path, std::vector<Step>& steps);
