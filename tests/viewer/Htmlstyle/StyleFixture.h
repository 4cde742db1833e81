#pragma once
// Styles of small documents: a sheet and markup in, each element's computed style out, one
// line per element in document order ("tag#id: description", see DescribeStyle). The markup
// is a minimal tag language (start tags with attributes, quoted or not, end tags, text
// skipped); IMG, BR, HR, INPUT and META close at once, as the builder does. An A with HREF is
// a link.

#include <string>

#include "viewer/Htmlstyle/StyleSet.h"

namespace vellora {

std::string StyleDump(const std::string& Sheet, const std::string& Markup,
                      const TMediaContext& Context = {});

// The style line of the first element whose tag (or "tag#id") is Label.
std::string StyleOf(const std::string& Sheet, const std::string& Markup, const std::string& Label,
                    const TMediaContext& Context = {});

// Styles the markup with a prepared set.
std::string StyleDump(const TStyleSet& Styles, const std::string& Markup);

}  // namespace vellora
