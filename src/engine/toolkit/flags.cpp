/*
 * Stores Boolean flags under a family word and a number, so that a built name and its two parts
 * reach the same entry. The name overloads go through splitFlagName, which cuts off the trailing
 * digits and lets numberAfter turn them into a number.
 */
#include "engine/toolkit/flags.h"

#include <cctype>

namespace engine {

std::string FlagKey::name() const {
  return number < 0 ? family : family + std::to_string(number);
}

std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  // Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below cannot
  // overflow.
  if (digits.size() > 9) return std::nullopt;  // no room numbers anything that large
  int n = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<FlagKey> splitFlagName(std::string_view name) {
  std::size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  if (end == 0) return std::nullopt;
  // "th07" and "th7" both give family "th" and number 7, hence one flag.
  FlagKey k{std::string(name.substr(0, end)), -1};
  if (end < name.size()) {
    auto n = numberAfter(name, k.family);
    if (!n) return std::nullopt;
    k.number = *n;
  }
  return k;
}

bool Flags::get(std::string_view family, int n) const {
  auto it = table_.find(FlagKey{std::string(family), n});
  return it != table_.end() && it->second;
}

void Flags::set(std::string_view family, int n, bool v) {
  if (family.empty()) return;
  // False is stored too, so table() also lists cleared flags.
  table_[FlagKey{std::string(family), n}] = v;
}

bool Flags::get(std::string_view name) const {
  auto k = splitFlagName(name);
  return k && get(k->family, k->number);
}

void Flags::set(std::string_view name, bool v) {
  if (auto k = splitFlagName(name)) set(k->family, k->number, v);
}

}  // namespace engine
