#include "strict_json.h"

#include <vector>

namespace hostsim {

namespace {

using nlohmann::json;

// The parser's own error id for a number that does not fit a double.
constexpr int kNumberOverflow = 406;

// Builds the document while it keeps the pointer of the value being read.
class StrictSax : public nlohmann::json_sax<json> {
 public:
  explicit StrictSax(StrictJson* document) : document_(document) {}

  const std::string& error() const { return error_; }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t& text) override {
    document_->floatSpellings[Here()] = text;
    return Put(value);
  }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Frame& frame = frames_.back();
    frame.key = name;
    frame.hasKey = true;
    if (frame.value->contains(name)) return Fail(Here(), "the key \"" + name + "\" is given twice");
    return true;
  }

  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
    if (e.id == kNumberOverflow) return Fail(Here(), "the number " + token + " is beyond the range of a double");
    std::string what = e.what();
    size_t tag_end = what.find("] ");  // drops the library's "[json.exception.parse_error.101] "
    return Fail(Here(), "not valid JSON: " + (tag_end == std::string::npos ? what : what.substr(tag_end + 2)));
  }

 private:
  struct Frame {
    json* value = nullptr;
    size_t next = 0;  // arrays: the index of the element being read
    std::string key;  // objects: the key of the member being read
    bool hasKey = false;
  };

  // The pointer of the value being read; between members, the object's own.
  std::string Here() const {
    std::string path;
    for (const Frame& f : frames_) {
      if (f.value->is_array()) path += "/" + std::to_string(f.next);
      else if (f.hasKey) path += "/" + PointerToken(f.key);
    }
    return path.empty() ? "/" : path;
  }

  json* Place(json value) {
    if (frames_.empty()) {
      document_->root = std::move(value);
      return &document_->root;
    }
    Frame& frame = frames_.back();
    if (frame.value->is_array()) {
      frame.value->push_back(std::move(value));
      return &frame.value->back();
    }
    return &((*frame.value)[frame.key] = std::move(value));
  }

  void Advance() {
    if (frames_.empty()) return;
    Frame& frame = frames_.back();
    if (frame.value->is_array()) ++frame.next;
    else frame.hasKey = false;
  }

  bool Put(json value) {
    Place(std::move(value));
    Advance();
    return true;
  }

  bool Open(json container) {
    Frame frame;
    frame.value = Place(std::move(container));
    frames_.push_back(std::move(frame));
    return true;
  }

  bool Close() {
    frames_.pop_back();
    Advance();
    return true;
  }

  bool Fail(const std::string& path, const std::string& what) {
    error_ = path + ": " + what;
    return false;
  }

  StrictJson* document_;
  std::vector<Frame> frames_;
  std::string error_;
};

// "line 3, column 2 (byte 41)" of the offset, counted from 1 as editors do.
std::string Where(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " + std::to_string(offset + 1) +
         ")";
}

}  // namespace

std::string PointerToken(const std::string& key) {
  std::string token;
  for (char c : key) {
    if (c == '~') token += "~0";
    else if (c == '/') token += "~1";
    else token += c;
  }
  return token;
}

bool ParseStrictJson(const std::string& text, StrictJson* document, std::string* error) {
  StrictJson parsed;
  StrictSax sax(&parsed);
  if (!json::sax_parse(text, &sax)) {
    *error = sax.error().empty() ? "/: not valid JSON" : sax.error();
    return false;
  }
  // The parser takes a NUL byte for the end of the text and the document as whole: what
  // follows it, and the NUL itself, are not JSON (one inside a string already fails above).
  size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    *error = "/: not valid JSON: a NUL byte after the document, at " + Where(text, nul) +
             "; only white space may follow it";
    return false;
  }
  *document = std::move(parsed);
  return true;
}

}  // namespace hostsim
