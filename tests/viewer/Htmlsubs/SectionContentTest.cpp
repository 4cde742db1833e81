// What a text section stores as the builder fills it: spaces, the length limit, font marks and
// links, scripts, objects, clear modes, EnsureContent and the print copy.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/viewer/Htmlsubs/SectionFixture.h"
#include "viewer/HTMLUn2/Marks.h"
#include "viewer/Htmlsubs/BuilderState.h"
#include "viewer/Htmlsubs/FontPool.h"

namespace vellora {
namespace {

using SectionContent = SectionTest;

// The single character a section's text holds in place of an image, as a string so that it can be
// joined into the expected texts below.
const std::string Img(1, ImageMark);

// A run loses one leading space when the section has no content yet or its text already ends in a
// space. So "a " followed by " b" gives "a b", while two spaces in an empty section leave one.
TEST_F(SectionContent, LeadingSpaceOfARun) {
  enum Before { Nothing, Word, WordSpace, Float, Inline };
  struct {
    Before Prior;
    const char* Run;
    std::string Expected;
  } const Cases[] = {
      {Nothing, " a", "a"},       {Nothing, "  ", " "},  // only one character is removed
      {Word, " b", "a b"},        {WordSpace, " b", "a b"},
      {Float, " x", Img + "x"},    // a section of floats only drops it too
      {Inline, " x", Img + " x"},  // an inline image is content
  };
  for (const auto& C : Cases) {
    // A new section for each case, so that the prior content alone decides whether the space is
    // dropped.
    TSection S(0, *Font(), "", alLeft);
    if (C.Prior == Word) S.AppendText("a");
    if (C.Prior == WordSpace) S.AppendText("a ");
    if (C.Prior == Float) S.AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 10, 10));
    if (C.Prior == Inline) S.AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 10, 10));
    S.AppendText(C.Run);
    EXPECT_EQ(TextOf(S), C.Expected) << "run \"" << C.Run << "\" after case " << C.Prior;
  }
}

// Leading and doubled spaces stay, and so does the pair formed across two runs: "b " and " c" give
// two spaces between b and c.
TEST_F(SectionContent, PreformattedKeepsEverySpace) {
  TPreFormated S(0, *Font(10, true), "", alLeft);
  S.AppendText("  a  b ");
  S.AppendText(" c");
  EXPECT_EQ(TextOf(S), "  a  b  c");
}

// The limit is checked against the length already stored, not the length a run would lead to. At
// 20000 the run "bc" therefore goes in whole, and only the following "d" finds the section past
// the limit.
TEST_F(SectionContent, TextIsRefusedOncePast20000Characters) {
  TSection S(0, *Font(), "", alLeft);
  Append(S, std::string(20000, 'a'));
  S.AppendText("bc");  // at exactly 20000 still stored
  EXPECT_EQ(S.TextLen, 20002);
  S.AppendText("d");
  EXPECT_EQ(S.TextLen, 20002);
  // An image whose mark is refused stays listed without a character.
  TImageBox* Image = S.AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 10, 10));
  EXPECT_EQ(S.TextLen, 20002);
  EXPECT_EQ(S.Images().Count(), 1);
  // The position is the text length itself, one beyond the last character, so no image mark stands
  // there.
  EXPECT_EQ(Image->TextPos, 20002);
}

// Appending reserves the needed length plus 100, here 3 + 100. An explicit Reserve takes exactly
// what it is given and never shrinks the buffer: 50 changes nothing, 400 gives 400 and keeps the
// text.
TEST_F(SectionContent, BufferGrowsByAHundredBeyondNeed) {
  TSection S(0, *Font(), "", alLeft);
  EXPECT_EQ(S.TextCapacity(), 0);
  S.AppendText("abc");
  EXPECT_EQ(S.TextCapacity(), 103);
  S.Reserve(50);
  EXPECT_EQ(S.TextCapacity(), 103);
  S.Reserve(400);
  EXPECT_EQ(S.TextCapacity(), 400);
  EXPECT_EQ(TextOf(S), "abc");
}

