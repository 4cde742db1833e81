#pragma once
// A viewer on a shown window, offscreen, measuring with the fixed metrics (12 points: lines of
// 18 pixels, 8 pixels a character) and answering its message boxes from a script; and a
// temporary directory for the documents a test writes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/ScriptedDialogs.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenCanvas(&Metrics);
    SetDialogs(&Script);
    Dir = std::filesystem::temp_directory_path() /
          (std::string("vellora-viewer-") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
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

  TThumbScrollBox& Box() const { return Viewer->ScrollBox(); }
  int DocumentHeight() const { return Viewer->PaintPanel().height(); }

  FixedMetricsCanvas Metrics;
  TScriptedDialogs Script;
  std::filesystem::path Dir;
  std::unique_ptr<QWidget> Window;
  THTMLViewer* Viewer = nullptr;
};

}  // namespace vellora
