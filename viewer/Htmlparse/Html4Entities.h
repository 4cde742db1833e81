#pragma once
// The entity names of HTML 4: all 252 of them, with the Unicode character each stands for. The
// reader's own table of 71 comes first; these give the names it lacks, in every document.

#include <string_view>

namespace vellora {

// The code point of an entity name (case-sensitive), or -1.
long LookupHtml4Entity(std::string_view Name);

}  // namespace vellora
