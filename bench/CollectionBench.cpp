// The collection index at scale: a generated collection (20000 files of about 20 KB, 400 MB,
// unless --files says otherwise) or a real tree (--tree DIR, such as /usr/share/doc). Reports
// the first indexing (time and MB/s), a re-index with nothing changed, the query time of one
// word, a phrase and a prefix, and the index's size beside the text it holds.
//
//   collection_bench [--files N] [--dir DIR]   generates into DIR (/tmp/vellora-collection-bench)
//   collection_bench --tree DIR                indexes DIR as it is
// The index is made afresh in a temporary directory each run.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Collection/CollectionDb.h"
#include "app/Collection/CollectionIndexer.h"

namespace {

namespace fs = std::filesystem;
using namespace vellora;
using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point Start) {
  return std::chrono::duration<double>(TClock::now() - Start).count();
}

// A vocabulary of made-up words, and a skewed choice among them as in real text: a few
// words are everywhere, most are rare.
class TWords {
 public:
  TWords() {
    const char* Syllables[] = {"ka",  "lo", "mi",  "ren", "tus", "vel", "dor", "an",  "is",  "pra",
                               "shi", "om", "bel", "cut", "fen", "gar", "hol", "jin", "nux", "que"};
    std::mt19937 Random(7);
    for (int I = 0; I < 30000; ++I) {
      std::string W;
      const int N = 1 + static_cast<int>(Random() % 4);
      for (int S = 0; S < N; ++S) W += Syllables[Random() % 20];
      Words.push_back(W + std::to_string(I % 7));
    }
  }
  const std::string& Pick(std::mt19937& Random) const {
    // The square of a uniform number leans toward the start of the list.
    const double U = std::uniform_real_distribution<double>(0, 1)(Random);
    return Words[static_cast<size_t>(U * U * U * (Words.size() - 1))];
  }
  const std::string& operator[](size_t I) const { return Words[I]; }

 private:
  std::vector<std::string> Words;
};

std::string Sentence(const TWords& Words, std::mt19937& Random, int Count) {
  std::string S;
  for (int I = 0; I < Count; ++I) {
    if (I) S += ' ';
    const std::string& W = Words.Pick(Random);
    switch (Random() % 20) {
      case 0:
        S += "<B>" + W + "</B>";
        break;
      case 1:
        S += "<I>" + W + "</I>";
        break;
      case 2:
        S += "<A HREF=\"page" + std::to_string(Random() % 1000) + ".htm\">" + W + "</A>";
        break;
      case 3:
        S += W + " &amp;";
        break;
      default:
        S += W;
    }
  }
  return S;
}

// About 20 KB: a title, headings, paragraphs, a list and a small table; one file in fifty
// holds the phrase the benchmark looks for.
std::string Page(const TWords& Words, int N) {
  std::mt19937 Random(static_cast<unsigned>(N) * 2654435761u);
  std::string P = "<HTML><HEAD><TITLE>" + Sentence(Words, Random, 4) + "</TITLE></HEAD><BODY>\n";
  P += "<H1>" + Sentence(Words, Random, 5) + "</H1>\n";
  while (P.size() < 20000) {
    P += "<H2>" + Sentence(Words, Random, 4) + "</H2>\n";
    for (int I = 0; I < 4; ++I) P += "<P>" + Sentence(Words, Random, 60) + "\n";
    P += "<UL><LI>" + Sentence(Words, Random, 8) + "<LI>" + Sentence(Words, Random, 8) + "</UL>\n";
    P += "<TABLE BORDER=1><TR><TD>" + Sentence(Words, Random, 6) + "<TD>" +
         Sentence(Words, Random, 6) + "</TABLE>\n";
  }
  if (N % 50 == 0) P += "<P>the harbour lights of vellora\n";
  return P + "</BODY></HTML>\n";
}

void Generate(const fs::path& Dir, int Files) {
  const fs::path Done = Dir / (".generated-" + std::to_string(Files));
  if (fs::exists(Done)) return;
  fs::remove_all(Dir);
  const TWords Words;
  const TClock::time_point Start = TClock::now();
  for (int N = 0; N < Files; ++N) {
    const fs::path Sub = Dir / ("part" + std::to_string(N / 500));
    if (N % 500 == 0) fs::create_directories(Sub);
    std::ofstream(Sub / ("page" + std::to_string(N) + ".htm"), std::ios::binary) << Page(Words, N);
  }
  std::ofstream{Done};
  std::printf("generated %d files in %s in %.1f s\n", Files, Dir.c_str(), Seconds(Start));
}

