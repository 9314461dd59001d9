// A strict reader of the XML the runner writes: elements, attributes, text, comments, the
// XML declaration and character references. Anything else, or a tag left open, fails.
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One element with everything below it. The text holds the element's own characters joined
// together, so <a>x<b/>y</a> gives "xy" and the place of the child within the text is not kept.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  // Each element owns its children. The plain pointers that Find and All hand out are valid only
  // while the root returned by Parse is alive.
  std::vector<std::unique_ptr<XmlElement>> children;

  // A missing attribute and an empty one both give an empty string; look in attributes to tell
  // them apart.
  std::string Attribute(const std::string& key) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
  }
  // Every element below this one (depth first) with the name and, when given, the class.
  void Find(const std::string& element, const std::string& cls, std::vector<const XmlElement*>* found) const {
    for (const auto& child : children) {
      // The class attribute is compared as a whole: class="a b" is not found by asking for "a".
      if (child->name == element && (cls.empty() || child->Attribute("class") == cls)) found->push_back(child.get());
      child->Find(element, cls, found);
    }
  }
  std::vector<const XmlElement*> All(const std::string& element, const std::string& cls = "") const {
    std::vector<const XmlElement*> found;
    Find(element, cls, &found);
    return found;
  }
};

// A recursive descent reader with a single position, at_, which the methods move forward as they
// accept input. A method that cannot go on calls Fail, which throws, so no half-read tree reaches
// the caller.
class XmlReader {
 public:
  // Throws std::runtime_error naming the offset of the first fault.
  static std::unique_ptr<XmlElement> Parse(const std::string& text) {
    XmlReader reader(text);
    reader.SkipProlog();
    auto root = reader.Element();
    reader.SkipMisc();
    if (reader.at_ != text.size()) reader.Fail("text after the root element");
    return root;
  }

 private:
  explicit XmlReader(const std::string& text) : s_(text) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("XML at offset " + std::to_string(at_) + ": " + what);
  }
  // At the end of the text the comparison is with an empty string and gives false, so callers need
  // no length check of their own.
  bool Starts(const char* prefix) const { return s_.compare(at_, std::char_traits<char>::length(prefix), prefix) == 0; }
  void Expect(const char* token) {
    if (!Starts(token)) Fail(std::string("expected ") + token);
    at_ += std::char_traits<char>::length(token);
  }
  void SkipTo(const char* end) {
    size_t found = s_.find(end, at_);
    if (found == std::string::npos) Fail(std::string("no closing ") + end);
    at_ = found + std::char_traits<char>::length(end);
  }
  void SkipSpace() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
  }
  void SkipMisc() {
    for (;;) {
      SkipSpace();
      if (Starts("<!--")) SkipTo("-->");
      else return;
    }
  }
  void SkipProlog() {
    if (Starts("<?xml")) SkipTo("?>");
    SkipMisc();
  }
  std::string Name() {
    size_t start = at_;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have for bytes above 127.
    while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '-' || s_[at_] == '_' ||
                               s_[at_] == ':' || s_[at_] == '.'))
      ++at_;
    if (at_ == start) Fail("expected a name");
    return s_.substr(start, at_ - start);
  }
  // Text up to the stop character, with its references resolved; '<' may not appear.
  std::string Characters(char stop) {
    std::string out;
    // Reaching the end of the text also ends the loop, without an error. The callers notice:
    // Element then fails on the missing quote or on the tag that was not closed.
    while (at_ < s_.size() && s_[at_] != stop) {
      char c = s_[at_];
      if (c == '<') Fail("'<' inside a value");
      if (c != '&') {
        out += c;
        ++at_;
        continue;
      }
      size_t end = s_.find(';', at_);
      if (end == std::string::npos) Fail("an unfinished reference");
      std::string ref = s_.substr(at_ + 1, end - at_ - 1);
      static const std::map<std::string, std::string> named = {
          {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
      if (named.count(ref)) out += named.at(ref);
      else if (ref.size() > 1 && ref[0] == '#') out += "?";  // a character reference: present, not decoded
      else Fail("unknown reference &" + ref + ";");
      at_ = end + 1;
    }
    return out;
  }
  // Expects the position on '<' and leaves it just after the element. Children are read by
  // recursion, so the nesting of the document is the depth of the calls.
  std::unique_ptr<XmlElement> Element() {
    Expect("<");
    auto element = std::make_unique<XmlElement>();
    element->name = Name();
    for (;;) {
      SkipSpace();
      if (Starts("/>")) {
        at_ += 2;
        return element;
      }
      if (Starts(">")) {
        ++at_;
        break;
      }
      std::string key = Name();
      SkipSpace();
      Expect("=");
      SkipSpace();
      // At the end of the text a NUL stands in for the quote, so the next line reports the fault
      // instead of reading past the end.
      char quote = at_ < s_.size() ? s_[at_] : '\0';
      if (quote != '"' && quote != '\'') Fail("expected a quoted value");
      ++at_;
      std::string value = Characters(quote);
      Expect(quote == '"' ? "\"" : "'");
      if (!element->attributes.emplace(key, value).second) Fail("attribute " + key + " given twice");
    }
    for (;;) {
      // This has to come first: at the end of the text Characters returns an empty string without
      // moving, and the loop would not end.
      if (at_ >= s_.size()) Fail("<" + element->name + "> is never closed");
      // The order of the tests matters, since a closing tag, a comment and a child all begin with
      // '<'. The longer beginnings are tried before the plain one, or "</a>" would be read as a
      // child.
      if (Starts("</")) {
        at_ += 2;
        if (Name() != element->name) Fail("a closing tag that does not match <" + element->name + ">");
        SkipSpace();
        Expect(">");
        return element;
      }
      if (Starts("<!--")) SkipTo("-->");
      else if (Starts("<")) element->children.push_back(Element());
      else element->text += Characters('<');
    }
  }

  // A reference, not a copy, so the text must outlive the reader. Parse keeps its reader local,
  // and the elements it returns hold their own strings.
  const std::string& s_;
  size_t at_ = 0;
};
