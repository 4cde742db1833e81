// The collection index: the text taken from a file, walking a tree, incremental runs, ranking,
// the query forms and a damaged index.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Collection/CollectionDb.h"
#include "app/Collection/CollectionIndexer.h"
#include "app/Collection/DocumentText.h"
#include "tests/support/TestImages.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;
using testing_support::TTempDir;

// Makes the missing directories on the way, so a test can name a nested file straight off; a file
// already there is replaced.
void WriteFile(const fs::path& Path, const std::string& Text) {
  fs::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Text;
}

// Title and body go in as they are, unescaped, so that tests can pass markup, entities and raw
// bytes.
std::string Page(const std::string& Title, const std::string& Body) {
  return "<HTML><HEAD><TITLE>" + Title + "</TITLE></HEAD><BODY>" + Body + "</BODY></HTML>";
}

// File names in the order of the hits, so comparing them checks the ranking too; a test that only
// asks what was found sorts them first.
std::vector<std::string> PathsOf(const TSearchResult& Found) {
  std::vector<std::string> Result;
  for (const TSearchHit& Hit : Found.Hits) Result.push_back(fs::path(Hit.Path).filename().string());
  return Result;
}

// The parts do not overlap where headings are concerned: heading text is absent from the body,
// while link text stands in both the body and the links. Comments vanish, runs of blanks shrink to
// one, and the byte E9, with no charset declared, is read as Windows-1252.
TEST(DocumentText, TakesTheTextTheViewerShowsSortedIntoItsParts) {
  TTempDir Dir;
  const std::string File = Dir.Write(
      "doc.htm", Page("Caf\xE9 &amp; Bar",
                      "<H1>Main  heading</H1><!-- hidden words --><P>Body <B>bold</B> text with a "
                      "<A HREF=\"x.htm\">first <I>link</I></A> and <A HREF=\"y.htm\">second</A>."
                      "<TABLE><TR><TD>cell words</TD></TR></TABLE><H2>Sub</H2><P>after"));
  const TDocumentText Text = ReadDocumentText(File);
  EXPECT_EQ(Text.Title, "Caf\xC3\xA9 & Bar");
  EXPECT_EQ(Text.Headings, "Main heading\nSub\n");
  EXPECT_EQ(Text.Body, "Body bold text with a first link and second. cell words after");
  EXPECT_EQ(Text.Links, "first link\nsecond");
  // A missing file is an error, not an empty document.
  EXPECT_THROW(ReadDocumentText(Dir / "none.htm"), EInOutError);
}

// Reading must share no state between threads: twelve reads, three in each of four threads, have
// to give what one read alone gave.
TEST(DocumentText, ThreadsReadDocumentsSideBySide) {
  TTempDir Dir;
  std::string Body;
  // Two thousand paragraphs make a read long enough for the threads to overlap.
  for (int I = 0; I < 2000; ++I) Body += "<P>word" + std::to_string(I) + " <B>bold</B> <H3>h</H3>";
  const std::string File = Dir.Write("big.htm", Page("Big", Body));
  const TDocumentText Alone = ReadDocumentText(File);
  // Sized before the threads start, so that the references they hold stay valid; a thread writes
  // only its own element.
  std::vector<TDocumentText> Results(4);
  std::vector<std::thread> Threads;
  for (TDocumentText& Result : Results)
    Threads.emplace_back([&Result, &File] {
      for (int Round = 0; Round < 3; ++Round) Result = ReadDocumentText(File);
    });
  // Every thread must be done before its result is compared.
  for (std::thread& T : Threads) T.join();
  for (const TDocumentText& Result : Results) {
    EXPECT_EQ(Result.Title, Alone.Title);
    EXPECT_EQ(Result.Body, Alone.Body);
    EXPECT_EQ(Result.Headings, Alone.Headings);
  }
}

// Gives a test its own directory, with the index beside the tree it indexes rather than inside it.
// Dir has to be declared first, since Root and DbFile are initialised from it.
class CollectionTest : public ::testing::Test {
 protected:
  // One run over the single root, with no progress callback and no cancel flag.
  TIndexSummary Index(TCollectionDb& Db, bool Whole = false) {
    return IndexCollection(Db, {{Root.string()}, Whole, {}, nullptr});
  }
  TTempDir Dir;
  fs::path Root = Dir.Path / "docs";
  std::string DbFile = Dir / "COLLECTION.DB";
};

