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

// The DOS file name a link's file part, or an image name, stands for in a document whose base
// is Base, shown from the file CurrentFile: the name (LinkToDosPath) as it is when it names a
// drive or starts at the root, or when Base is "DosPath" (the current directory's then); else
// appended to Base when there is one, else to CurrentFile's directory.
std::string LinkFileName(std::string_view Link, const std::string& Base,
                         const std::string& CurrentFile);
// The host file that LinkFileName stands for, as the host finds it (ResolveFileName), or its
// expanded form when nothing is found there.
std::string ExpandLinkName(std::string_view Link, const std::string& Base,
                           const std::string& CurrentFile);

}  // namespace vellora
