/*
 * Runs the collection's two terminal commands, indexing directories and searching, and gives the
 * process's exit status. RunCollectionCommand checks the arguments, sets the program's directories
 * and settings path, and calls Index or Search; an Exception from either is printed and becomes
 * Failed. Results go to stdout, and usage, errors and hints to stderr, so that hits can be piped
 * on their own.
 */
#include "app/Collection/CollectionCommands.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Collection/CollectionDb.h"
#include "app/Collection/CollectionDirs.h"
#include "app/Collection/CollectionIndexer.h"
#include "app/Files/ConfigDirectory.h"
#include "app/Startup/ProgramState.h"

namespace vellora {
namespace {

// Exit statuses beside 0: a search without hits gives 1; wrong usage, an Exception or an
// unreadable root gives 2.
constexpr int NothingFound = 1;
constexpr int Failed = 2;

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point Start) {
  return std::chrono::duration<double>(TClock::now() - Start).count();
}

int Index(const std::vector<std::string>& Dirs) {
  // The directories join the collection, so that indexing it from the window keeps them.
  std::vector<std::string> Added = AddedDirectories();
  for (const std::string& Dir : Dirs) {
    std::error_code Error;
    // canonical() resolves links and relative parts, so one directory named in two ways is added
    // once; one that does not exist sets Error and is not added.
    const std::string Real = std::filesystem::canonical(Dir, Error).string();
    if (!Error && std::find(Added.begin(), Added.end(), Real) == Added.end()) Added.push_back(Real);
  }
  // Saved before indexing starts, so the directories stay in the collection even if the run
  // throws.
  SaveAddedDirectories(Added);
  TCollectionDb Db(CollectionDbFile());
  // A terminal sees one line counting up; a file or pipe a line every thousand files.
  const bool Terminal = isatty(STDOUT_FILENO);
  const TClock::time_point Start = TClock::now();
  TIndexRun Run{Dirs, false, nullptr, nullptr};
  Run.Progress = [Terminal](const TIndexProgress& P) {
    // The carriage return rewrites the same line every 50 files. The total is tested too, or the
    // count for 120 files would stop at 100.
    if (Terminal && (P.Done % 50 == 0 || P.Done == P.Total))
      std::printf("\r%lld of %lld files", static_cast<long long>(P.Done),
                  static_cast<long long>(P.Total));
    else if (!Terminal && P.Done % 1000 == 0)
      std::printf("%lld of %lld files\n", static_cast<long long>(P.Done),
                  static_cast<long long>(P.Total));
    std::fflush(stdout);
  };
  const TIndexSummary Summary = IndexCollection(Db, Run);
  const double Seconds = SecondsSince(Start);
  // Ends the counting line, which has no line end of its own.
  if (Terminal && Summary.Found > 0) std::printf("\n");
  std::printf("%s in %.2f s (%.1f MB read, %.1f MB/s)\nindex: %s\n",
              DescribeSummary(Summary).c_str(), Seconds, Summary.Bytes / 1e6,
              Seconds > 0 ? Summary.Bytes / 1e6 / Seconds : 0.0, CollectionDbFile().c_str());
  for (const std::string& Root : Summary.UnreadableRoots)
    std::fprintf(stderr, "vellora: cannot read the directory %s\n", Root.c_str());
  return Summary.UnreadableRoots.empty() ? 0 : Failed;
}

// A file name may hold any byte but "/": its control characters (a line end above all) are
// shown as "\xHH", so that each hit stays three lines.
std::string Escaped(const std::string& Text) {
  std::string Result;
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    // Bytes from 0x80 up pass unchanged, so UTF-8 names stay as they are. A line end, byte 0x0A,
    // becomes the four characters \x0A, and Hex has a fifth place for the closing zero.
    if (Byte < 0x20 || Byte == 0x7F) {
      char Hex[5];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", Byte);
      Result += Hex;
    } else {
      Result += C;
    }
  }
  return Result;
}

// The snippet's marked words in brackets.
std::string Bracketed(std::string Snippet) {
  for (char& C : Snippet) {
    if (C == SnippetMarkOn) C = '[';
    if (C == SnippetMarkOff) C = ']';
  }
  return Snippet;
}

int Search(const std::string& Query) {
  TCollectionDb Db(CollectionDbFile());
  const TSearchResult Result = Db.Search(Query);
  const std::vector<TSearchHit>& Hits = Result.Hits;
  for (const TSearchHit& Hit : Hits)
    std::printf("%s\n  %s\n  %s\n", Escaped(Hit.Path).c_str(), Escaped(Hit.Title).c_str(),
                Escaped(Bracketed(Hit.Snippet)).c_str());
  if (Result.TooBroad)
    std::fprintf(stderr, "vellora: %s\n", TooBroadMessage(Hits.size()).c_str());
  else if (Hits.empty() && Db.FileCount() == 0)
    std::fprintf(stderr, "vellora: the collection index is empty; make it with --index DIR\n");
  return Hits.empty() ? NothingFound : 0;
}

}  // namespace

bool CollectionCommandRequested(int argc, char** argv) {
  // The option counts at any place here, but RunCollectionCommand wants it first: "FILE --search
  // x" gives true here and the usage message there.
  for (int I = 1; I < argc; ++I) {
    const std::string_view A = argv[I];
    if (A == "--index" || A == "--search") return true;
  }
  return false;
}

int RunCollectionCommand(int argc, char** argv) {
  const std::vector<std::string> Args(argv + 1, argv + argc);
  const bool Indexing = !Args.empty() && Args[0] == "--index";
  // The query must be one argument: two unquoted words make three arguments and bring up the usage
  // message.
  const bool Searching = Args.size() == 2 && Args[0] == "--search";
  if ((!Indexing || Args.size() < 2) && !Searching) {
    std::fprintf(stderr,
                 "vellora: usage: vellora --index DIR...  or  vellora --search \"QUERY\"\n");
    return Failed;
  }
  // applicationDirPath() needs the application object, so it is made first.
  QCoreApplication App(argc, argv);
  Program().ProgramDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  DetermineConfigDir();
  // Built from ConfigDir, so it must follow DetermineConfigDir().
  Program().SettingsFile = Program().ConfigDir + "VELLORA.INI";
  try {
    if (Searching) return Search(Args[1]);
    return Index(std::vector<std::string>(Args.begin() + 1, Args.end()));
  } catch (const Exception& Failure) {
    std::fprintf(stderr, "vellora: %s\n", Failure.what());
    return Failed;
  }
}

}  // namespace vellora
