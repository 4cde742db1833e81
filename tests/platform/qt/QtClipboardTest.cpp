/*
 * Passes text both ways between QtClipboard and Qt's own clipboard object: the UTF-8 bytes on one
 * side must equal the QString on the other.
 */
#include "platform/qt/QtClipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace vellora {
namespace {

TEST(QtClipboardTest, PlainTextRoundTripsThroughTheSystemClipboard) {
  QClipboard* Board = QGuiApplication::clipboard();
  if (!Board) GTEST_SKIP() << "no clipboard on this platform";
  // Where the probe does not come back, the test is skipped, not failed.
  Board->setText("probe");
  if (Board->text() != "probe") GTEST_SKIP() << "the clipboard does not keep text here";

  QtClipboard C;
  C.SetText("caf\xC3\xA9 \xE2\x82\xAC 5");
  EXPECT_EQ(Board->text(), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC 5"));
  EXPECT_EQ(C.Text(), "caf\xC3\xA9 \xE2\x82\xAC 5");
  Board->setText(QString::fromUtf8("\xE4\xB8\xAD!"));
  EXPECT_EQ(C.Text(), "\xE4\xB8\xAD!");
}

}  // namespace
}  // namespace vellora
