#pragma once
// The face printed text reads back through: a TrueType font whose glyphs are all empty and
// equally wide, one for each private-use character (glyph 1 for U+E000, and so on). A print
// job gives each piece of text it draws invisibly one of these characters, and the PDF
// writer's character map for the glyphs drawn turns into one for the pieces (PdfTextMaps).
// Only private-use characters: a registered face that had glyphs for real text could be
// chosen to show it when another face lacks a character.

#include <string>

namespace vellora {

// The face's PostScript name, which a PDF writer names the font by.
inline constexpr const char* TextLayerFaceName = "VelloraTextLayer";

// The characters the face maps, U+E000..U+F8FF.
inline constexpr char16_t TextLayerFirstCode = 0xE000;
inline constexpr int TextLayerCodes = 0x1900;

// The whole font file.
std::string TextLayerFaceData();

}  // namespace vellora
