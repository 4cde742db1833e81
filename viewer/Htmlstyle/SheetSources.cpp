/*
 * Turns sheet addresses into parsed sheets and hands them to a TStyleSet in cascade order.
 * AddSheetAndImports starts a walk that resolves each @import, loads it through the cache and
 * recurses, so a sheet is added only after those it imports. The chain, the media lists and the
 * import count are shared by the whole recursion, while the cache belongs to the caller and can
 * serve many walks.
 */
#include "viewer/Htmlstyle/SheetSources.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/RegularFile.h"

namespace vellora {
namespace {

// The same file under any name: symbolic links and "." or ".." steps resolved.
std::string Canonical(const std::string& Path) {
  char* Real = realpath(Path.c_str(), nullptr);
  // A name that cannot be resolved stays as written, so the empty path of a refused address is
  // still empty when Add tests it.
  if (!Real) return Path;
  std::string Out(Real);
  free(Real);
  return Out;
}

std::string DirectoryOf(const std::string& Path) {
  const size_t Slash = Path.rfind('/');
  if (Slash == std::string::npos) return ".";
  return Slash == 0 ? "/" : Path.substr(0, Slash);
}

// Reads the open file up to Limit bytes; false when it is longer or a read fails.
bool ReadBounded(int Fd, size_t Limit, std::string& Data) {
  char Buffer[65536];
  for (;;) {
    const ssize_t N = read(Fd, Buffer, sizeof Buffer);
    if (N == 0) return true;
    if (N < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Tested before appending, so Data never grows past Limit even when the file grows while it is
    // read.
    if (Data.size() + static_cast<size_t>(N) > Limit) return false;
    Data.append(Buffer, static_cast<size_t>(N));
  }
}

int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

struct TImportWalk {
  TStyleSet& Set;
  TSheetCache& Cache;
  const TSheetResolver& Resolve;
  std::vector<std::string> Chain;  // the files being imported, outermost first
  std::vector<TMediaList> Media;   // the lists that led to the sheet being added
  int Imported = 0;

  void Add(std::shared_ptr<const TStyleSheet> Sheet, const std::string& Directory) {
    for (const TImportRule& Import : Sheet->Imports) {
      const std::string Path = Canonical(Resolve(Import.Url, Directory));
      // Only the current chain is searched: two sheets may both import a third, which is then
      // added twice, each time before its importer. A chain that starts with a file has one level
      // less for imports than that of a STYLE element.
      if (Path.empty() || static_cast<int>(Chain.size()) >= MaxImportDepth ||
          Imported >= MaxImports || std::find(Chain.begin(), Chain.end(), Path) != Chain.end())
        continue;
      // Counted before loading, so imports that fail or come from the cache use up MaxImports too.
      ++Imported;
      std::shared_ptr<const TStyleSheet> Child = Cache.Load(Path);
      if (!Child) continue;
      Chain.push_back(Path);
      Media.push_back(Import.Media);
      Add(std::move(Child), DirectoryOf(Path));
      Media.pop_back();
      Chain.pop_back();
    }
    // Moved only after the loop, which still reads Sheet->Imports.
    Set.AddSheet(std::move(Sheet), Media);
  }
};

}  // namespace

std::shared_ptr<const TStyleSheet> TSheetCache::Load(const std::string& HostPath) {
  const TOpenedFile File = OpenRegularFile(HostPath);
  if (File.Result != TOpenResult::Opened) return nullptr;
  struct stat Info;
  if (fstat(File.Descriptor, &Info) != 0) {
    close(File.Descriptor);
    return nullptr;
  }
  // Taken from the open descriptor, so it describes the file that is read even if the path is
  // replaced meanwhile.
  TEntry Fresh{Info.st_mtim.tv_sec, Info.st_mtim.tv_nsec, Info.st_size,
               Info.st_dev,         Info.st_ino,          nullptr};
  if (const auto It = FEntries.find(HostPath); It != FEntries.end()) {
    const TEntry& E = It->second;
    if (E.Seconds == Fresh.Seconds && E.Nanoseconds == Fresh.Nanoseconds && E.Size == Fresh.Size &&
        E.Device == Fresh.Device && E.Inode == Fresh.Inode) {
      close(File.Descriptor);
      return E.Sheet;
    }
  }
  std::string Text;
  const bool Read = static_cast<size_t>(Info.st_size) <= MaxSheetBytes &&
                    ReadBounded(File.Descriptor, MaxSheetBytes, Text);
  close(File.Descriptor);
  if (!Read) return nullptr;
  Fresh.Sheet = std::make_shared<const TStyleSheet>(ParseStyleSheet(Text));
  // A changed file that is read again keeps its old place in FOrder, so each path stands there
  // once and eviction goes by first load, not last use.
  if (!FEntries.contains(HostPath)) {
    FOrder.push_back(HostPath);
    if (FOrder.size() > MaxEntries) {
      FEntries.erase(FOrder.front());
      FOrder.pop_front();
    }
  }
  FEntries[HostPath] = Fresh;
  return Fresh.Sheet;
}

std::string ResolveLocalSheet(const std::string& Url, const std::string& Directory) {
  // Cut before decoding, so an escaped mark stays in the name: "a%23b.css?v=1" gives "a#b.css".
  std::string Name = Url.substr(0, Url.find_first_of("?#"));
  if (Name.starts_with("file://")) {
    Name.erase(0, 7);
    if (!Name.starts_with('/')) return {};  // file://host/...
  } else if (Name.starts_with("file:")) {
    Name.erase(0, 5);
  } else if (Name.starts_with("//")) {
    return {};
  } else {
    const size_t Colon = Name.find(':');
    const size_t Slash = Name.find('/');
    if (Colon != std::string::npos && (Slash == std::string::npos || Colon < Slash)) return {};
  }
  std::string Decoded;
  for (size_t I = 0; I < Name.size(); ++I) {
    // A malformed escape is kept literally; "%41" gives 4 * 16 + 1 = 65, "A".
    if (Name[I] == '%' && I + 2 < Name.size() && HexDigit(Name[I + 1]) >= 0 &&
        HexDigit(Name[I + 2]) >= 0) {
      const char C = static_cast<char>(HexDigit(Name[I + 1]) * 16 + HexDigit(Name[I + 2]));
      if (C == 0) return {};
      Decoded += C;
      I += 2;
    } else {
      Decoded += Name[I];
    }
  }
  if (Decoded.empty()) return {};
  if (Decoded.starts_with('/')) return Decoded;
  return (Directory.empty() ? std::string(".") : Directory) + "/" + Decoded;
}

void AddSheetAndImports(TStyleSet& Set, std::shared_ptr<const TStyleSheet> Sheet,
                        const TMediaList& Media, const std::string& SheetPath,
                        const std::string& SheetDirectory, TSheetCache& Cache,
                        const TSheetResolver& Resolve) {
  if (!Sheet) return;
  TImportWalk Walk{Set, Cache, Resolve, {}, {Media}};
  // Canonical like the paths Add compares it with, so a sheet that imports itself is caught.
  if (!SheetPath.empty()) Walk.Chain.push_back(Canonical(SheetPath));
  Walk.Add(std::move(Sheet), SheetDirectory);
}

}  // namespace vellora
