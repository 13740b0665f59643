#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/core/object.h"
#include "platform/core/picture.h"
#include "platform/storage/xml.h"

namespace framework {

/// One item of a screen descriptor. Each reads its element as it is constructed.
class DataItemBase : public Object {
public:
    explicit DataItemBase(const XmlNode& element);

    /// Releases what a built screen attached to the item.
    virtual void clear() {}

    std::string id;
    bool load = true;
    bool hidden = false;
    int index = 0;       ///< its place in its section
    std::string screen;  ///< the id of the descriptor that holds it
    std::string type;    ///< the keyword of a display item

protected:
    /// `path` lies below the asset folder. Nothing, and a line in the log, when the file cannot be read.
    std::optional<XmlNode> loadXMLFile(const std::string& path) const;
};

// Each of these changes `value` only when the element has the attribute.

void readText(const XmlNode& element, std::string_view name, std::string& value);
/// True only for exactly "true".
void readFlag(const XmlNode& element, std::string_view name, bool& value);
void readLeadingNumber(const XmlNode& element, std::string_view name, double& value);
void readWholeNumber(const XmlNode& element, std::string_view name, double& value);
void readColor(const XmlNode& element, std::string_view name, Color& value);

}  // namespace framework
