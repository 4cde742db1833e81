/*
 * Reads and copies text files and turns HTML into plain text; PlainText cuts the lines and hands
 * its tag state to StripTags, so a tag may run over several lines.
 */
#include "app/Simplefm/TextFiles.h"

#include <sys/stat.h>

#include "platform/Exceptions.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

namespace vellora {
namespace {

constexpr char CtrlZ = 26;

bool SameFile(const std::string& A, const std::string& B) {
  struct stat First, Second;
  // A Destination that does not exist fails stat and counts as another file, so the copy goes
  // ahead.
  return stat(A.c_str(), &First) == 0 && stat(B.c_str(), &Second) == 0 &&
         First.st_dev == Second.st_dev && First.st_ino == Second.st_ino;
}

}  // namespace

std::string ReadTextFile(const std::string& Name) {
  std::string Data;
  if (!IsRegularFile(Name) || !ReadWholeFile(Name, Data)) {
    throw EInOutError("Cannot open file " + Name);
  }
  if (const size_t End = Data.find(CtrlZ); End != std::string::npos) Data.resize(End);
  return Data;
}

void CopyTextFile(const std::string& Source, const std::string& Destination) {
  const std::string Text = ReadTextFile(Source);
  // Replacing the file by its own text would change nothing but what follows a Ctrl+Z.
  if (SameFile(Source, Destination)) return;
  ReplaceFile(Destination, Text);
}

std::string StripTags(std::string_view Line, bool& InTag) {
  std::string Result;
  for (const char C : Line) {
    // In "a<b>c" the flag rises at "<" and falls at ">", leaving "ac". It is already down at the
    // ">", hence the second test below.
    InTag = (InTag || C == '<') && C != '>';
    if (!InTag && C != '>') Result += C;
  }
  return Result;
}

std::string PlainText(std::string_view Html) {
  std::string Text;
  bool InTag = false;
  size_t Start = 0;
  while (Start < Html.size()) {
    const size_t End = std::min(Html.find_first_of("\r\n", Start), Html.size());
    Text += StripTags(Html.substr(Start, End - Start), InTag);
    Text += "\r\n";
    Start = End + 1;
    // Skips the LF of a CR LF pair, which would otherwise count as an extra empty line.
    if (End + 1 < Html.size() && Html[End] == '\r' && Html[End + 1] == '\n') ++Start;
  }
  return Text;
}

}  // namespace vellora
