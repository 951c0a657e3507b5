/*
 * Parses XML through pugixml and reads numeric attributes strictly. ParseXml gives the caller sole
 * ownership of the document, or null after reporting where parsing failed. The attribute readers
 * take nodes, which are only handles into a document that must still be alive, and return none for
 * a missing attribute as well as for a malformed number.
 */
#include "engine/text/xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>

#include "failure.h"

namespace engine {

namespace {

// Line and column (both from 1, the column counted in bytes) of byte `offset` of `text`.
std::string Position(std::string_view text, ptrdiff_t offset) {
    size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), text.size());
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

template <typename T>
std::optional<T> ParseWhole(const char* text) {
    const char* end = text + std::strlen(text);
    T value{};
    auto [stop, status] = std::from_chars(text, end, value);
    // from_chars may stop early: "12px" yields 12 with stop at the p, so only a stop at the end
    // counts. It also refuses leading spaces and a plus sign.
    if (status != std::errc() || stop != end || text == end) return std::nullopt;
    return value;
}

}  // namespace

std::unique_ptr<pugi::xml_document> ParseXml(std::string_view text, std::string* error) {
    try {
        auto document = std::make_unique<pugi::xml_document>();
        // load_buffer parses a copy, so the document does not depend on the caller's text
        // afterwards.
        pugi::xml_parse_result result = document->load_buffer(
            text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
        if (!result) {
            text_internal::ReportFailure(error, std::string("XML parse error at ") +
                                                    Position(text, result.offset) + ": " +
                                                    result.description());
            return nullptr;
        }
        text_internal::ClearError(error);
        return document;
    } catch (const std::exception& e) {
        text_internal::ReportFailure(error, std::string("XML parse failed: ") + e.what());
        return nullptr;
    }
}

std::optional<int> XmlIntAttribute(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    return ParseWhole<int>(attribute.value());
}

std::optional<float> XmlFloatAttribute(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    std::optional<float> value = ParseWhole<float>(attribute.value());
    // from_chars accepts "inf" and "nan" as floats, so they are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace engine