// The first run meets the things a walk can trip over; the later ones must read only files that
// changed and drop those that are gone. The upper-case HTX shows that the extension's case does
// not matter, notes.txt that other extensions are passed over.
TEST_F(CollectionTest, IndexesATreeAndThenOnlyWhatChanged) {
  WriteFile(Root / "a.htm", Page("Alpha", "<P>apple orchard"));
  WriteFile(Root / "sub" / "b.html", Page("Beta", "<P>banana grove"));
  WriteFile(Root / "sub" / "deeper" / "c.HTX", Page("Gamma", "<P>cherry tree"));
  WriteFile(Root / "notes.txt", "apple banana cherry");
  WriteFile(Dir.Path / "outside" / "o.htm", Page("Out", "<P>apple outside"));
  // Followed without a check, this link would lead the walk round in circles.
  fs::create_directory_symlink(Root, Root / "sub" / "loop");
  fs::create_directory_symlink(Dir.Path / "outside", Root / "away");
  fs::create_symlink(Dir.Path / "outside" / "o.htm", Root / "out.htm");
  // A second name for a page already in the tree; it must not count as another file.
  fs::create_symlink(Root / "a.htm", Root / "same.htm");
  fs::create_symlink(Root / "missing.htm", Root / "broken.htm");
  // Opening a pipe that has no writer blocks, so a walk that tried to read this one would hang the
  // test.
  ASSERT_EQ(mkfifo((Root / "pipe.htm").c_str(), 0600), 0);

  TCollectionDb Db(DbFile);
  EXPECT_FALSE(Db.Rebuilt());
  TIndexSummary First = Index(Db);
  EXPECT_EQ(First.Found, 4);  // the file linked from outside too, not its directory
  EXPECT_EQ(First.Read, 4);
  EXPECT_EQ(First.Skipped, 2);  // the dangling link and the pipe
  // A page reached through a link is listed under its target's name, o.htm, not the link's
  // out.htm.
  EXPECT_EQ(PathsOf(Db.Search("apple")), (std::vector<std::string>{"o.htm", "a.htm"}));
  EXPECT_EQ(DescribeSummary(First),
            "4 files: 4 read, 0 unchanged, 0 removed, 2 skipped (unreadable)");

  const TIndexSummary Again = Index(Db);
  EXPECT_EQ(Again.Read, 0);
  EXPECT_EQ(Again.Unchanged, 4);

  // The new text has another length too, so the file differs in size even if its time stamp is too
  // coarse to show the change.
  WriteFile(Root / "sub" / "b.html", Page("Beta", "<P>blueberry grove, changed"));
  fs::remove(Root / "sub" / "deeper" / "c.HTX");
  const TIndexSummary Changed = Index(Db);
  EXPECT_EQ(Changed.Read, 1);
  EXPECT_EQ(Changed.Unchanged, 2);
  EXPECT_EQ(Changed.Removed, 1);
  EXPECT_EQ(PathsOf(Db.Search("blueberry")), std::vector<std::string>{"b.html"});
  // The words of the old text must go with it, not only the new ones be added.
  EXPECT_TRUE(Db.Search("banana").Hits.empty());
  EXPECT_TRUE(Db.Search("cherry").Hits.empty());
  EXPECT_EQ(Db.FileCount(), 3);
}