// A second switch at the same text position replaces the mark there instead of adding one. The
// bold mark at 1 becomes italic only; the styles are not combined.
TEST_F(SectionContent, FontChangesWithoutTextBetweenThemShareOneMark) {
  TSection S(0, *Font(), "", alLeft);
  S.AppendText("a");
  auto Bold = Font();
  Bold->SetStyle(fsBold);
  auto Italic = Font();
  Italic->SetStyle(fsItalic);
  S.SwitchFont(Doc, *Bold);
  S.SwitchFont(Doc, *Italic);
  ASSERT_EQ(S.FontMarks.Count(), 2);
  EXPECT_EQ(S.FontMarks.Get(1)->Pos, 1);
  EXPECT_EQ(S.FontMarks.Get(1)->Font()->Style(), fsItalic);
}

// The target is kept on the marks, so a font change inside a link has to hand it on to the new
// mark. Without that, the bold "b" would no longer be part of the link.
TEST_F(SectionContent, LinkTargetCarriesAcrossFontChangesAndEndsOnTheLastMark) {
  TSection S(0, *Font(), "", alLeft);
  S.AppendText("x");
  S.SetLink(HtmlSymbol::ATag, Doc, "a.htm", *Font());
  S.AppendText("a");
  auto Bold = Font();
  Bold->SetStyle(fsBold);
  S.SwitchFont(Doc, *Bold);
  S.AppendText("b");
  S.SetLink(HtmlSymbol::AEndTag, Doc, "", *Font());
  S.AppendText("c");
  ASSERT_EQ(S.FontMarks.Count(), 4);
  const std::vector<std::optional<std::string>> Links = {std::nullopt, "a.htm", "a.htm",
                                                         std::nullopt};
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(S.FontMarks.Get(I)->Pos, I);
    EXPECT_EQ(LinkOf(S, I), Links[I]) << "mark " << I;
  }
}

TEST_F(SectionContent, ScriptAndStyleFromTheBuilderState) {
  struct {
    int RelSize;
    uint8_t Script;
    int ExpectedRelSize;
  } const Cases[] = {{12, 1, 9}, {10, 2, 8}, {12, 0, 12}};
  for (const auto& C : Cases) {
    // The section must be made before the script is set, because constructing one puts
    // CurrentScript back to 0.
    TSection S(0, *Font(), "", alLeft);
    S.AppendText("a");
    BuilderState().CurrentScript = C.Script;
    BuilderState().CurrentStyle = fsUnderline;
    S.SwitchFont(Doc, *Font(C.RelSize));
    // The builder state is shared and outlives this section, so it is reset before the next case
    // constructs its own.
    BuilderState() = {};
    const TFontObj& Mark = *S.FontMarks.Last();
    EXPECT_EQ(Mark.Font()->RelSize, C.ExpectedRelSize);
    EXPECT_EQ(Mark.Font()->Size(), C.ExpectedRelSize);  // points, at a base size of 12
    EXPECT_EQ(Mark.Script, C.Script);
    EXPECT_EQ(Mark.Font()->Style(), fsUnderline);
  }
  BuilderState().CurrentScript = 2;
  TSection Next(0, *Font(), "", alLeft);  // a new section ends the script
  EXPECT_EQ(BuilderState().CurrentScript, 0);
}

