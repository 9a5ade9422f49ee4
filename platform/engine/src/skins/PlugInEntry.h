#pragma once
// Where a skin's "plugins" entry may lead (docs/skin-format.md): a skin is data from anywhere, and
// loading a library runs its code, so an entry only names a plug-in file that lies in the skin's
// folder or in the engine's own folder.
#include <string>
#include <vector>

namespace orvengine {

// The real path of the plug-in file that entry names: a relative path with the extension
// ".octrl" that stays inside one of the folders (tried in order), also once its links are
// resolved, and leads to a file. Empty, with the reason in refusal, for any other entry; nothing
// of it is loaded then.
std::string ResolvePlugInEntry(const std::string& entry, const std::vector<std::string>& folders,
                               std::string& refusal);

}  // namespace orvengine
