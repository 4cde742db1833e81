/*
 * Turns DOS-style names into host paths in two stages. ExpandFileName works on text, reducing a
 * name to a list of components and joining them with "/"; ResolveFileName then walks that result
 * from the root, looking up one component at a time on the disk. An empty string means not found
 * throughout, and file system errors are taken as absence and not thrown.
 */
#include "platform/FileNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/RegularFile.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// Returns the index just after the last separator, or 0 when there is none, so the path and file
// parts always join back to the whole name.
size_t FilePartStart(std::string_view Name) {
  for (size_t I = Name.size(); I > 0; --I)
    if (IsPathSeparator(Name[I - 1])) return I;
  return 0;
}

char AsciiUpper(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

bool SameIgnoringCase(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
           return AsciiUpper(X) == AsciiUpper(Y);
         });
}

bool HasDrive(std::string_view Name) {
  return Name.size() >= 2 && Name[1] == ':' &&
         ((Name[0] >= 'A' && Name[0] <= 'Z') || (Name[0] >= 'a' && Name[0] <= 'z'));
}

// Appends the components of Text split at Separator-like characters, dropping "." and
// resolving ".." against what is already there (never above the root).
template <typename IsSeparator>
void AppendComponents(std::vector<std::string>& Components, std::string_view Text,
                      IsSeparator Separator) {
  size_t Start = 0;
  while (Start <= Text.size()) {
    size_t End = Start;
    while (End < Text.size() && !Separator(Text[End])) ++End;
    const std::string_view Part = Text.substr(Start, End - Start);
    // Works on the text before any disk lookup, so ".." after a symbolic link removes the link's
    // own name. At the root it is ignored: "/../a" gives "/a".
    if (Part == "..") {
      if (!Components.empty()) Components.pop_back();
    } else if (!Part.empty() && Part != ".") {
      Components.emplace_back(Part);
    }
    // Steps over the separator, and past the end after the last part, which stops the loop.
    // Doubled or trailing separators only yield empty parts, which are dropped.
    Start = End + 1;
  }
}

std::string CurrentDirectory() {
  std::error_code Error;
  const fs::path Dir = fs::current_path(Error);
  // If the current directory cannot be read, relative names start at the root.
  return Error ? std::string("/") : Dir.string();
}

bool Exists(const std::string& Path) {
  std::error_code Error;
  return fs::exists(fs::path(Path), Error);
}

// The entry of Dir named Name, exactly or else ignoring case (the first in byte order, so the
// answer does not depend on the order the host lists the directory); empty when none.
std::string FindEntry(const std::string& Dir, const std::string& Name) {
  const std::string Exact = Dir + (Dir.ends_with('/') ? "" : "/") + Name;
  // The exact name wins, so files differing only in case stay reachable; the directory is listed
  // only when this fails.
  if (Exists(Exact)) return Exact;
  std::error_code Error;
  std::string Best;
  // A directory that cannot be opened gives no entries, and an error midway ends the scan with the
  // best match so far.
  for (fs::directory_iterator It(Dir.empty() ? "/" : Dir, Error), End; !Error && It != End;
       It.increment(Error)) {
    const std::string Entry = It->path().filename().string();
    if (SameIgnoringCase(Entry, Name) && (Best.empty() || Entry < Best)) Best = Entry;
  }
  return Best.empty() ? std::string() : Dir + (Dir.ends_with('/') ? "" : "/") + Best;
}

}  // namespace

bool IsPathSeparator(char C) {
  return C == '/' || C == '\\' || C == ':';
}

std::string ExtractFilePath(std::string_view Name) {
  return std::string(Name.substr(0, FilePartStart(Name)));
}

std::string ExtractFileName(std::string_view Name) {
  return std::string(Name.substr(FilePartStart(Name)));
}

std::string ExtractFileExt(std::string_view Name) {
  const std::string_view File = Name.substr(FilePartStart(Name));
  // Searching the file part alone keeps a dot in a directory name out of the result. "A.TAR.GZ"
  // gives ".GZ".
  const size_t Dot = File.rfind('.');
  return Dot == std::string_view::npos ? std::string() : std::string(File.substr(Dot));
}

std::string ExpandFileName(std::string_view Name) {
  std::vector<std::string> Components;
  std::string_view Rest = Name;
  // The drive is dropped without asking for the current directory, so "C:a.htm" becomes "/a.htm".
  if (HasDrive(Rest)) {
    Rest.remove_prefix(2);
  } else if (Rest.empty() || !IsPathSeparator(Rest.front())) {
    // The host's current directory is a host path: only "/" separates there.
    AppendComponents(Components, CurrentDirectory(), [](char C) { return C == '/'; });
  }
  AppendComponents(Components, Rest, IsPathSeparator);
  std::string Result;
  for (const std::string& Part : Components) Result += "/" + Part;
  // One test covers both cases, so the root gets a single slash: "C:\a\.." and "C:" both give "/",
  // while "C:\docs\" gives "/docs/".
  if (Result.empty() || (!Name.empty() && IsPathSeparator(Name.back()))) Result += "/";
  return Result;
}

std::string ResolveFileName(std::string_view Name) {
  const std::string Expanded = ExpandFileName(Name);
  std::vector<std::string> Components;
  // Splits at "/" alone, because components from the current directory may contain "\" or ":" as
  // ordinary characters.
  AppendComponents(Components, Expanded, [](char C) { return C == '/'; });
  std::string Path = "/";
  for (size_t I = 0; I < Components.size(); ++I) {
    std::string Found = FindEntry(Path, Components[I]);
    const std::string& Part = Components[I];
    // Tried for the last component only, after the name itself was not found. "PAGE.HTM" is looked
    // up as "PAGE.HTMl", which matches "page.html" when case is ignored.
    if (Found.empty() && I + 1 == Components.size() && Part.size() >= 4 &&
        SameIgnoringCase(std::string_view(Part).substr(Part.size() - 4), ".htm"))
      Found = FindEntry(Path, Part + "l");
    if (Found.empty()) return {};
    Path = std::move(Found);
  }
  // The walk loses a trailing slash, so it is put back, except on the root, which already ends in
  // one.
  if (Expanded.size() > 1 && Expanded.ends_with('/') && !Path.ends_with('/')) Path += "/";
  return Path;
}

bool FileExists(std::string_view Name) {
  const std::string Path = ResolveFileName(Name);
  return !Path.empty() && IsRegularFile(Path);
}

}  // namespace vellora
