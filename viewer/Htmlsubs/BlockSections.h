#pragma once
// The simple sections: the vertical spaces of paragraphs and headings, and the horizontal rule.
// Their heights scale with the document's base size (14, 8..16 and 20 pixels at 12 points).
// Each duplicates as its own class: the print copy must paint rules as rules.

#include "viewer/Htmlsubs/SectionBase.h"

namespace vellora {

class TParagraphSpace : public TSectionBase {
 public:
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;
  void CopySelection() override;
  void Rescale() override;
};

// Placed before and after every heading; its height depends on the heading's level.
class THeadingSpace : public TSectionBase {
 public:
  explicit THeadingSpace(int ALevel, bool AOpens = false) : Level(ALevel), Opens(AOpens) {}
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;
  void CopySelection() override;
  void Rescale() override;

  int Level;   // 1..6, or 0
  bool Opens;  // before the heading's text, rather than after it
};

// An etched two-pixel frame across the text column, 10 pixels in from each side.
class THorzLine : public TSectionBase {
 public:
  std::unique_ptr<TSectionBase> Duplicate(TSectionList& Master) const override;
  void CopySelection() override;
  int Paint(TCanvas& Canvas, const TRect& ARect, IndentManager& Indents, int X, int Y) override;
  void Rescale() override;
};

}  // namespace vellora
