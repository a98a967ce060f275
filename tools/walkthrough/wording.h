#pragma once
// Small pieces of the pages' English.
#include <string>
#include <vector>

namespace walkthrough {

inline std::string capitalised(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
  return s;
}

// 0 → "the first", … counting places in a row.
inline std::string ordinal(int i) {
  static const char* words[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"};
  return i >= 0 && i < 10 ? std::string("the ") + words[i] : "number " + std::to_string(i + 1);
}

inline std::string times(int n) { return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times"; }

// "a", "a and b", "a, b and c"
inline std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += i + 1 == parts.size() ? " and " : ", ";
    out += parts[i];
  }
  return out;
}

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace walkthrough
