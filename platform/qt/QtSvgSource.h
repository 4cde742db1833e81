#pragma once
// The text of an SVG picture, as far as it can be drawn safely: read from the file (gunzipped
// when it is compressed, as .svgz files are) and checked before Qt's SVG reader sees it.
//
// A hostile picture stays bounded: more than MaxSvgBytes of text, elements nested deeper
// than MaxSvgDepth, more than MaxSvgUses <use> elements, or more than MaxSvgNodes elements to
// draw once every <use> is counted with what it repeats (a reference that leads back to
// itself counts as too many) refuse it. So does any reference outside the picture (a link that is
// not "#name" or data:, an external entity), so that drawing one never reads another file.

#include <QByteArray>
#include <optional>

class QIODevice;

namespace vellora {

constexpr qsizetype MaxSvgBytes = 8 * 1024 * 1024;
constexpr int MaxSvgDepth = 100;
constexpr qint64 MaxSvgNodes = 200000;
constexpr int MaxSvgUses = 10000;

// The picture's text, or nothing when it is refused or cannot be read.
std::optional<QByteArray> ReadSvgSource(QIODevice& File);

// Whether the text passes the checks above.
bool SvgIsSelfContained(const QByteArray& Text);

}  // namespace vellora
