/*
 * Reads what the descriptor items have in common, and supplies the attribute readers that their
 * constructors use. As a reader leaves its value alone when the attribute is absent, the member
 * initialisers serve as the defaults, and of two readers on one field the later one found wins.
 */
#include "framework/screendata/data_item_base.h"

#include "framework/app/assets.h"
#include "framework/utils/numbers.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace framework {

DataItemBase::DataItemBase(const XmlNode& element) : id(element.attribute("id")) {
    readFlag(element, "hidden", hidden);
    readFlag(element, "load", load);
}

std::optional<XmlNode> DataItemBase::loadXMLFile(const std::string& path) const {
    try {
        return XmlNode::parse(asText(Assets::synchronousLoadFile(path)), path);
    } catch (const Error&) {
        log::error("DataItemBase {} error loading XML file {}", id, path);
        return std::nullopt;
    }
}

// The current value is passed as its own fallback.
void readText(const XmlNode& element, std::string_view name, std::string& value) {
    value = element.attribute(name, value);
}

// Any other text, "1" and "TRUE" included, sets the flag to false, so it also turns off one that
// starts as true, such as `load`.
void readFlag(const XmlNode& element, std::string_view name, bool& value) {
    if (const auto text = element.find(name)) value = *text == "true";
}

void readLeadingNumber(const XmlNode& element, std::string_view name, double& value) {
    if (const auto text = element.find(name)) value = leadingNumber(*text);
}

void readWholeNumber(const XmlNode& element, std::string_view name, double& value) {
    if (const auto text = element.find(name)) value = wholeTextNumber(*text);
}

void readColor(const XmlNode& element, std::string_view name, Color& value) {
    if (const auto text = element.find(name)) value = wrapTo32Bits(wholeTextNumber(*text));
}

}  // namespace framework
