#pragma once
// The browser's windows in a temporary world: a program directory of their own (where the
// configuration and access files are found), a runtime directory for the second-copy lock, a
// configuration home, scripted message boxes, and documents written by the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Startup/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"
#include "tests/app/ProgramRecorder.h"

namespace vellora {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests of the same name in two suites, and two builds' runs, may run at the same time.
    const ::testing::TestInfo& Test = *::testing::UnitTest::GetInstance()->current_test_info();
    Dir = std::filesystem::temp_directory_path() /
          ("vellora-app-" + std::to_string(::getpid()) + "-" + Test.test_suite_name() + "-" +
           Test.name());
    std::filesystem::remove_all(Dir);
    for (const char* Sub : {"prog", "run", "config"}) {
      std::filesystem::create_directories(Dir / Sub);
    }
    std::filesystem::permissions(Dir / "run", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", (Dir / "run").c_str());
    qputenv("XDG_CONFIG_HOME", (Dir / "config").c_str());
    Program() = {};
    Program().ProgramDir = (Dir / "prog").string() + "/";
    SetDialogs(&Script);
  }
  void TearDown() override {
    SetDialogs(nullptr);
    Program() = {};
    std::filesystem::remove_all(Dir);
  }

  std::string Write(const std::string& Name, const std::string& Text) const {
    std::ofstream(Dir / Name, std::ios::binary) << Text;
    return (Dir / Name).string();
  }
  const std::string& ProgramDir() const { return Program().ProgramDir; }
  // A program that writes its argument count and its arguments, a line each, into Record.
  std::string Recorder(const std::string& Name, const std::string& Record) const {
    return testing_support::WriteRecorder(Dir / Name, Record);
  }
  static std::vector<std::string> Recorded(const std::string& Record) {
    return testing_support::Recorded(Record);
  }

  std::filesystem::path Dir;
  TScriptedDialogs Script;
};

}  // namespace vellora
