/*
 * Checks how paths of different kinds open. The fixture builds a fresh temporary directory with a
 * small page, a symbolic link to it, a folder and a FIFO, and removes it afterwards. One table
 * pairs paths with expected results, and the loop compares the opener with the two yes-or-no
 * checks before it reads from the descriptor.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileNames.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string Template = (fs::temp_directory_path() / "vellora-regular-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so Dir can be taken from Template only
    // after this call.
    ASSERT_NE(mkdtemp(Template.data()), nullptr);
    Dir = Template;
    std::ofstream(Dir / "page.htm") << "<P>text";
    fs::create_symlink(Dir / "page.htm", Dir / "link.htm");
    fs::create_directory(Dir / "folder.htm");
    ASSERT_EQ(mkfifo((Dir / "pipe.htm").c_str(), 0600), 0);
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string At(const char* Name) const { return (Dir / Name).string(); }

  fs::path Dir;
};

// Nothing here may wait: a FIFO without a writer and /dev/zero would hold a plain open and
// read for ever.
TEST_F(RegularFileTest, OnlyRegularFilesOpenAndNothingWaits) {
  const struct {
    std::string Path;
    TOpenResult Result;
  } Cases[] = {
      {At("page.htm"), TOpenResult::Opened},       {At("link.htm"), TOpenResult::Opened},
      {At("nothere.htm"), TOpenResult::Missing},   {At("page.htm/inside"), TOpenResult::Missing},
      {At("folder.htm"), TOpenResult::NotRegular}, {At("pipe.htm"), TOpenResult::NotRegular},
      {"/dev/zero", TOpenResult::NotRegular},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Path);
    const TOpenedFile File = OpenRegularFile(C.Path);
    EXPECT_EQ(File.Result, C.Result);
    // Both checks agree with the opener, so a folder or a FIFO counts as not existing for
    // FileExists too.
    EXPECT_EQ(IsRegularFile(C.Path), C.Result == TOpenResult::Opened);
    EXPECT_EQ(FileExists(C.Path), C.Result == TOpenResult::Opened);
    if (File.Result != TOpenResult::Opened) {
      EXPECT_EQ(File.Descriptor, -1);
      continue;
    }
    // The descriptor reads as usual: blocking again, and not inherited by started programs.
    EXPECT_EQ(fcntl(File.Descriptor, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(fcntl(File.Descriptor, F_GETFD) & FD_CLOEXEC, 0);
    char Buffer[16];
    // "<P>text" is 3 + 4 = 7 bytes; the larger buffer would show any extra.
    EXPECT_EQ(read(File.Descriptor, Buffer, sizeof Buffer), 7);
    close(File.Descriptor);
  }
}

}  // namespace
}  // namespace vellora
