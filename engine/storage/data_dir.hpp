#pragma once
// Where saved data lives: `--data-dir DIR` if given, else $XDG_DATA_HOME/block-bastion, else
// $HOME/.local/share/block-bastion. The folder is not created here; writers create it on demand.
#include <filesystem>
#include <optional>

namespace engine {

// Reads the environment; `override` is the --data-dir value the app parsed, if any.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override);

// The same choice from explicit inputs (null for unset variables). Empty values and a relative
// XDG_DATA_HOME are ignored, as the XDG rules require. With nothing usable at all, falls back to
// ./block-bastion with a warning rather than refusing to save.
std::filesystem::path ChooseDataDir(const std::optional<std::filesystem::path>& override,
                                    const char* xdgDataHome, const char* home);

}  // namespace engine
