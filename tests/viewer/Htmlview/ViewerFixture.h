#pragma once
// A viewer on a shown window, offscreen, measuring with the fixed metrics (12 points: lines of
// 18 pixels, 8 pixels a character) and answering its message boxes from a script; a temporary
// directory for the documents a test writes; and the mouse on the paint panel, at points of the
// document.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TempDir.h"
#include "viewer/Htmlsubs/Section.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenCanvas(&Metrics);
    SetDialogs(&Script);
    Dir = testing_support::MakeTempDir("vellora-viewer");
    Window = std::make_unique<QWidget>();
    Window->resize(700, 500);
    Viewer = new THTMLViewer(Window.get());
    Viewer->resize(400, 300);
    Window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    Window.reset();
    SetDialogs(nullptr);
    SetScreenCanvas(nullptr);
    std::filesystem::remove_all(Dir);
  }

  std::string Write(const std::string& Name, const std::string& Html) const {
    std::ofstream(Dir / Name, std::ios::binary) << Html;
    return (Dir / Name).string();
  }
  // Count paragraphs of Words words each, numbered from 0 ("P17 w w w ...").
  static std::string Paragraphs(int Count, int Words = 1) {
    std::string Html = "<HTML><BODY>";
    for (int I = 0; I < Count; ++I) {
      Html += "<P>P" + std::to_string(I);
      for (int W = 0; W < Words; ++W) Html += " word";
      Html += "\n";
    }
    return Html + "</BODY></HTML>";
  }
  void LoadText(const std::string& Html) {
    Viewer->LoadDocumentText(Html.data(), static_cast<int32_t>(Html.size()));
  }

  // Paints what the view shows: links are found where text was last painted.
  QImage PaintView() const { return Viewer->PaintPanel().grab().toImage(); }
  // The middle of the first character of Text where it stands in the document, painted; the
  // text must stand in one line of 12-point text.
  QPoint PointOf(const std::string& Text) const {
    PaintView();
    for (const auto& Base : Viewer->Document()) {
      const auto* S = dynamic_cast<const TSection*>(Base.get());
      if (!S) continue;
      const std::string Content(S->Text.Narrow(), static_cast<size_t>(S->TextLen));
      const size_t At = Content.find(Text);
      if (At == std::string::npos) continue;
      int Y = S->TopY;
      for (const LineRec& Line : S->Lines) {
        if (static_cast<int>(At) < Line.Start + Line.Count)
          return {Line.DrawX + 8 * (static_cast<int>(At) - Line.Start) + 4,
                  Y + Line.SpaceAbove + Line.TextHeight / 2};
        Y += Line.SpaceAbove + Line.TextHeight + Line.SpaceBelow;
      }
    }
    ADD_FAILURE() << "no text " << Text;
    return {};
  }
  // The mouse at the document point At, which the view shows.
  void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Held) const {
    TPaintPanel& Panel = Viewer->PaintPanel();
    const QPointF OnPanel(At - Panel.Origin());
    QMouseEvent Event(Type, OnPanel, Panel.mapToGlobal(OnPanel), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(&Panel, &Event);
  }
  void MoveTo(QPoint At) const { Mouse(QEvent::MouseMove, At, Qt::NoButton, Qt::NoButton); }
  void Click(QPoint At) const {
    Mouse(QEvent::MouseButtonPress, At, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton);
  }
  void ClickOn(const std::string& Text) const { Click(PointOf(Text)); }
  // A drag with the left button: pressed at From, moved to and released at To.
  void Drag(QPoint From, QPoint To) const {
    Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton);
  }
  // The document to change where the reader cannot yet make what a test needs.
  TSectionList& EditableDocument() const { return const_cast<TSectionList&>(Viewer->Document()); }

  TThumbScrollBox& Box() const { return Viewer->ScrollBox(); }
  // The height scrolled through: the document's, or the view's when the document is shorter.
  int DocumentHeight() const { return Box().VertRange() + Box().ClientHeight(); }

  FixedMetricsCanvas Metrics;
  TScriptedDialogs Script;
  std::filesystem::path Dir;
  std::unique_ptr<QWidget> Window;
  THTMLViewer* Viewer = nullptr;
};

}  // namespace vellora