// A tree as Debian's documentation lays it out: pages that are links into a sibling package's
// directory, and directories linked from elsewhere in the collection.
TEST_F(CollectionTest, LinksAreFollowedOnceAndEveryFileLeftOutIsCountedByItsReason) {
  const fs::path Other = Dir.Path / "other";
  const fs::path Sibling = Dir.Path / "bash";
  WriteFile(Sibling / "bashref.html", Page("Reference", "<P>builtin commands"));
  WriteFile(Root / "inner" / "i.htm", Page("Inner", "<P>inner page"));
  // A relative link counts from the directory it lies in, so this leads from docs to its sibling
  // bash.
  fs::create_symlink("../bash/bashref.html", Root / "bashref.html");
  fs::create_symlink(Sibling / "bashref.html", Root / "again.htm");  // the same file once more
  fs::create_directory_symlink(Root / "inner", Root / "shortcut");   // walked once
  WriteFile(Other / "o.htm", Page("Other", "<P>other root"));
  fs::create_directory_symlink(Other, Root / "to-other");   // inside a root of the run
  fs::create_directory_symlink(Sibling, Root / "to-bash");  // outside every root
  WriteFile(Root / "huge.htm", "<P>");
  // One byte over 64 MiB. Growing the file by a resize avoids writing that much data.
  fs::resize_file(Root / "huge.htm", (64 << 20) + 1);

  TCollectionDb Db(DbFile);
  // The third root does not exist; it is reported by name while the other two are still indexed.
  const TIndexSummary Summary = IndexCollection(
      Db, {{Root.string(), Other.string(), (Dir.Path / "none").string()}, false, {}, nullptr});
  // Found takes in the file that is too large, so 4 is 3 read and 1 skipped. An unreadable entry
  // is not among those found: the last summary of this test has 3 files, all unchanged or too
  // large, and the dangling link only among the 2 skipped.
  EXPECT_EQ(Summary.Found, 4);
  EXPECT_EQ(Summary.Read, 3);
  EXPECT_EQ(Summary.Skipped, 1);
  EXPECT_EQ(Summary.TooLarge, 1);
  EXPECT_EQ(PathsOf(Db.Search("builtin")), std::vector<std::string>{"bashref.html"});
  // The path stored is the target's canonical one, which is how two links to one file become one
  // entry.
  EXPECT_EQ(Db.Search("builtin").Hits.front().Path, fs::canonical(Sibling / "bashref.html").string());
  std::vector<std::string> Both = PathsOf(Db.Search("inner OR other"));
  std::sort(Both.begin(), Both.end());
  EXPECT_EQ(Both, (std::vector<std::string>{"i.htm", "o.htm"}));
  EXPECT_EQ(Summary.UnreadableRoots, std::vector<std::string>{(Dir.Path / "none").string()});
  // A single reason is given without a number; with two, as at the end of this test, each gets its
  // own count.
  const std::string Said = "4 files: 3 read, 0 unchanged, 0 removed, 1 skipped (too large)";
  EXPECT_EQ(DescribeSummary(Summary), Said + "; cannot read the directory " + Dir / "none");

  // Nothing counts as removed afterwards: the large file never entered the index, and the page of
  // the other root is outside this run.
  fs::remove(Root / "huge.htm");
  fs::create_symlink(Root / "gone.htm", Root / "dangling.htm");
  WriteFile(Root / "big.htm", "<P>");
  fs::resize_file(Root / "big.htm", (64 << 20) + 1);
  // Alone, the docs lead into no other root: the link to it is not followed.
  EXPECT_EQ(DescribeSummary(Index(Db)),
            "3 files: 0 read, 2 unchanged, 0 removed, 2 skipped (1 unreadable, 1 too large)");
}

// Files indexed before the stop are stored, so the next run has only the other two to read.
TEST_F(CollectionTest, ACancelledRunKeepsWhatItIndexed) {
  for (const char* Name : {"a.htm", "b.htm", "c.htm"})
    WriteFile(Root / Name, Page(Name, "<P>word"));
  TCollectionDb Db(DbFile);
  std::atomic<bool> Cancel = false;
  // The first progress report sets the flag, which stops the run after exactly one file.
  TIndexRun Run{
      {Root.string()}, true, [&Cancel](const TIndexProgress&) { Cancel = true; }, &Cancel};
  const TIndexSummary Summary = IndexCollection(Db, Run);
  EXPECT_TRUE(Summary.Cancelled);
  EXPECT_EQ(Summary.Read, 1);
  EXPECT_EQ(Db.FileCount(), 1);
  EXPECT_EQ(Index(Db).Read, 2);  // the next run reads the rest
}

// Removal depends on the kind of run: a partial one only judges files under its own roots, while a
// run over the whole collection also drops what lies under roots no longer given.
TEST_F(CollectionTest, FilesOfOtherRootsStayUnlessTheRunIsTheWholeCollection) {
  WriteFile(Root / "a.htm", Page("Alpha", "<P>apple"));
  const fs::path Other = Dir.Path / "other";
  WriteFile(Other / "z.htm", Page("Zed", "<P>apple"));
  TCollectionDb Db(DbFile);
  IndexCollection(Db, {{Root.string(), Other.string()}, true, {}, nullptr});
  EXPECT_EQ(Index(Db).Removed, 0);  // another root's files are not this run's
  EXPECT_EQ(Db.FileCount(), 2);
  EXPECT_EQ(Index(Db, true).Removed, 1);  // the collection no longer holds the other root
  EXPECT_EQ(PathsOf(Db.Search("apple")), std::vector<std::string>{"a.htm"});
}

