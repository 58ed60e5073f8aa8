// An art document read into a JSON tree in one pass that also refuses what the tree would hide:
// a key given twice in one object (a symbol or a label defined twice), and a document of more
// values than kMaxDocumentValues.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace stage {

// Parses `text`; on a fault returns false with `fault` saying what is wrong ("defines \"a\"
// twice in one object", "is not valid JSON: ..."). Linear in the document's size.
bool readDocument(std::string_view text, nlohmann::json& doc, std::string& fault);

}  // namespace stage
