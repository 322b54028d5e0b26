#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An element of an XML document, or the document itself. It is cheap to copy and keeps its
/// document alive. Entities that a document declares are never expanded.
class Xml {
 public:
  /// Nothing when the text is malformed.
  static std::optional<Xml> Parse(std::string_view text);

  /// The elements at a path of names, in document order: "title/translation" starts here,
  /// "/moreapps/app" at the document.
  std::vector<Xml> Select(std::string_view path) const;
  std::optional<Xml> First(std::string_view path) const;

  /// Empty when the element has no such attribute.
  std::string Attribute(const std::string& name) const;

  /// The text directly inside the element, without the blanks around it.
  std::string Text() const;

 private:
  struct Element;

  explicit Xml(Element element);

  std::shared_ptr<const Element> element_;
};
