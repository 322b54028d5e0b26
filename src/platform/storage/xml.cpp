/*
 * Wraps pugixml nodes as values that share ownership of their document. Parse makes the first one,
 * and Select derives the others by following a path one name at a time.
 */
#include "platform/storage/xml.h"

#include <pugixml.hpp>

struct Xml::Element {
  std::shared_ptr<const pugi::xml_document> document;
  pugi::xml_node node;
};

Xml::Xml(Element element) : element_(std::make_shared<Element>(std::move(element))) {}

std::optional<Xml> Xml::Parse(std::string_view text) {
  const auto document = std::make_shared<pugi::xml_document>();
  if (!document->load_buffer(text.data(), text.size())) return std::nullopt;
  return Xml({document, document->root()});
}

std::vector<Xml> Xml::Select(std::string_view path) const {
  if (path.empty()) return {*this};
  if (path.starts_with('/')) {
    return Xml({element_->document, element_->node.root()}).Select(path.substr(1));
  }
  const std::string name(path.substr(0, path.find('/')));
  // The last name has no slash after it, so the cut is capped at the path's length: for
  // "translation" 11, not 12. The empty rest then makes the next call return the child itself.
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  std::vector<Xml> found;
  for (const pugi::xml_node child : element_->node.children(name.c_str())) {
    for (Xml& match : Xml({element_->document, child}).Select(path)) found.push_back(match);
  }
  return found;
}

std::optional<Xml> Xml::First(std::string_view path) const {
  const std::vector<Xml> found = Select(path);
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::string Xml::Attribute(const std::string& name) const {
  return element_->node.attribute(name.c_str()).value();
}

std::string Xml::Text() const {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string text;
  for (const pugi::xml_node child : element_->node.children()) text += child.value();
  // For nothing but blanks the search gives npos, and npos + 1 is 0, so the whole text goes.
  text.erase(text.find_last_not_of(kBlanks) + 1);
  return text.erase(0, text.find_first_not_of(kBlanks));
}
