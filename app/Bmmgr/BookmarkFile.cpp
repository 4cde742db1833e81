/*
 * Turns the bookmark file's text into a TBookmarkList and back. ParseBookmarks sorts lines into
 * bookmarks and kept lines, and FormatBookmarks merges the two by the count stored with each kept
 * line. Reading and saving go through these, while AppendBookmark extends the file's own text
 * without parsing it. Both writers hand ReplaceFile the whole new text.
 */
#include "app/Bmmgr/BookmarkFile.h"

#include "platform/Exceptions.h"
#include "platform/Unicode.h"
#include "platform/WholeFile.h"
#include "platform/Win1252.h"

namespace vellora {
namespace {

constexpr size_t MaxLine = 255;  // the old string length of a line
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view EncodedBlank = "%20";

bool IsControl(char C) {
  const auto U = static_cast<unsigned char>(C);
  return (U < 0x20 && C != '\t') || U == 0x7F;
}

bool IsBookmark(std::string_view Line) {
  if (Utf8Length(Line) > MaxLine || Line.find(' ') == std::string_view::npos) return false;
  for (const char C : Line) {
    if (IsControl(C)) return false;
  }
  return true;
}

std::string Replaced(std::string_view Text, std::string_view From, std::string_view To) {
  std::string Result;
  for (size_t At; (At = Text.find(From)) != std::string_view::npos;) {
    Result.append(Text.substr(0, At)).append(To);
    Text.remove_prefix(At + From.size());
  }
  return Result.append(Text);
}

// A control character would break the line, so it is written as a blank.
std::string OneLine(std::string Text) {
  for (char& C : Text) {
    if (IsControl(C)) C = ' ';
  }
  return Text;
}

std::string BookmarkLine(const TBookmark& Bookmark) {
  // OneLine runs first, so a line end inside the location becomes a blank and then "%20"; the
  // first plain blank on the line is thus the separator.
  return Replaced(OneLine(Bookmark.Location), " ", EncodedBlank) + " " +
         OneLine(Bookmark.Description) + std::string(LineEnd);
}

}  // namespace

TBookmarkList ParseBookmarks(std::string_view Data) {
  TBookmarkList List;
  while (!Data.empty()) {
    const size_t End = Data.find('\n');
    std::string_view Line = Data.substr(0, End);
    Data.remove_prefix(End == std::string_view::npos ? Data.size() : End + 1);
    if (Line.ends_with('\r')) Line.remove_suffix(1);
    if (!IsBookmark(Line)) {
      // After is the count of bookmarks seen so far: a kept line between the second and third gets
      // 2.
      List.Kept.push_back({List.Items.size(), std::string(Line)});
      continue;
    }
    const size_t Blank = Line.find(' ');
    // "a%20b.htm My own page" gives the location "a b.htm" and the description "My own page",
    // whose later blanks are left as they are.
    List.Items.push_back(
        {Replaced(Line.substr(0, Blank), EncodedBlank, " "), std::string(Line.substr(Blank + 1))});
  }
  return List;
}

std::string FormatBookmarks(const TBookmarkList& List) {
  std::string Text;
  auto Kept = List.Kept.begin();
  // Takes one turn more than there are bookmarks, so that lines kept after the last one are
  // written too.
  for (size_t I = 0; I <= List.Items.size(); ++I) {
    // Kept lines beyond the last bookmark (after deletions) go at the end.
    for (; Kept != List.Kept.end() && (Kept->After <= I || I == List.Items.size()); ++Kept) {
      Text.append(Kept->Text).append(LineEnd);
    }
    if (I < List.Items.size()) Text += BookmarkLine(List.Items[I]);
  }
  return Text;
}

void ReadBookmarkFile(const std::string& FileName, TBookmarkList& List) {
  std::string Data;
  const bool Read = ReadWholeFile(FileName, Data);
  List = ParseBookmarks(TextFileToUtf8(std::move(Data)));
  // Set last, because the assignment above replaces the whole list and resets the flag.
  List.Unread = !Read;
}

void AppendBookmark(const std::string& FileName, const TBookmark& Bookmark) {
  std::string Data;
  if (!ReadWholeFile(FileName, Data)) throw EInOutError("Unable to write to " + FileName);
  // A file of the old code page becomes UTF-8 with its new line.
  Data = TextFileToUtf8(std::move(Data));
  // Without this the new bookmark would run on from an unfinished last line.
  if (!Data.empty() && !Data.ends_with('\n')) Data += LineEnd;
  ReplaceFile(FileName, Data + BookmarkLine(Bookmark));
}

void WriteBookmarkFile(const std::string& FileName, const TBookmarkList& List) {
  if (List.Unread) throw EInOutError("Unable to write to " + FileName);
  ReplaceFile(FileName, FormatBookmarks(List));
}

}  // namespace vellora
