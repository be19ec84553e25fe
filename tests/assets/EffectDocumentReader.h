/*
 * Parses an embedded XML document with pugixml into a plain record of its root name, its child
 * elements in order and their texts, which tests then look up or convert by name.
 */
#pragma once
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "assets/EmbeddedResource.h"

namespace tessaly::test {

// An effect document as written: its children's names in order and their texts.
struct EffectDocumentText {
    std::string root;
    size_t rootAttributes = 0;
    std::vector<std::string> names;
    std::map<std::string, std::string> texts;

    // Throws std::out_of_range for an absent field and std::invalid_argument when the text holds
    // no number.
    double number(const std::string& field) const { return std::stod(texts.at(field)); }
};

inline EffectDocumentText readEffectDocument(const DataResource& resource) {
    std::string text = resource.text();
    pugi::xml_document document;
    EffectDocumentText result;
    if (!document.load_buffer(text.data(), text.size())) return result;
    pugi::xml_node root = document.document_element();
    result.root = root.name();
    for (auto attribute = root.first_attribute(); attribute; attribute = attribute.next_attribute())
        ++result.rootAttributes;
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        result.names.push_back(child.name());
        // A repeated element is listed twice in names but keeps only its last text.
        result.texts[child.name()] = child.text().get();
    }
    return result;
}

}  // namespace tessaly::test