// The body page has the word twice and still comes last, so a heading outweighs repetition in the
// text and the title outweighs both. The order is the point here, so the names are not sorted.
TEST_F(CollectionTest, RanksTitleAndHeadingsAboveBodyText) {
  WriteFile(Root / "body.htm", Page("Notes", "<P>zebra zebra among other words here"));
  WriteFile(Root / "heading.htm", Page("Notes", "<H2>Zebra</H2><P>other words here"));
  WriteFile(Root / "title.htm", Page("Zebra", "<P>other words here"));
  TCollectionDb Db(DbFile);
  Index(Db);
  EXPECT_EQ(PathsOf(Db.Search("zebra")),
            (std::vector<std::string>{"title.htm", "heading.htm", "body.htm"}));
}

// Words side by side must all occur but in any order, quotes ask for them in sequence, and a star
// matches the rest of a word.
TEST_F(CollectionTest, PhrasesPrefixesAndOperatorsWithMarkedSnippets) {
  WriteFile(Root / "fox.htm", Page("Fox", "<P>the quick brown fox jumps"));
  WriteFile(Root / "mixed.htm", Page("Mixed", "<P>brown is quick, the dog said"));
  TCollectionDb Db(DbFile);
  Index(Db);
  const struct {
    const char* Query;
    std::vector<std::string> Files;
  } Cases[] = {
      {"\"quick brown\"", {"fox.htm"}},
      {"quick brown", {"fox.htm", "mixed.htm"}},
      {"jum*", {"fox.htm"}},
      {"quick NOT fox", {"mixed.htm"}},
      {"dog OR jumps", {"fox.htm", "mixed.htm"}},
      {"elephant", {}},
  };
  for (const auto& Case : Cases) {
    std::vector<std::string> Found = PathsOf(Db.Search(Case.Query));
    // The table says which files match, not how they rank.
    std::sort(Found.begin(), Found.end());
    EXPECT_EQ(Found, Case.Files) << Case.Query;
  }
  const std::vector<TSearchHit> Hits = Db.Search("\"quick brown\"").Hits;
  ASSERT_EQ(Hits.size(), 1u);
  EXPECT_EQ(Hits[0].Title, "Fox");
  // The bytes 02 and 03 enclose the match, here the whole phrase in one pair.
  EXPECT_EQ(Hits[0].Snippet, "the \x02quick brown\x03 fox jumps");
  // The answer is the word as it stands in the text, not the query: "jum*" gives "jumps".
  EXPECT_EQ(Db.FirstMatch(Hits[0].Id, "jum*"), "jumps");
  EXPECT_EQ(Db.FirstMatch(Hits[0].Id, "fox"), "fox");  // in the body, not the title
}

