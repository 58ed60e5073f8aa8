#include "art_document.h"

#include <vector>

#include "art.h"

namespace stage {

namespace {

using json = nlohmann::json;

// Builds the tree as the parser reports values. Each open object or array is the last value of
// its parent, so the pointers on `open_` stay valid while it grows.
class TreeBuilder : public json::json_sax_t {
 public:
  TreeBuilder(json& root, std::string& fault) : root_(root), fault_(fault) {}

  bool null() override { return put(nullptr) != nullptr; }
  bool boolean(bool v) override { return put(v) != nullptr; }
  bool number_integer(number_integer_t v) override { return put(v) != nullptr; }
  bool number_unsigned(number_unsigned_t v) override { return put(v) != nullptr; }
  bool number_float(number_float_t v, const string_t&) override { return put(v) != nullptr; }
  bool string(string_t& v) override { return put(std::move(v)) != nullptr; }
  bool binary(binary_t& v) override { return put(std::move(v)) != nullptr; }
  bool start_object(std::size_t) override { return open(json::value_t::object); }
  bool start_array(std::size_t) override { return open(json::value_t::array); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    auto [it, fresh] = open_.back()->get_ref<json::object_t&>().try_emplace(std::move(k));
    if (!fresh) {
      fault_ = "defines \"" + it->first + "\" twice in one object";
      return false;
    }
    slot_ = &it->second;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    fault_ = std::string("is not valid JSON: ") + e.what();
    return false;
  }

 private:
  json& root_;
  std::string& fault_;
  std::vector<json*> open_;  // the objects and arrays now open, innermost last
  json* slot_ = nullptr;     // the value of the object key just read
  std::size_t values_ = 0;

  // Places a value where the parser is: the root, the end of the open array, or the slot of
  // the open object's last key. Null once the document holds too many values.
  template <class V>
  json* put(V&& v) {
    if (++values_ > kMaxDocumentValues) {
      fault_ = "holds more than " + std::to_string(kMaxDocumentValues) + " values";
      return nullptr;
    }
    if (open_.empty()) {
      root_ = json(std::forward<V>(v));
      return &root_;
    }
    if (open_.back()->is_array()) {
      auto& a = open_.back()->get_ref<json::array_t&>();
      a.emplace_back(std::forward<V>(v));
      return &a.back();
    }
    *slot_ = json(std::forward<V>(v));
    return slot_;
  }
  bool open(json::value_t t) {
    json* v = put(t);
    if (v) open_.push_back(v);
    return v != nullptr;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
};

}  // namespace

bool readDocument(std::string_view text, json& doc, std::string& fault) {
  TreeBuilder builder(doc, fault);
  try {
    return json::sax_parse(text, &builder);
  } catch (const json::exception& e) {
    fault = std::string("is not valid JSON: ") + e.what();
    return false;
  }
}

}  // namespace stage
