#pragma once
// What the text-section tests share: a document on the fixed-metrics canvas (12 points: 8
// pixels a character, line height 18, descent 4), images and controls of fixed sizes that
// record where they were drawn, and a few ways to build sections.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/FixedMetricsCanvas.h"
#include "tools/htmlinspect/LayoutDump.h"
#include "viewer/Htmlsubs/ControlBox.h"
#include "viewer/Htmlsubs/ImageBox.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora {

class TFixedImage : public TImageBox {
 public:
  TFixedImage(int Align, int W, int H) {
    ImageAlign = Align;
    BoxWidth = W;
    BoxHeight = H;
  }
  std::unique_ptr<TImageBox> Duplicate() const override {
    auto Copy = std::make_unique<TFixedImage>(ImageAlign, BoxWidth, BoxHeight);
    CopyBoxTo(*Copy);
    return Copy;
  }
  void Measure(TSectionList&, TCanvas&, const TFontObj&) override { ++Measured; }
  void Draw(TCanvas&, int X, int Top, int Baseline, const TFontObj&) override {
    Drawn = std::to_string(X) + ',' + std::to_string(Top) + ',' + std::to_string(Baseline);
  }

  int Measured = 0;
  std::string Drawn;  // "X,Top,Baseline" of the last Draw
};

class TFixedControl : public TControlBox {
 public:
  TFixedControl(int W, int H, bool AOnBaseline = false) : W(W), H(H) { OnBaseline = AOnBaseline; }
  int Width() const override { return W; }
  int Height() const override { return H; }
  void MoveWindow(int Left, int Top) override { Moved = {Left, Top}; }
  void ShowWindow() override { Visible = true; }
  void HideWindow() override { Visible = false; }
  std::unique_ptr<TControlBox> PrintCopy() const override {
    return std::make_unique<TFixedControl>(W, H, OnBaseline);
  }

  int W, H;
  TPoint Moved{-1, -1};
  bool Visible = true;
};

class SectionTest : public testing::Test {
 protected:
  static constexpr TColor TextColour = 0x000000;
  static constexpr TColor LinkColour = 0xFF0000;

  SectionTest() {
    SetScreenCanvas(&Screen);
    Doc.SetFonts("Times New Roman", "Courier New", 12, TextColour, LinkColour, 0xFFFFFF);
  }
  ~SectionTest() override { SetScreenCanvas(nullptr); }

  // A font of the document: RelSize twelfths of its 12 points.
  std::unique_ptr<TMyFont> Font(int RelSize = 12, bool Fixed = false) {
    auto F = std::make_unique<TMyFont>();
    F->Fixed = Fixed;
    F->RelSize = RelSize;
    F->Refresh(Doc, Doc.FontColor);
    return F;
  }

  // Appends Text in runs of at most 255 characters, as the reader hands them over.
  static void Append(TSection& S, std::string_view Text) {
    for (size_t At = 0; At < Text.size(); At += 255) S.AppendText(Text.substr(At, 255));
  }

  template <class T = TSection>
  T* Add(std::unique_ptr<T> Section) {
    T* Added = Section.get();
    Doc.AddSection(std::move(Section));
    return Added;
  }
  TSection* Para(std::string_view Text, uint8_t Align = alLeft) {
    auto S = std::make_unique<TSection>(0, *Font(), "", Align);
    Append(*S, Text);
    return Add(std::move(S));
  }
  static std::string TextOf(const TSection& S) {
    return std::string(S.Text.Narrow(), static_cast<size_t>(S.TextLen));
  }
  // The link target of mark I, or none.
  static std::optional<std::string> LinkOf(const TSection& S, int I) {
    const std::string* Link = S.FontMarks.LinkOf(*S.FontMarks[I]);
    return Link ? std::optional<std::string>(*Link) : std::nullopt;
  }

  int LayOut(int Width = 600) {
    Pos = 0;
    return Doc.Layout(Canvas, 0, Width, MaxWidth, Pos);
  }
  std::string Dump() const {
    std::ostringstream Out;
    DumpLayout(Doc, Out);
    return Out.str();
  }

  FixedMetricsCanvas Screen;
  FixedMetricsCanvas Canvas;
  TSectionList Doc;
  int MaxWidth = 0;
  int32_t Pos = 0;
};

}  // namespace vellora