TEST_F(CollectionTest, WordsOfEveryScriptAreFoundWithoutRegardToCase) {
  // Pages with this tag are read as UTF-8; the French one goes without it.
  const std::string Utf8 = "<meta charset=utf-8>";
  WriteFile(Root / "ru.htm",
            Page("Ru", Utf8 + "<P>\xD0\x81\xD0\xB6 \xD0\xB8 \xD0\xBC\xD1\x91\xD0\xB4"));
  WriteFile(
      Root / "el.htm",
      Page("El", Utf8 + "<P>\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1"));
  // 日本語の文章です: Japanese, no spaces.
  WriteFile(
      Root / "ja.htm",
      Page("Ja", Utf8 + "<P>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB"
                        "\xA0\xE3\x81\xA7\xE3\x81\x99"));
  WriteFile(Root / "fr.htm", Page("Fr", "<P>caf\xE9 cr\xE8me"));  // Windows-1252
  TCollectionDb Db(DbFile);
  Index(Db);
  // The Japanese queries are parts of a sentence without blanks, two and four characters long, so
  // matching cannot rest on words set apart by spaces.
  const struct {
    const char* Query;
    std::vector<std::string> Files;
  } Cases[] = {
      {"\xD1\x91\xD0\xB6", {"ru.htm"}},          // ёж for Ёж
      {"\xD0\x9C\xD0\x81\xD0\x94", {"ru.htm"}},  // МЁД for мёд
      {"\xCE\x9A\xCE\x91\xCE\x9B\xCE\x97\xCE\x9C\xCE\x88\xCE\xA1\xCE\x91", {"el.htm"}},  // ΚΑΛΗΜΈΡΑ
      {"\xE6\x96\x87\xE7\xAB\xA0", {"ja.htm"}},  // 文章, inside the sentence
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE", {"ja.htm"}},  // 日本語の
      {"CAFE", {"fr.htm"}},  // Latin letters lose their accents
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(PathsOf(Db.Search(Case.Query)), Case.Files) << Case.Query;
}

// A search past its time stops as too broad, with no snippet made after that; one whose flag
// is set stops as cancelled; either leaves the connection searching as before.
TEST_F(CollectionTest, ASearchStopsAtItsTimeOrWhenCancelled) {
  // Every page holds "common" and the same 200 words, so one query matches all 300 pages and has
  // real work to do.
  std::string Words;
  for (int I = 0; I < 200; ++I) Words += " word" + std::to_string(I);
  for (int I = 0; I < 300; ++I)
    WriteFile(Root / ("p" + std::to_string(I) + ".htm"), Page("P", "<P>common" + Words));
  TCollectionDb Db(DbFile);
  Index(Db);

  // More matches than the limit of 5 do not make a search too broad; only its time does.
  const TSearchResult Listed = Db.Search("common", 5);
  EXPECT_FALSE(Listed.TooBroad);
  ASSERT_EQ(Listed.Hits.size(), 5u);
  // The literal is split because c is a hexadecimal digit: joined, "\x02c" would be read as one
  // escape.
  for (const TSearchHit& Hit : Listed.Hits)
    EXPECT_TRUE(
        Hit.Snippet.starts_with("\x02"
                                "common\x03"))
        << Hit.Snippet;

  // With no time at all the search is over its limit from the start. Hits may still be listed, but
  // without snippets.
  const TSearchResult Over = Db.Search("common", 50, {std::chrono::milliseconds(0)});
  EXPECT_TRUE(Over.TooBroad);
  EXPECT_FALSE(Over.Cancelled);
  for (const TSearchHit& Hit : Over.Hits) EXPECT_EQ(Hit.Snippet, "");

  // The flag is set beforehand and a whole minute allowed, so only the flag can end this search.
  const std::atomic<bool> Stop = true;
  const TSearchResult Cancelled = Db.Search("common", 50, {std::chrono::minutes(1), &Stop});
  EXPECT_TRUE(Cancelled.Cancelled);
  EXPECT_FALSE(Cancelled.TooBroad);

  // Neither stop may linger on the connection: a full search afterwards returns all 300 pages.
  EXPECT_EQ(Db.Search("common OR word7", 300).Hits.size(), 300u);
  EXPECT_EQ(TooBroadMessage(0),
            "The search was too broad and stopped after 3 seconds. More words, or a longer "
            "prefix, narrow it.");
}

// The index is empty, so the error must come from the query's form and not from what is stored.
// "nosuch:word" asks for a column that does not exist.
TEST_F(CollectionTest, AQueryThatIsNotUnderstoodSaysSo) {
  TCollectionDb Db(DbFile);
  for (const char* Bad : {"\"unclosed", "AND", "apple AND", "(apple", "nosuch:word", "*"}) {
    try {
      Db.Search(Bad);
      // Reached only when no error was thrown; without it a query wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << Bad << " was taken";
    } catch (const EQueryError& Error) {
      EXPECT_TRUE(Error.Message.starts_with("The search is not understood")) << Error.Message;
    }
  }
}

// Another connection holding the write lock, as a run writing the index does.
class TWriteLock {
 public:
  // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
  // write.
  explicit TWriteLock(const std::string& File) {
    sqlite3_open(File.c_str(), &Db);
    EXPECT_EQ(sqlite3_exec(Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~TWriteLock() { sqlite3_close(Db); }  // rolls back

 private:
  sqlite3* Db = nullptr;
};

bool IsBusyMessage(const std::string& Message) {
  return Message.starts_with("The collection is being indexed by another run");
}

// A run that cannot get the lock another holds waits, then fails and keeps every row; opening
// the index meanwhile makes nothing anew, a new one is not made over the other's lock either.
TEST_F(CollectionTest, ALockAnotherRunHoldsFailsTheRunAndKeepsTheIndex) {
  WriteFile(Root / "a.htm", Page("Alpha", "<P>apple"));
  WriteFile(Root / "b.htm", Page("Beta", "<P>banana"));
  TCollectionDb Db(DbFile);
  Index(Db);
  // Gives the blocked run something new to write, and the run after it something to read.
  WriteFile(Root / "c.htm", Page("Gamma", "<P>cherry"));
  {
    // Held to the end of this block; the second connection, declared later, closes before the lock
    // is let go.
    TWriteLock Other(DbFile);
    TCollectionDb Again(DbFile);
    EXPECT_FALSE(Again.Rebuilt());
    try {
      Index(Again);
      ADD_FAILURE() << "the run took the index another holds";
    } catch (const ECollectionBusy& Busy) {
      EXPECT_TRUE(IsBusyMessage(Busy.Message)) << Busy.Message;
    }
    // The lock keeps out writers only, so searching goes on, even on the connection whose run has
    // just failed.
    EXPECT_EQ(PathsOf(Again.Search("apple")), std::vector<std::string>{"a.htm"});
  }
  // The two pages indexed before are still there, and with the lock gone the next run picks up the
  // third.
  EXPECT_EQ(Db.FileCount(), 2);
  EXPECT_EQ(Index(Db).Read, 1);

  const std::string Fresh = Dir / "FRESH.DB";
  // The other connection has only just begun this database, so there are no tables yet. Opening it
  // must fail as busy and leave the file in place.
  TWriteLock Maker(Fresh);
  EXPECT_THROW(TCollectionDb{Fresh}, ECollectionBusy);
  EXPECT_TRUE(fs::exists(Fresh));
}

// Returns the spoiled bytes and leaves the file alone. With its first 4096 bytes intact it still
// looks like a database, so the damage shows only when later pages are read. The filler depends on
// the position alone: 0 at 4096, 7 at 4097, and so on, cut to a byte.
std::string CorruptPages(const std::string& File) {
  std::ifstream In(File, std::ios::binary);
  std::string Bytes((std::istreambuf_iterator<char>(In)), {});
  // Keep the header page, spoil the rest.
  for (size_t I = 4096; I < Bytes.size(); ++I) Bytes[I] = static_cast<char>(I * 7);
  return Bytes;
}

// A file that is no database, one with damaged pages and one of a later version are all replaced
// by a new index, and the run says so in its summary.
TEST_F(CollectionTest, ADamagedOrForeignIndexIsMadeAnew) {
  std::string Text;
  // Three thousand different words make the index much larger than the page that is spared.
  for (int I = 0; I < 3000; ++I) Text += "<P>lorem" + std::to_string(I);
  WriteFile(Root / "a.htm", Page("Alpha", Text));
  {
    TCollectionDb Db(DbFile);
    Index(Db);
  }
  // Read after the block above has closed the database, so that the file holds the finished index.
  const std::string Damaged = CorruptPages(DbFile);
  const struct {
    const char* Name;
    std::string Bytes;  // empty: a database of a later version
  } Cases[] = {{"no database", "this is not a database file at all"},
               {"damaged pages", Damaged},
               {"later version", ""}};
  for (const auto& Case : Cases) {
    // Clears away what the case before left, so that each starts from its own file.
    fs::remove(DbFile);
    if (Case.Bytes.empty()) {
      sqlite3* Db = nullptr;
      sqlite3_open(DbFile.c_str(), &Db);
      sqlite3_exec(Db, "CREATE TABLE t(x); PRAGMA user_version=99", nullptr, nullptr, nullptr);
      sqlite3_close(Db);
    } else {
      WriteFile(DbFile, Case.Bytes);
    }
    TCollectionDb Db(DbFile);
    const TIndexSummary Summary = Index(Db);
    EXPECT_TRUE(Summary.Rebuilt) << Case.Name;
    // A new index knows no files, so the page is read again although it has not changed.
    EXPECT_EQ(Summary.Read, 1) << Case.Name;
    EXPECT_EQ(PathsOf(Db.Search("lorem2999")), std::vector<std::string>{"a.htm"}) << Case.Name;
  }
}

}  // namespace
}  // namespace vellora
