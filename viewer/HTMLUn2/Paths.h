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
// Name with each "%" and two hex digits replaced by the byte they stand for, as URLs write
// blanks and other signs ("read%20me.txt" is "read me.txt"); "%00" and any other "%" stay.
std::string DecodePercent(std::string_view Name);
// The host file a link's DOS name stands for (ResolveFileName): the name as written, else, when
// no file has that name, the name with its "%" escapes decoded. Empty when neither is found.
std::string FindLinkFile(std::string_view DosName);
// The host file that LinkFileName stands for, as FindLinkFile finds it, or its expanded form
// when nothing is found there.
std::string ExpandLinkName(std::string_view Link, const std::string& Base,
                           const std::string& CurrentFile);

}  // namespace vellora
