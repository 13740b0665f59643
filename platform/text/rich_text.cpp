/*
 * Turns a little HTML into plain text and a list of spans in one pass from front to back. Each
 * step takes a tag, an entity or a byte off the front; tags open and close spans at the current
 * length of the text.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "platform/text/unicode.h"

namespace platform {
namespace {

struct Entity {
    std::string_view name;
    char character;
};
constexpr std::array<Entity, 5> ENTITIES{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};

std::string nameOfTag(std::string_view tag) {
    // The search starts at 1 to keep the slash of a closing tag: "br/" gives "br", but "/a" stays
    // "/a".
    std::string name(tag.substr(0, tag.find_first_of(" /", 1)));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

std::string quotedValue(std::string_view tag) {
    const size_t open = tag.find_first_of("'\"");
    if (open == std::string_view::npos) return {};
    // Without a closing quote, the value runs to the end of the tag.
    return std::string(tag.substr(open + 1, tag.find(tag[open], open + 1) - open - 1));
}

class Parser {
public:
    RichText parse(std::string_view html) {
        while (!html.empty()) html.remove_prefix(_read(html));
        // Spans still open at the end reach to the end of the text.
        _close(_link);
        _close(_underline);
        return std::move(_result);
    }

private:
    /// Takes one tag, entity or byte, and answers its length.
    size_t _read(std::string_view html) {
        // A "<" with no ">" after it is ordinary text.
        if (const size_t end = html[0] == '<' ? html.find('>') : html.npos; end != html.npos) {
            _onTag(html.substr(1, end - 1));
            return end + 1;
        }
        // What an entity yields is not read again, so "&amp;lt;" becomes the text "&lt;".
        const auto* entity =
            std::ranges::find_if(ENTITIES, [&](const Entity& each) { return html.starts_with(each.name); });
        _result.text += entity == ENTITIES.end() ? html[0] : entity->character;
        return entity == ENTITIES.end() ? 1 : entity->name.size();
    }

    void _onTag(std::string_view tag) {
        const std::string name = nameOfTag(tag);
        if (name == "br") _result.text += '\n';
        if (name == "a" && !quotedValue(tag).empty()) _link = TextSpan{_length(), 0, quotedValue(tag)};
        if (name == "u") _underline = TextSpan{_length()};
        if (name == "/a") _close(_link);
        if (name == "/u") _close(_underline);
    }

    void _close(std::optional<TextSpan>& open) {
        // A closing tag without an opening one does nothing.
        if (!open) return;
        open->end = _length();
        _result.spans.push_back(*std::exchange(open, std::nullopt));
    }

    // Spans count characters, not bytes: "é" is two bytes but adds 1.
    size_t _length() const { return decodeUtf8(_result.text).size(); }

    RichText _result;
    std::optional<TextSpan> _link;
    std::optional<TextSpan> _underline;
};

}  // namespace

RichText parseRichText(std::string_view html) { return Parser().parse(html); }

}  // namespace platform
