/*
 * Resolves a root-relative path against an ordered list of directories, testing for the file in
 * each but the last.
 */
#include "framework/app/file_lookup.h"

#include "framework/app/statics.h"

namespace framework {

Path lookUpFile(const std::string& rootPath) {
    if (Path stored = Directories::inst().storage / rootPath; isFile(stored)) return stored;
    return lookUpShippedFile(rootPath);
}

Path lookUpShippedFile(const std::string& rootPath) {
    if (const std::string& pack = Statics::inst().PATH_EXPANSION_PACK; !pack.empty()) {
        if (Path packed = Path(pack) / rootPath; isFile(packed)) return packed;
    }
    // Returned without a test, so a caller must still expect the file to be missing.
    return Directories::inst().application / rootPath;
}

bool isStoredFile(const Path& file) { return liesWithin(Directories::inst().storage, file); }

}  // namespace framework
