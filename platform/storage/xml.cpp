/*
 * Converts between XML text and a tree of `XmlNode` values, with pugixml doing the parsing and
 * printing. `parse` has `XmlBridge` copy the library's document into nodes of our own, and
 * `toString` has it build a new document from them to print. Comments and texts keep their content
 * in `_name`, so a search for elements by name has to check the kind too. Views and pointers given
 * by the lookups refer into the node, and changing it can leave them dangling.
 */
#include "platform/storage/xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/error.h"

namespace platform {

struct XmlBridge {
    static constexpr int MAX_DEPTH = 64;

    static XmlNode read(const pugi::xml_node& source, std::string_view fileName, int depth) {
        if (source.type() == pugi::node_comment) return XmlNode(source.value(), XmlNode::Kind::Comment);
        // CDATA lands here too, so it becomes a plain text and is written back escaped.
        if (source.type() != pugi::node_element) return XmlNode(source.value(), XmlNode::Kind::Text);
        // The root has depth 0, so an element at depth 64 passes and one at 65 throws, which
        // bounds the recursion.
        if (depth > MAX_DEPTH) throw Error("{}: the XML is nested too deeply", fileName);

        XmlNode element(source.name());
        for (const auto& attribute : source.attributes())
            element._attributes.push_back({attribute.name(), attribute.value()});
        for (const auto& child : source) element._nodes.push_back(read(child, fileName, depth + 1));
        return element;
    }

    static void write(const XmlNode& node, pugi::xml_node parent) {
        if (!node.isElement()) {
            parent.append_child(node._kind == XmlNode::Kind::Text ? pugi::node_pcdata : pugi::node_comment)
                .set_value(node._name.c_str());
            return;
        }
        pugi::xml_node element = parent.append_child(node._name.c_str());
        for (const auto& [name, value] : node._attributes) element.append_attribute(name.c_str()) = value.c_str();
        for (const XmlNode& child : node._nodes) write(child, element);
    }
};

XmlNode XmlNode::parse(std::string_view text, std::string_view fileName) {
    // The library's default `parse_wconv_attribute` is left out, so tabs and line breaks in
    // attributes are not turned into spaces.
    constexpr unsigned OPTIONS =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_comments | pugi::parse_trim_pcdata;
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), OPTIONS, pugi::encoding_utf8); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw Error("{}:{}: malformed XML: {}", fileName, line, result.description());
    }
    return XmlBridge::read(document.document_element(), fileName, 0);
}

std::string XmlNode::text() const {
    std::string all;
    for (const XmlNode& node : _nodes) {
        if (node._kind == Kind::Text) all += node._name;
    }
    return all;
}

std::optional<std::string_view> XmlNode::find(std::string_view attribute) const {
    const auto found = std::ranges::find(_attributes, attribute, &Attribute::name);
    if (found == _attributes.end()) return std::nullopt;
    return found->value;
}

double XmlNode::number(std::string_view name, double otherwise) const {
    const auto text = find(name);
    if (!text) return otherwise;
    double value = 0;
    // The whole text has to be a number: "12" gives 12, while "12px", " 12" and an empty text give
    // NaN.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : NAN;
}

std::vector<const XmlNode*> XmlNode::elements(std::string_view name) const {
    std::vector<const XmlNode*> found;
    for (const XmlNode& node : _nodes) {
        if (node.isElement() && (name.empty() || node._name == name)) found.push_back(&node);
    }
    return found;
}

const XmlNode* XmlNode::element(std::string_view name) const {
    const auto found = elements(name);
    return found.empty() ? nullptr : found.front();
}

XmlNode& XmlNode::set(std::string name, std::string value) {
    // Every attribute of that name goes and the new one is added last, so setting one again moves
    // it to the end.
    std::erase_if(_attributes, [&](const Attribute& each) { return each.name == name; });
    _attributes.push_back({std::move(name), std::move(value)});
    return *this;
}

XmlNode& XmlNode::set(std::string name, double value) {
    // Adding 0.0 turns -0.0 into 0.0, which avoids writing "-0". Ten significant digits are kept:
    // 1234567.891234 becomes 1234567.891.
    return set(std::move(name), fmt::format("{:.10g}", value + 0.0));
}

std::string XmlNode::toString() const {
    pugi::xml_document document;
    XmlBridge::write(*this, document);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

}  // namespace platform
