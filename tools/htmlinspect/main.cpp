// htmlinspect: looks inside the reader and the document engine, for tests and for people.
//
//   htmlinspect tokens [--pre] FILE     the token stream of FILE

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "tools/htmlinspect/TokenDump.h"
#include "viewer/Htmlparse/HtmlReader.h"

namespace {

constexpr int UsageError = 2;
constexpr int FileError = 2;

int Usage() {
  std::cerr << "usage: htmlinspect tokens [--pre] FILE\n";
  return UsageError;
}

int Tokens(const std::vector<std::string_view>& Args) {
  bool Pre = false;
  std::string File;
  for (auto Arg : Args) {
    if (Arg == "--pre") Pre = true;
    else if (File.empty() && !Arg.starts_with("--")) File = Arg;
    else return Usage();
  }
  if (File.empty()) return Usage();

  vellora::THtmlReader Reader;
  try {
    Reader.OpenFileSource(File);
    Reader.InPreformatted = Pre;
    return vellora::DumpTokens(Reader, std::cout);
  } catch (const vellora::EInOutError& E) {
    std::cout.flush();
    std::cerr << "htmlinspect: " << E.Message << '\n';
    return FileError;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc < 2) return Usage();
  const std::string_view Command = argv[1];
  const std::vector<std::string_view> Args(argv + 2, argv + argc);
  if (Command == "tokens") return Tokens(Args);
  return Usage();
}
