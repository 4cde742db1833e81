#pragma once
// Link and image names as documents write them, turned into DOS file names.

#include <string>
#include <string_view>

namespace vellora {

// Shortens the first ".html" (in any case) to ".htm". A name with a "/" is taken as URL style:
// it is lower-cased as a whole, loses its first "file:///" (else "file://"), and has "|"
// turned into ":" and "/" into "\". A name without "/" keeps its case, backslashes and any
// prefix. The result is at most 255 characters.
//   file:///C|/Docs/Index.HTML -> c:\docs\index.htm     sub/page.html -> sub\page.htm
//   Page.Html -> Page.Htm                                a.html.html -> a.htm.html
std::string LinkToDosPath(std::string_view Name);

}  // namespace vellora
