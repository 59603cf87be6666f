#pragma once
// Paths judged by their text alone, for files that live in no file system (the browser page's
// packaged files): no links to follow, so the text says where a path leads.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `path` written plainly: repeated and trailing slashes and "." parts dropped, each ".." taking
// back the part before it ("/a/./b//../c" is "/a/c"). Nothing when a ".." climbs above the
// start. An absolute path stays absolute ("/" at least); a relative one may come out empty.
std::optional<std::string> PlainPath(std::string_view path);

// Whether plain `path` is `folder` or lies inside it (both plain; "" is the current folder).
bool PlainPathInside(std::string_view folder, std::string_view path);

}  // namespace engine
