#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An XML element, comment or text, with everything in it.
class XmlNode {
public:
    enum class Kind { Element, Comment, Text };
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element. Texts are trimmed and attributes kept as written. Throws an `Error` that names `fileName`.
    static XmlNode parse(std::string_view text, std::string_view fileName);

    explicit XmlNode(std::string name = "", Kind kind = Kind::Element) : _name(std::move(name)), _kind(kind) {}

    bool isElement() const { return _kind == Kind::Element; }
    /// Of a comment or a text, its content.
    const std::string& name() const { return _name; }
    /// The texts directly inside the element.
    std::string text() const;

    const std::vector<Attribute>& attributes() const { return _attributes; }
    std::optional<std::string_view> find(std::string_view attribute) const;
    std::string attribute(std::string_view name, std::string_view otherwise = "") const {
        return std::string(find(name).value_or(otherwise));
    }
    /// NaN when the attribute is there but is not a number.
    double number(std::string_view name, double otherwise = 0) const;

    /// With the comments and the texts.
    const std::vector<XmlNode>& nodes() const { return _nodes; }
    /// The child elements of that name, or all of them.
    std::vector<const XmlNode*> elements(std::string_view name = "") const;
    /// The first of them, or null.
    const XmlNode* element(std::string_view name) const;

    XmlNode& set(std::string name, std::string value);
    XmlNode& set(std::string name, double value);
    /// Gives the new child, which stays where it is until the next one is appended.
    XmlNode& append(std::string elementName) { return _nodes.emplace_back(std::move(elementName)); }

    /// One element to a line, indented by two spaces, without a declaration.
    std::string toString() const;

private:
    friend struct XmlBridge;

    std::string _name;
    Kind _kind;
    std::vector<Attribute> _attributes;
    std::vector<XmlNode> _nodes;
};

}  // namespace platform
