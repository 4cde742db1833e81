#pragma once
// TIniFile: the settings, access and directory files, read and written the way the old profile
// functions did. A file is lines: "[Name]" opens a section, "Key=Value" holds a value, a line
// beginning with ";" is a comment; blank and other lines are kept but mean nothing.
//
// What a reader can rely on:
// - Section and key names match without regard to case (Windows-1252 upper case). Blanks and
//   tabs around names and values do not count. A key before the first section belongs to none.
// - A value is the text after the first "=", without a pair of enclosing quotes ('...' or "..."),
//   and at most 255 characters; longer values and defaults are cut there. A key that is present
//   with nothing after "=" reads as the empty string, not as the default.
// - Where a key appears more than once (also in a repeated section of the same name), the first
//   in the file counts; later ones are kept as lines but never read.
// - A missing file, or one that cannot be read, reads as empty: every read gives its default.
// - Every call reads the file afresh; nothing is cached, so another writer's change is seen.
// - A write changes only its own line: every other line, comment, blank line, line ending and
//   the order of sections and keys is written back byte for byte. An existing key keeps its
//   spelling and place; a new key goes after the last key of its section (in a section without
//   keys, after its header and the comments below it); a new section goes at the end, after a
//   blank line. New lines take the file's line ending (that of its first line; "\n" otherwise).
//   Line breaks in a written name or value become blanks, so a write cannot add lines.
// - The first write creates the file. A write goes to a temporary file in the same directory,
//   synced, then renamed over the old file (through a symbolic link to its target), so the old
//   file stays whole whatever fails. The file keeps its permissions.
// - A write that fails (the directory cannot be written, the disk is full, the old file exists
//   but cannot be read) raises EInOutError("Unable to write to " + FileName()) and leaves the old
//   file and the directory as they were.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/StringList.h"

namespace vellora {

// The integer syntax of profile files: an optional sign, then decimal digits, or hexadecimal
// digits after "$"; a leading "0x" or "0X" stands for "$". The value must fit 32 bits; up to 8
// hexadecimal digits give the 32-bit pattern ("$FFFFFFFF" is -1). Anything else, blanks
// included, is not a number.
std::optional<int32_t> ProfileInteger(std::string_view Text);

class TProfileText;

class TIniFile {
 public:
  // FileName is a host path; nothing is read or created until the first call.
  explicit TIniFile(std::string FileName);
  ~TIniFile();
  TIniFile(TIniFile&&) noexcept;
  TIniFile& operator=(TIniFile&&) noexcept;

  const std::string& FileName() const { return FFileName; }

  std::string ReadString(std::string_view Section, std::string_view Ident,
                         std::string_view Default) const;
  // A missing key or a value that is not a ProfileInteger gives Default.
  int32_t ReadInteger(std::string_view Section, std::string_view Ident, int32_t Default) const;
  // An integer; any value other than 0 is true.
  bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) const;

  void WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
  // Written in decimal.
  void WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value);
  // Written as "1" or "0".
  void WriteBool(std::string_view Section, std::string_view Ident, bool Value);

  // Clears Keys, then adds the section's key names in file order, each once, as spelt at its
  // first appearance.
  void ReadSection(std::string_view Section, TStringList& Keys) const;
  // The same, as "Key=Value" strings with the values as ReadString gives them.
  void ReadSectionValues(std::string_view Section, TStringList& Values) const;
  // Removes every section of that name with all its lines up to the next section. Erasing a
  // section that is not there writes nothing.
  void EraseSection(std::string_view Section);

  // Whether a header of that name is in the file (also one without keys).
  bool SectionExists(std::string_view Section) const;
  bool ValueExists(std::string_view Section, std::string_view Ident) const;

  // Between BeginUpdate and CommitUpdate the writes are held in memory (reads see them) and
  // then reach the file in one replacement, so a group of settings is saved whole or not at all.
  // BeginUpdate reads the file as a write would; CommitUpdate raises as a write does and ends
  // the batch either way.
  void BeginUpdate();
  void CommitUpdate();

 private:
  TProfileText Current() const;
  std::string FFileName;
  std::unique_ptr<TProfileText> Pending;
};

}  // namespace vellora
