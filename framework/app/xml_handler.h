#pragma once

#include "framework/prelude.h"
#include "platform/core/event.h"
#include "platform/storage/xml.h"

namespace framework {

/// The base of whatever reads one XML file.
class XMLHandler : public EventDispatcher {
public:
    static constexpr EventType<> EVT_XML_LOADED{"onXmlLoaded"};

    /// `path` lies below the asset folder. Throws an `Error` that names the file when it is missing or malformed.
    bool synchronousLoadXML(const std::string& path);
    bool loaded() const { return _loaded; }

protected:
    virtual void readData(const XmlNode& document);
    const std::string& _xmlPath() const { return _path; }

private:
    std::string _path;
    bool _loaded = false;
};

}  // namespace framework
