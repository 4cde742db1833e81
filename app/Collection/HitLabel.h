#pragma once
// One search result as the results list shows it: the title in bold, the path small, and the
// snippet with its matched words in bold, each a line that ends in "…" where it would run past
// the label's right edge.

#include <QLabel>

#include "app/Collection/CollectionDb.h"

namespace vellora {

// Text holds matched words between SnippetMarkOn and SnippetMarkOff. Shortened with a closing
// "…" to what Metrics fit in Width (the marks kept in pairs), or as it is when it fits.
QString ElideMarked(const QString& Text, const QFontMetrics& Metrics, int Width);

class THitLabel : public QLabel {
 public:
  explicit THitLabel(TSearchHit AHit);

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void ShowAtWidth();

  TSearchHit Hit;
};

}  // namespace vellora
