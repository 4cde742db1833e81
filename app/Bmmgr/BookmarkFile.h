#pragma once
// The bookmark file, UTF-8 (one in Windows-1252, as old files are, reads the same and is written
// back in UTF-8): one bookmark a line, ended by CR LF - the location, one blank, then the
// description. A blank inside a location is written "%20" and read back as a blank, so a path
// with blanks survives the split at the first blank and older files read as before.
//
// A line that is no bookmark - one without a blank, one of more than 255 characters, one
// holding control characters - is not listed but kept, and written back in its place among
// the bookmarks, so a save never shortens a file it did not fully understand.

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

struct TBookmark {
  std::string Location;
  std::string Description;
  bool operator==(const TBookmark&) const = default;
};

struct TBookmarkList {
  struct TKeptLine {
    size_t After;  // the number of bookmarks before it in the file
    std::string Text;
    bool operator==(const TKeptLine&) const = default;
  };
  std::vector<TBookmark> Items;
  std::vector<TKeptLine> Kept;
  // The file was there but could not be read: rewriting it would lose it.
  bool Unread = false;
};

TBookmarkList ParseBookmarks(std::string_view Data);
// The file's text: the bookmarks in order, each kept line where it was.
std::string FormatBookmarks(const TBookmarkList& List);

// Reads FileName into List. A missing file gives no bookmarks; so does one that cannot be read,
// which makes the List Unread.
void ReadBookmarkFile(const std::string& FileName, TBookmarkList& List);
// Adds the bookmark's line to the end of the file as it is now, creating it if need be.
// Raises EInOutError("Unable to write to " + FileName) and leaves the file as it was when the
// file cannot be read or written.
void AppendBookmark(const std::string& FileName, const TBookmark& Bookmark);
// Replaces the file by FormatBookmarks(List), whole or not at all, raising as AppendBookmark
// does; also for a List that is Unread.
void WriteBookmarkFile(const std::string& FileName, const TBookmarkList& List);

}  // namespace vellora