// Marks in one and the same builder font follow every change that the font takes from: its
// description and flags, the builder's style and script, the base size, and its pool.
TEST_F(SectionContent, ARepeatedFontFollowsEverythingItDependsOn) {
  TFontPool Pool;
  BuilderState().FontPool = &Pool;
  auto F = Font();
  // The steps add up, each keeping the changes before it. The base size counts only where the size
  // is worked out anew, as for a script: 9 twelfths of 24 give 18 points. Without a script the
  // font brings the size it was described with, so it is 12 points again although the base is
  // still 24, and setting RelSize alone to 13 leaves it at 12.
  struct {
    const char* Change;
    std::function<void()> Apply;
    int RelSize, Size;
    TFontStyles Style;
    bool Fixed;
  } const Steps[] = {
      {"none", [] {}, 12, 12, 0, false},
      {"style", [] { BuilderState().CurrentStyle = fsItalic; }, 12, 12, fsItalic, false},
      {"script", [] { BuilderState().CurrentScript = 1; }, 9, 9, fsItalic, false},
      {"base size", [&] { Doc.BaseSize = 24; }, 9, 18, fsItalic, false},
      {"no script", [] { BuilderState().CurrentScript = 0; }, 12, 12, fsItalic, false},
      {"rel size alone", [&] { F->RelSize = 13; }, 13, 12, fsItalic, false},
      {"fixed alone", [&] { F->Fixed = true; }, 13, 12, fsItalic, true},
      {"bold", [&] { F->SetStyle(fsBold); }, 13, 12, fsBold | fsItalic, true},
  };
  {
    // The section ends with this block, before the pool is cleared, because its marks point at
    // fonts of that pool.
    TSection S(0, *Font(), "", alLeft);
    for (const auto& Step : Steps) {
      Step.Apply();
      // Text before each switch gives the step a mark of its own.
      S.AppendText("a");
      S.SwitchFont(Doc, *F);
      const TMeasuredFont& M = *S.FontMarks.Last()->Font();
      EXPECT_EQ(M.RelSize, Step.RelSize) << Step.Change;
      EXPECT_EQ(M.Size(), Step.Size) << Step.Change;
      EXPECT_EQ(M.Style(), Step.Style) << Step.Change;
      EXPECT_EQ(M.Fixed, Step.Fixed) << Step.Change;
    }
  }
  // A cleared pool has none of its fonts any more: the next section's are made again.
  Pool.Clear();
  TSection After(0, *F, "", alLeft);
  After.AppendText("a");
  After.SwitchFont(Doc, *F);
  // The mark made by the constructor and the one from the switch have the same description, so
  // they share one font. The italic comes from the builder's style, which is still set.
  EXPECT_EQ(Pool.FontCount(), 1);
  EXPECT_EQ(After.FontMarks.Last()->Font()->Style(), fsBold | fsItalic);
  // Also drops the builder's pointer to the local pool before that pool is destroyed.
  BuilderState() = {};
}

// A hidden input is handed back to the caller but is neither listed nor given a character. The
// edit control thus follows "ab" directly at 2, and the image takes 3.
TEST_F(SectionContent, ObjectsTakeOnePositionExceptHiddenInputs) {
  TSection S(0, *Font(), "", alLeft);
  S.AppendText("ab");
  TFixedControl Edit(100, 20), Hidden(0, 0);
  Hidden.HiddenInput = true;
  EXPECT_EQ(S.AppendControl(&Hidden), &Hidden);
  S.AppendControl(&Edit);
  TImageBox* Image = S.AppendImage(std::make_unique<TFixedImage>(ImageAlignBottom, 10, 10));
  EXPECT_EQ(TextOf(S), std::string("ab") + ControlMark + ImageMark);
  EXPECT_EQ(S.Controls().Count(), 1);
  EXPECT_EQ(Edit.TextPos, 2);
  EXPECT_EQ(Image->TextPos, 3);
  EXPECT_EQ(S.Controls().FindFormControl(2), &Edit);
  EXPECT_EQ(S.Images().FindImage(3), Image);
  EXPECT_EQ(S.Images().DistanceToNext(0), 3);
  // No image stands at or after 4, so the answer is a distance longer than the runs it is meant to
  // limit.
  EXPECT_EQ(S.Images().DistanceToNext(4), 9999);
  // A section without images stops no run of text.
  EXPECT_EQ(TSection(0, *Font(), "", alLeft).Images().DistanceToNext(0), 9999);
}

TEST_F(SectionContent, ClearAttribute) {
  struct {
    const char* Value;  // nullptr: no CLEAR attribute
    uint8_t Expected;
  } const Cases[] = {{"LEFT", cmLeft}, {"Right", cmRight},           {"all", cmBoth},
                     {"", cmBoth},     {"leftleftleftleft", cmBoth}, {nullptr, cmRight}};
  for (const auto& C : Cases) {
    TSection S(0, *Font(), "", alLeft);
    // Preset to a value other than the default, so that the case without the attribute shows the
    // mode is left as it was.
    S.ClearMode = cmRight;
    TAttributeList Attributes;
    // An ALIGN of "left" comes first in every list; taking its value for CLEAR would turn the
    // other cases into cmLeft.
    Attributes.Add(std::make_unique<TAttribute>(HtmlSymbol::AlignAttr, 0, "left"));
    // Tests the pointer, not the text: an empty CLEAR is still present and means both sides, as
    // does a value that only begins with a known word.
    if (C.Value) Attributes.Add(std::make_unique<TAttribute>(HtmlSymbol::ClearAttr, 0, C.Value));
    S.ApplyClear(Attributes);
    EXPECT_EQ(S.ClearMode, C.Expected) << (C.Value ? C.Value : "(none)");
  }
}

