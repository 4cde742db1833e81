#pragma once
// The entity names of HTML 4, which documents of today use: all 252 of them, with the Unicode
// character each stands for. Old documents know only the reader's own entity table.

#include <string_view>

namespace vellora {

// The code point of an entity name (case-sensitive), or -1.
long LookupHtml4Entity(std::string_view Name);

}  // namespace vellora
