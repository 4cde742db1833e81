#pragma once
// Generated input for the benchmarks: deterministic, so runs compare.

#include <cstddef>
#include <string>

namespace vellora {

// Ordinary markup of about TargetBytes, as pages of the time were written: headings, paragraphs
// of words with inline tags and attributes (quoted, unquoted and numeric), links, images,
// named and numeric entities, line breaks, lists, small tables and a few comments, in upper
// and lower case, with line ends every dozen words.
std::string GenerateMarkup(size_t TargetBytes);

// The same kind of markup in UTF-8, declared by a META tag: mostly ASCII, with one word in eight
// accented or a typographic dash, quote or ellipsis.
std::string GenerateUtf8Markup(size_t TargetBytes);

// A document of about TargetBytes made only of what is laid out today: headings, paragraphs
// of the same inline markup (font styles, FONT and BASEFONT, links and anchors, entities,
// line breaks), rules and centred paragraphs.
std::string GenerateTextDocument(size_t TargetBytes);

// A UTF-8 document of about TargetBytes with paragraphs in thirteen scripts (Latin, Greek,
// Cyrillic, Japanese, Chinese, Korean, Hindi, Thai, Arabic, Hebrew, mathematical symbols,
// emoji, letters with combining marks), with links, bold text and lists.
std::string GenerateMixedScripts(size_t TargetBytes);
// The text the middle paragraph (or list) of such a document begins with: its number and a
// space.
std::string MixedScriptsParagraphStart(const std::string& Html);

// A document of Count named anchors, each on a word of its own, fifty to a paragraph; the
// names are distinct and come in shuffled order, so that none goes at the end of a sorted list.
std::string GenerateAnchors(int Count);

// A bordered table of Rows rows of Columns cells, each a few words of plain text.
std::string GenerateTable(int Rows, int Columns);

// Tables nested Depth deep: every table has one cell, holding a line of text and the next
// table; the innermost cell holds the line alone.
std::string GenerateNestedTables(int Depth);

}  // namespace vellora
