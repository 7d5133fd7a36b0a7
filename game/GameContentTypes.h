// Registers every class content files may name: the component registry, the framework's and the game's
// scene behaviours and the game's data-asset kinds. Start-up and `tavrilo check-content` call it once
// before content is loaded; later calls change nothing.
#pragma once

namespace Tavrilo {

void RegisterGameContentTypes();

} // namespace Tavrilo
