/*
 * Streams the document through the nlohmann SAX parser and keeps the source text of each number
 * the parser reports as a float, under its path of keys and indices. A stack of open containers
 * supplies that path: key() names the coming member, and each finished value moves an enclosing
 * array on to its next index.
 */
#include "number_spellings.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace hostsim {

namespace {

class SpellingSax : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::map<std::string, std::string> spellings;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t& text) override {
    // Stored before Value(), which moves the index on: in {"a": [1, 2.50]} the text "2.50" goes
    // under "/a/1".
    spellings[Here()] = text;
    return Value();
  }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    frames_.push_back({false, 0, {}});
    return true;
  }
  bool key(string_t& name) override {
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    frames_.push_back({true, 0, {}});
    return true;
  }
  bool end_array() override { return End(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    spellings.clear();
    return false;
  }

 private:
  struct Frame {
    bool array;
    size_t next;
    std::string key;
  };

  std::string Here() const {
    std::string path;
    for (const Frame& f : frames_) path += "/" + (f.array ? std::to_string(f.next) : f.key);
    return path;
  }
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().next;
    return true;
  }
  // A closed container is itself a value of the one around it, so it is popped first and then
  // counted there.
  bool End() {
    frames_.pop_back();
    return Value();
  }

  std::vector<Frame> frames_;
};

}  // namespace

std::map<std::string, std::string> FloatSpellings(const std::string& text) {
  SpellingSax sax;
  if (!nlohmann::json::sax_parse(text, &sax)) return {};
  return sax.spellings;
}

}  // namespace hostsim
