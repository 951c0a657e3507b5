#pragma once
// XML documents over pugixml, kept thin: callers walk the tree with pugixml's own API
// (child(), children(), attribute(), as_string()).
//
// A failure of ParseXml is reported once: into `*error` when the caller passes a string (it is
// cleared on success), otherwise as one warning line. The attribute readers are quiet.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

// Parses `text` (UTF-8, or any encoding pugixml detects from a byte order mark) into a document
// that owns a copy of the text. Null on failure (malformed markup, no root element), with a
// sentence naming the line, the column and the reason.
std::unique_ptr<pugi::xml_document> ParseXml(std::string_view text, std::string* error = nullptr);

// The attribute `name` of `node` as a whole decimal integer ("12", "-3"), or nullopt when the
// attribute is absent, empty, has anything around the number ("12px", " 12", "1.5") or does not
// fit an int.
std::optional<int> XmlIntAttribute(const pugi::xml_node& node, const char* name);

// The attribute `name` of `node` as a finite decimal number ("0.5", "-2", "1e3"), or nullopt when
// absent, empty, not entirely a number, "nan"/"inf", or beyond float's range.
std::optional<float> XmlFloatAttribute(const pugi::xml_node& node, const char* name);

}  // namespace engine
