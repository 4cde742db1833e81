#pragma once
// Documents of the design's era and documents of today. A document is of today when its
// character set is declared (a byte-order mark or META) or detected as UTF-8, when its DOCTYPE
// names HTML 4, XHTML or plain "html", or when it carries a style sheet (a STYLE element, a
// LINK REL=stylesheet, a STYLE attribute). The decision is made once, before the reader reads,
// from the head bytes the character-set decision looks at; a document of today gets today's
// rules as well (numeric references beyond 255, hexadecimal references), an old one keeps the
// design's exactly.

#include <string_view>

#include "platform/Charset.h"

namespace vellora {

bool IsTodayDocument(const TCharsetChoice& Charset, std::string_view Head);

}  // namespace vellora
