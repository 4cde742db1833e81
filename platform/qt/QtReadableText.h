#pragma once
// Shaped words printed so that their text reads back. A PDF reader finds a glyph's text only
// through its font's character map, which has none for a glyph standing for several
// characters (a conjunct, a ligature) or for a form chosen by position (a joined letter, a
// shifted mark), and reads glyphs in the order drawn, not the order of the characters. So
// such a word's glyphs are drawn as outlines, which hold no text, and its characters once
// more as invisible nominal glyphs across the word's width, in the order a reader turns into
// the logical one.

#include <QGlyphRun>
#include <QList>
#include <QPointF>

class QPainter;

namespace vellora {

// Draws Runs (a word's glyphs, baseline at 0) at At in the painter's pen colour, and the
// Count UTF-16 units of Word over Width pixels as invisible text, from the right when the word
// is shown right to left. A colour-bitmap glyph has no outline and is drawn as before.
void DrawReadableWord(QPainter& Painter, QPointF At, const QList<QGlyphRun>& Runs,
                      const char16_t* Word, int Count, double Width, bool RightToLeft);

}  // namespace vellora
