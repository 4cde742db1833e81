#include "app/Collection/HitLabel.h"

#include <QFontMetrics>
#include <utility>

namespace vellora {
namespace {

const QChar MarkOn(SnippetMarkOn);
const QChar MarkOff(SnippetMarkOff);
const QChar Ellipsis(0x2026);

// Escaped for rich text, the marked words in bold.
QString MarkedHtml(const QString& Text) {
  return Text.toHtmlEscaped().replace(MarkOn, "<b>").replace(MarkOff, "</b>");
}

}  // namespace

QString ElideMarked(const QString& Text, const QFontMetrics& Metrics, int Width) {
  QString Plain = Text;
  Plain.remove(MarkOn).remove(MarkOff);
  const QString Elided = Metrics.elidedText(Plain, Qt::ElideRight, Width);
  if (Elided == Plain) return Text;
  // The characters kept before the ellipsis, counted without the marks.
  qsizetype Keep = Elided.endsWith(Ellipsis) ? Elided.size() - 1 : Elided.size();
  QString Result;
  bool Open = false;
  for (const QChar C : Text) {
    if (C == MarkOn || C == MarkOff) {
      Open = C == MarkOn;
    } else if (Keep-- <= 0) {
      break;
    }
    Result += C;
  }
  if (Open) Result += MarkOff;
  return Result + Ellipsis;
}

THitLabel::THitLabel(TSearchHit AHit) : Hit(std::move(AHit)) {
  setTextFormat(Qt::RichText);
  setContentsMargins(4, 3, 4, 3);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  ShowAtWidth();
}

void THitLabel::resizeEvent(QResizeEvent* Event) {
  QLabel::resizeEvent(Event);
  ShowAtWidth();
}

// Measured in bold throughout, the widest of the three styles, so that no line is cut.
void THitLabel::ShowAtWidth() {
  QFont Bold = font();
  Bold.setBold(true);
  const QFontMetrics Metrics(Bold);
  const int Width = contentsRect().width();
  const auto Line = [&](const std::string& Text) {
    return MarkedHtml(ElideMarked(QString::fromStdString(Text), Metrics, Width));
  };
  const std::string Title = Hit.Title.empty() ? "(no title)" : Hit.Title;
  setText("<b>" + Line(Title) + "</b><br><small>" + Line(Hit.Path) + "</small><br>" +
          Line(Hit.Snippet));
}

}  // namespace vellora
