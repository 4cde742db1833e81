#pragma once
// The document builder: reads the token stream of an HTML file or text and turns it into the
// viewer's document, a list of named anchors, a title and a base reference. It never rejects a
// document; one document is built at a time in each thread, and threads build independently
// (each measures on its own screen canvas).

#include <cstddef>
#include <string>

namespace vellora {

class TSectionList;
class TStringList;

// Builds the document of FileName into Cell (emptied by the caller) and its named anchors into
// NameList: upper-cased name, with the section the anchor stands in (the last anchor of a name
// wins). File errors raise EInOutError; a comment still open at the end keeps the document read
// so far.
void ParseHtmlFile(TSectionList& Cell, TStringList& NameList, const std::string& FileName);
// The same for Length bytes of HTML text in memory; here an open comment raises EParseError.
void ParseHtmlBuffer(TSectionList& Cell, TStringList& NameList, const char* Buffer, size_t Length);

// The TITLE text and the BASE HREF of the document this thread built last.
const std::string& ParsedTitle();
const std::string& ParsedBase();
// The character set it was converted from; empty when it was read as it is.
const std::string& ParsedCharset();

}  // namespace vellora
