#pragma once
// The reader's vocabulary: the tag, attribute, entity and colour tables, and the colour-value
// parser shared by the builder and table cells. A lookup gives the first entry of a table, in
// its fixed order, that bears the name.

#include <optional>
#include <string_view>

#include "platform/Color.h"
#include "viewer/HTMLUn2/HtmlSymbol.h"

namespace vellora {

// Index of an upper-cased tag name in the tag table, or -1.
int LookupTag(std::string_view UpperName);
// Index of an upper-cased tag name in the table of later HTML's tags (StartKindOfTodayTag), or -1.
int LookupTodayTag(std::string_view UpperName);

// Attribute kind of an upper-cased attribute name; UnknownAttribute when it is not listed.
HtmlSymbol LookupAttribute(std::string_view UpperName);

// Character code of an entity name (case-sensitive), or -1.
int LookupEntity(std::string_view Name);

// Only these start tags clear and refill the reader's attribute list.
bool CollectsAttributes(HtmlSymbol Tag);

// The printable name of a token or attribute kind: "B", "/B", "Text", "HREF", ...
std::string_view SymbolName(HtmlSymbol Symbol);

// A colour name of the colour table, or "#RRGGBB" / "RRGGBB" in hexadecimal. Returns a plain
// (not palette-relative) colour, or nothing for an absent, empty or unreadable value.
std::optional<TColor> ParseColor(std::string_view Value);

}  // namespace vellora
