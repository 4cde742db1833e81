#pragma once
// Generated input for the benchmarks: deterministic, so runs compare.

#include <cstddef>
#include <string>

namespace vellora {

// Ordinary markup of about TargetBytes: paragraphs of words with inline tags and attributes,
// links, images, entities, headings and a few comments.
std::string GenerateMarkup(size_t TargetBytes);

}  // namespace vellora
