// The back stack: close-ups push where the back button leads; the back button pops it.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BackStack {
 public:
  void push(std::string label) { stack_.push_back(std::move(label)); }
  std::optional<std::string> pop() {
    if (stack_.empty()) return std::nullopt;
    std::string top = std::move(stack_.back());
    stack_.pop_back();
    return top;
  }
  std::size_t size() const { return stack_.size(); }
  const std::vector<std::string>& items() const { return stack_; }

 private:
  std::vector<std::string> stack_;
};

}  // namespace engine