// Median and worst of Runs searches, in milliseconds.
void TimeQuery(TCollectionDb& Db, const char* Kind, const std::string& Query) {
  std::vector<double> Ms;
  size_t Hits = 0;
  for (int I = 0; I < 21; ++I) {
    const TClock::time_point Start = TClock::now();
    Hits = Db.Search(Query).Hits.size();
    Ms.push_back(Seconds(Start) * 1000);
  }
  std::sort(Ms.begin(), Ms.end());
  std::printf("query %-7s %-28s %4zu hits   median %6.2f ms   worst %6.2f ms\n", Kind,
              Query.c_str(), Hits, Ms[Ms.size() / 2], Ms.back());
}

int64_t TextBytes(const std::string& DbFile) {
  sqlite3* Db = nullptr;
  sqlite3_open(DbFile.c_str(), &Db);
  sqlite3_stmt* Sum = nullptr;
  sqlite3_prepare_v2(Db,
                     "SELECT sum(length(CAST(title AS BLOB)) + length(CAST(headings AS BLOB)) + "
                     "length(CAST(body AS BLOB)) + length(CAST(links AS BLOB))) FROM text",
                     -1, &Sum, nullptr);
  const int64_t Bytes = sqlite3_step(Sum) == SQLITE_ROW ? sqlite3_column_int64(Sum, 0) : 0;
  sqlite3_finalize(Sum);
  sqlite3_close(Db);
  return Bytes;
}

int64_t FileBytes(const std::string& Name) {
  std::error_code Error;
  int64_t Bytes = 0;
  for (const char* Suffix : {"", "-wal"}) {
    const auto Size = fs::file_size(Name + Suffix, Error);
    if (!Error) Bytes += static_cast<int64_t>(Size);
  }
  return Bytes;
}

}  // namespace

int main(int argc, char** argv) {
  int Files = 20000;
  fs::path Dir = "/tmp/vellora-collection-bench";
  std::string Tree;
  for (int I = 1; I + 1 < argc; I += 2) {
    const std::string A = argv[I];
    if (A == "--files")
      Files = std::atoi(argv[I + 1]);
    else if (A == "--dir")
      Dir = argv[I + 1];
    else if (A == "--tree")
      Tree = argv[I + 1];
  }
  const bool Generated = Tree.empty();
  if (Generated) {
    Generate(Dir / "docs", Files);
    Tree = (Dir / "docs").string();
  }
  const fs::path Work = fs::temp_directory_path() / "vellora-collection-bench-index";
  fs::remove_all(Work);
  fs::create_directories(Work);
  const std::string DbFile = (Work / "COLLECTION.DB").string();

  auto Db = std::make_unique<TCollectionDb>(DbFile);
  TClock::time_point Start = TClock::now();
  const TIndexSummary First = IndexCollection(*Db, {{Tree}, true, {}, nullptr});
  const double FirstSeconds = Seconds(Start);
  std::printf("first index   %s\n              %.2f s, %.1f MB of HTML, %.1f MB/s, %.0f files/s\n",
              DescribeSummary(First).c_str(), FirstSeconds, First.Bytes / 1e6,
              First.Bytes / 1e6 / FirstSeconds, First.Found / FirstSeconds);
  Start = TClock::now();
  const TIndexSummary Again = IndexCollection(*Db, {{Tree}, true, {}, nullptr});
  std::printf("re-index      %s\n              %.3f s\n", DescribeSummary(Again).c_str(),
              Seconds(Start));

  if (Generated) {
    TimeQuery(*Db, "word", "kalo3");
    TimeQuery(*Db, "rare", "harbour");
    TimeQuery(*Db, "phrase", "\"harbour lights of vellora\"");
    TimeQuery(*Db, "prefix", "kal*");
  } else {
    TimeQuery(*Db, "word", "option");
    TimeQuery(*Db, "phrase", "\"command line\"");
    TimeQuery(*Db, "prefix", "conf*");
  }
  Db.reset();  // the log goes into the database file
  const int64_t Index = FileBytes(DbFile);
  const int64_t Text = TextBytes(DbFile);
  std::printf("index size    %.1f MB for %.1f MB of text (%.2f of the text, %.2f of the HTML)\n",
              Index / 1e6, Text / 1e6, static_cast<double>(Index) / Text,
              static_cast<double>(Index) / First.Bytes);
  fs::remove_all(Work);
  return 0;
}
