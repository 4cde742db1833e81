#pragma once
// A fixture file built with the viewer's defaults and laid out 600 pixels wide on Screen, as
// `htmlinspect layout` dumps it: what the fixtures' .dump files hold.

#include <sstream>
#include <string>

#include "platform/Canvas.h"
#include "platform/StringList.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace vellora::testing_support {

inline std::string FixtureDump(const std::string& HtmlFile, TCanvas& Screen,
                               bool ShowImages = false) {
  TSectionList Doc;
  TStringList Names;
  SetViewerDefaults(Doc);
  Doc.ShowImages = ShowImages;
  ParseHtmlFile(Doc, Names, HtmlFile);
  std::ostringstream Out;
  LayOutAndDumpDocument(Doc, Screen, 600, Out);
  return Out.str();
}

}  // namespace vellora::testing_support
