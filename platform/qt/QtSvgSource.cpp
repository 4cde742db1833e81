/*
 * Reads an SVG picture's text and decides whether it may be drawn. The bytes are unpacked if
 * gzipped, then walked once as XML with a stack of open elements: a closing element adds its count
 * and its uses to its parent, and is recorded under its id if it has one. The uses are multiplied
 * out only after the walk, so a <use> may name an element that comes later.
 */
#include "platform/qt/QtSvgSource.h"

#include <zlib.h>

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <functional>
#include <vector>

namespace vellora {
namespace {

// The gunzipped bytes, nothing beyond MaxSvgBytes or for a damaged stream.
std::optional<QByteArray> Gunzipped(const QByteArray& Packed) {
  z_stream Stream{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
  if (inflateInit2(&Stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
  Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Packed.data()));
  Stream.avail_in = static_cast<uInt>(Packed.size());
  QByteArray Text;
  int Result = Z_OK;
  char Chunk[16384];
  while (Result == Z_OK) {
    Stream.next_out = reinterpret_cast<Bytef*>(Chunk);
    Stream.avail_out = sizeof Chunk;
    Result = inflate(&Stream, Z_NO_FLUSH);
    // A truncated stream ends here too: with no input left, inflate reports Z_BUF_ERROR, and the
    // missing Z_STREAM_END refuses the text below.
    if (Result != Z_OK && Result != Z_STREAM_END) break;
    Text.append(Chunk, static_cast<qsizetype>(sizeof Chunk - Stream.avail_out));
    // Checked after every chunk, so a small file that unpacks to a huge one costs at most one
    // chunk beyond the limit. The error code only serves to end the loop and fail the test after
    // it.
    if (Text.size() > MaxSvgBytes) Result = Z_MEM_ERROR;
  }
  inflateEnd(&Stream);
  if (Result != Z_STREAM_END) return std::nullopt;
  return Text;
}

bool IsInside(QStringView Link) {
  const QStringView L = Link.trimmed();
  return L.startsWith(u'#') || L.startsWith(u"data:", Qt::CaseInsensitive);
}

// An element being read: how many elements it holds (itself included) and the names its
// <use> elements repeat.
struct TOpenElement {
  QString Id;
  qint64 Nodes = 1;
  std::vector<QString> Uses;
};

// A finished element with an id: its elements, itself included, and the names used within it, not
// yet multiplied out.
struct TNamed {
  qint64 Nodes = 0;
  std::vector<QString> Uses;
};

// Elements drawn for Nodes own elements and the uses of Uses, each named element counted with
// what it repeats in turn; MaxSvgNodes + 1 for more, or for a name that repeats itself.
qint64 ExpandedCount(qint64 Nodes, const std::vector<QString>& Uses,
                     const QHash<QString, TNamed>& Named) {
  // Remembering finished names keeps the work small: twenty groups that each use the one before
  // twice draw about a million elements, but are counted in twenty steps.
  QHash<QString, qint64> Counted;
  QHash<QString, bool> Open;
  std::function<qint64(const QString&)> CountOf = [&](const QString& Name) -> qint64 {
    if (auto It = Counted.constFind(Name); It != Counted.cend()) return *It;
    const auto Def = Named.constFind(Name);
    if (Def == Named.cend()) return 0;  // Qt draws nothing for an unknown name
    // The name is still being counted further up, so it leads back to itself; one more than the
    // limit makes every sum that takes it in too large.
    if (Open.value(Name)) return MaxSvgNodes + 1;
    Open[Name] = true;
    qint64 Total = Def->Nodes;
    for (const QString& Use : Def->Uses) {
      Total += CountOf(Use);
      if (Total > MaxSvgNodes) break;
    }
    Open[Name] = false;
    Counted[Name] = Total;
    return Total;
  };
  qint64 Total = Nodes;
  for (const QString& Use : Uses) {
    Total += CountOf(Use);
    if (Total > MaxSvgNodes) break;
  }
  return Total;
}

}  // namespace

std::optional<QByteArray> ReadSvgSource(QIODevice& File) {
  // One byte more than allowed is asked for, which tells a file of exactly the limit from a longer
  // one without reading the rest.
  const QByteArray Raw = File.read(MaxSvgBytes + 1);
  if (Raw.size() > MaxSvgBytes) return std::nullopt;
  std::optional<QByteArray> Text = Raw.startsWith("\x1f\x8b") ? Gunzipped(Raw) : Raw;
  if (!Text || !SvgIsSelfContained(*Text)) return std::nullopt;
  return Text;
}

bool SvgIsSelfContained(const QByteArray& Text) {
  QXmlStreamReader Xml(Text);
  // This entry stays at the bottom of the stack, so the root has a parent to add its count to.
  std::vector<TOpenElement> Open{TOpenElement{}};  // the document around the root
  QHash<QString, TNamed> Named;
  qint64 Elements = 0;
  int Uses = 0;
  while (!Xml.atEnd()) {
    switch (Xml.readNext()) {
      case QXmlStreamReader::DTD:
        for (const QXmlStreamEntityDeclaration& Entity : Xml.entityDeclarations())
          if (!Entity.systemId().isEmpty() || !Entity.publicId().isEmpty()) return false;
        break;
      case QXmlStreamReader::StartElement: {
        // The stack holds the document's entry as well, so the root is checked at size 1 and the
        // hundredth level at 100, which still passes.
        if (static_cast<int>(Open.size()) > MaxSvgDepth || ++Elements > MaxSvgNodes) return false;
        TOpenElement Element;
        for (const QXmlStreamAttribute& A : Xml.attributes()) {
          if (A.name() == u"id") Element.Id = A.value().toString();
          // The name comes without its prefix, so xlink:href is checked like a plain href.
          if (A.name() != u"href") continue;
          if (!IsInside(A.value())) return false;
          if (Xml.name() != u"use") continue;
          if (++Uses > MaxSvgUses) return false;
          Element.Uses.push_back(A.value().trimmed().mid(1).toString());
        }
        Open.push_back(std::move(Element));
        break;
      }
      case QXmlStreamReader::EndElement: {
        TOpenElement Element = std::move(Open.back());
        Open.pop_back();
        TOpenElement& Parent = Open.back();
        // With <svg><g id="a"><rect/><rect/></g><use href="#a"/><use href="#a"/></svg>, "a" is
        // recorded as 3 elements and the document ends with 6 of its own and two uses of "a": 6 +
        // 3 + 3 = 12 to draw.
        Parent.Nodes += Element.Nodes;
        // Copied before the uses are moved into the record below.
        Parent.Uses.insert(Parent.Uses.end(), Element.Uses.begin(), Element.Uses.end());
        if (!Element.Id.isEmpty())
          Named.insert(Element.Id, {Element.Nodes, std::move(Element.Uses)});
        break;
      }
      default:
        break;
    }
  }
  if (Xml.hasError() || Open.size() != 1) return false;
  // The document's own entry began at 1 without being an element, hence the subtraction.
  return ExpandedCount(Open.front().Nodes - 1, Open.front().Uses, Named) <= MaxSvgNodes;
}

}  // namespace vellora