// The filler is one stored space, although a run's leading space is dropped in an empty section.
// The alignment is returned in either case.
TEST_F(SectionContent, EnsureContentFillsOnlyAnEmptySection) {
  TSection Empty(0, *Font(), "", alCenter);
  EXPECT_EQ(Empty.EnsureContent(), alCenter);
  EXPECT_EQ(TextOf(Empty), " ");
  TSection Full(0, *Font(), "", alRight);
  Full.AppendText("a");
  EXPECT_EQ(Full.EnsureContent(), alRight);
  EXPECT_EQ(TextOf(Full), "a");
}

TEST_F(SectionContent, DuplicateCopiesContentAndPrintCopiesOfControlsButNoLines) {
  auto Item = std::make_unique<TOListItem>(2, 12, *Font(), "");
  Item->AppendText("one");
  Item->SetLink(HtmlSymbol::ATag, Doc, "b.htm", *Font());
  Item->AppendImage(std::make_unique<TFixedImage>(ImageAlignLeft, 30, 40));
  TFixedControl Edit(50, 20);
  Item->AppendControl(&Edit);
  Item->ClearMode = cmBoth;
  // The document owns the item from here on; Source only refers to it.
  TSection* Source = Add(std::move(Item));
  // Laid out first, so that the source has lines and a block height when it is copied.
  LayOut();
  ASSERT_FALSE(Source->Lines.empty());

  auto Copy = Source->Duplicate(Doc);
  // The copy must be of the item's own class, or its number and kind would be lost.
  auto* Dup = dynamic_cast<TOListItem*>(Copy.get());
  ASSERT_NE(Dup, nullptr);
  EXPECT_EQ(TextOf(*Dup), TextOf(*Source));
  EXPECT_EQ(Dup->TextCapacity(), Source->TextCapacity());
  ASSERT_EQ(Dup->FontMarks.Count(), 2);
  EXPECT_EQ(LinkOf(*Dup, 1), "b.htm");
  ASSERT_EQ(Dup->Images().Count(), 1);
  EXPECT_EQ(Dup->Images().Get(0)->TextPos, 3);
  EXPECT_NE(dynamic_cast<TFixedImage*>(Dup->Images().Get(0)), nullptr);
  // The control is a copy of its own, of the same size at the same place: moving or showing
  // it leaves the document's window alone.
  ASSERT_EQ(Dup->Controls().Count(), 1);
  TControlBox* Copied = Dup->Controls()[0];
  EXPECT_NE(Copied, &Edit);
  EXPECT_EQ(Copied->TextPos, 4);
  EXPECT_EQ(Copied->Width(), 50);
  EXPECT_EQ(Copied->Height(), 20);
  Copied->MoveWindow(1, 2);
  // Still the value of a control that was never moved.
  EXPECT_EQ(Edit.Moved, (TPoint{-1, -1}));
  EXPECT_TRUE(Dup->Lines.empty());
  EXPECT_EQ(Dup->ListLevel, 2);
  EXPECT_EQ(Dup->ListIndent(), 70);
  EXPECT_EQ(Dup->ItemNumber, 12);
  EXPECT_EQ(Dup->ListKind, lkOrdered);
  EXPECT_EQ(Dup->Align, alLeft);
  EXPECT_EQ(Dup->ClearMode, cmBoth);
  // The height is carried over even though the lines it was measured from are not.
  EXPECT_EQ(Dup->BlockHeight, Source->BlockHeight);
}

TEST_F(SectionContent, ListItemsKeepTheirKind) {
  EXPECT_EQ(TUListItem(1, *Font(), "").ListKind, lkUnordered);
  EXPECT_EQ(TDListItem(1, *Font(), "").ListKind, lkDefinition);
  const TOListItem Ordered(1, 0, *Font(), "x.htm");
  EXPECT_EQ(Ordered.ListKind, lkOrdered);
  EXPECT_EQ(Ordered.Align, alLeft);
  // The constructor's last argument is a link target and goes on the first mark, before there is
  // any text.
  EXPECT_EQ(LinkOf(Ordered, 0), "x.htm");
}

}  // namespace
}  // namespace vellora
