/*
 * Reads a descriptor file in one blocking call and hands the parsed document to `readData`, which
 * derived classes can override.
 */
#include "framework/app/xml_handler.h"

#include "framework/app/assets.h"
#include "platform/core/log.h"

namespace framework {

bool XMLHandler::synchronousLoadXML(const std::string& path) {
    _path = path;
    const Path file = Assets::getFile(path);
    const std::string text = readText(file);
    _loaded = true;
    readData(XmlNode::parse(text, file.string()));
    // Sent after `readData` has returned, so listeners find its results in place.
    dispatch(EVT_XML_LOADED);
    return true;
}

void XMLHandler::readData(const XmlNode& document) { log::info("{}", document.toString()); }

}  // namespace framework
