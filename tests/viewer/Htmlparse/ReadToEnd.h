#pragma once
// Reads every token of a buffer, text areas too, up to its end or a parse error, and fails the
// test when the reader gives more tokens than there are bytes (a read that would never end).

#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"
#include "viewer/Htmlparse/HtmlReader.h"

namespace vellora::testing_support {

inline void ReadToEnd(const std::string& Html) {
  THtmlReader Reader;
  Reader.OpenBufferSource(Html.data(), Html.size());
  size_t Count = 0;
  try {
    Reader.AdvanceChar();
    do {
      Reader.NextToken();
      if (Reader.Token == HtmlSymbol::TextAreaTag) Reader.NextTextAreaToken();
      ASSERT_LE(++Count, Html.size() + 1);
    } while (Reader.Token != HtmlSymbol::EndOfInput);
  } catch (const EParseError&) {
  }
}

}  // namespace vellora::testing_support
