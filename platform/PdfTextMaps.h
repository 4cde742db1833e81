#pragma once
// Mending the character maps of a PDF file a print job wrote (Type0 fonts, uncompressed
// ToUnicode streams, a classic cross-reference table), so that its text reads back as it was
// printed. The writer maps each glyph to the lowest character of the BMP its face maps to it,
// which loses two things:
// - the text of the text-layer face (TextLayerFace): its private-use characters stand for
//   the pieces of text given, so each becomes its piece;
// - an ideograph whose glyph a CJK face shares with a Kangxi radical or a CJK radical
//   supplement character: it reads back as the radical, so in every other font such a radical
//   becomes the ideograph it decomposes to (a radical itself is printed through the text
//   layer, so it keeps its own reading).
// The changed maps are appended as an incremental update, and nothing before it changes. A
// file not as expected is left as it was.

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

// Pieces[K] is the text of the text-layer face's character U+E000 + K. Whether the file was
// changed (false too when nothing needed mending).
bool MendPdfTextMaps(const std::string& FileName, const std::vector<std::u16string>& Pieces);

// What mending appends to a file of these bytes; empty when nothing is.
std::string PdfTextMapsUpdate(std::string_view File, const std::vector<std::u16string>& Pieces);

}  // namespace vellora
