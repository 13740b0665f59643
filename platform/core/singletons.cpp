#include "platform/core/singletons.h"

#include "platform/core/error.h"

namespace platform {
namespace {

Singletons* current = nullptr;

}  // namespace

Singletons::Singletons() {
    if (current) throw Error("an application is already running");
    current = this;
}

Singletons::~Singletons() {
    while (!_entries.empty()) {
        // Off the list first: a destructor may look for other singletons, or even make one.
        const auto last = std::move(_entries.back().instance);
        _entries.pop_back();
    }
    current = nullptr;
}

void* Singletons::_find(const std::type_info& type) {
    if (!current) return nullptr;
    for (const Entry& entry : current->_entries) {
        if (entry.type == &type) return entry.instance.get();  // one program, so one type_info for each type
    }
    return nullptr;
}

void Singletons::_add(const std::type_info& type, std::shared_ptr<void> instance) {
    if (!current) throw Error("no application is running to own {}", type.name());
    if (_find(type)) throw Error("{} exists already", type.name());
    current->_entries.push_back({&type, std::move(instance)});
}

void Singletons::_missing(const std::type_info& type) {
    throw Error("nothing provides {}: the application installs it as it starts", type.name());
}

}  // namespace platform
