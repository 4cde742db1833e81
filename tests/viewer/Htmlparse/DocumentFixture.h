#pragma once
// A document built from text on the fixed-metrics canvas, with the viewer's defaults, and laid
// out on it: the ground of the builder's tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora::testing_support {

class DocumentTest : public testing::Test {
 protected:
  DocumentTest() {
    SetScreenCanvas(&Screen);
    SetViewerDefaults(Doc);
  }
  ~DocumentTest() override { SetScreenCanvas(nullptr); }

  void BuildText(const std::string& Html) {
    Doc.Clear();
    ParseHtmlBuffer(Doc, Names, Html.data(), Html.size());
  }
  // The document's height at Width.
  int LayOut(int Width = 600) {
    int MaxWidth = 0;
    int32_t Pos = 0;
    return Doc.Layout(Screen, 0, Width, MaxWidth, Pos);
  }

  // Each text section with content as its Label, a blank and its text; "|" for a block section.
  std::vector<std::string> SectionLines(
      const std::function<std::string(const TSection&)>& Label) const {
    std::vector<std::string> R;
    for (const auto& S : Doc) {
      const auto* Text = dynamic_cast<const TSection*>(S.get());
      if (!Text) {
        R.push_back("|");
        continue;
      }
      if (Text->TextLen == 0) continue;
      R.push_back(Label(*Text) + " " +
                  std::string(Text->Text.Narrow(), static_cast<size_t>(Text->TextLen)));
    }
    return R;
  }

  FixedMetricsCanvas Screen;
  TSectionList Doc;
  TStringList Names;
};

inline std::string Repeat(const std::string& S, int N) {
  std::string R;
  R.reserve(S.size() * static_cast<size_t>(N));
  for (int I = 0; I < N; ++I) R += S;
  return R;
}

}  // namespace vellora::testing_support
