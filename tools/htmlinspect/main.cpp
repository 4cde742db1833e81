// htmlinspect: looks inside the reader and the document engine, for tests and for people.
//
//   htmlinspect tokens [--pre] FILE                           the token stream of FILE
//   htmlinspect layout [--metrics fixed|screen] [--width N] [--images on|off] FILE
//                                 the document laid out N wide (600), on exact fixed metrics
//                                 or on the screen's fonts (DocumentDump.h gives the format)
//   htmlinspect render [--width N] [--height H] [--scale S] [--images on|off] --out FILE.png FILE
//                                 the document painted as a viewer N wide (800) shows it, into
//                                 a picture H high (the whole document); --scale S paints it as
//                                 a screen of S device pixels to a logical pixel does, in a
//                                 picture S times as wide and high; a picture larger than PNG
//                                 or memory allows is refused with status 2
//   htmlinspect styles [--width N] [--medium screen|print] FILE
//                                 each element a declaration styles, as the builder opens it:
//                                 its depth in spaces, its tag and the properties its own
//                                 declarations set (DescribeStyle), for a viewer (or paper)
//                                 N wide (800)
//
// layout and render style a document for the width they lay it out at, on screen.
// Documents are read with the viewer's default faces, size and colours, and with images
// shown as the browser's windows show them (--images off: the placeholders instead).
// A file that cannot be read, or any other failure, ends the command with status 2 and the
// error on stderr.

#include <algorithm>
#include <charconv>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/StringList.h"
#include "platform/qt/QtImageDecoder.h"
#include "tools/htmlinspect/DocumentDump.h"
#include "tools/htmlinspect/Render.h"
#include "tools/htmlinspect/TokenDump.h"
#include "viewer/HTMLUn2/Paths.h"
#include "viewer/Htmlparse/Builder.h"
#include "viewer/Htmlparse/DocumentStyles.h"
#include "viewer/Htmlparse/HtmlReader.h"
#include "viewer/Htmlsubs/SectionList.h"

namespace {

constexpr int UsageError = 2;
constexpr int FileError = 2;
constexpr int PictureTooLarge = 2;
constexpr int Failure = 2;

int Usage() {
  std::cerr << "usage: htmlinspect tokens [--pre] FILE\n"
               "       htmlinspect layout [--metrics fixed|screen] [--width N] [--images on|off]"
               " FILE\n"
               "       htmlinspect render [--width N] [--height H] [--scale S] [--images on|off]"
               " --out FILE.png FILE\n"
               "       htmlinspect styles [--width N] [--medium screen|print] FILE\n";
  return UsageError;
}

int FailedToRead(const vellora::EInOutError& E) {
  std::cout.flush();
  std::cerr << "htmlinspect: " << E.Message << '\n';
  return FileError;
}

std::optional<int> PositiveNumber(std::string_view Text) {
  int N = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), N);
  if (Error != std::errc() || End != Text.data() + Text.size() || N <= 0) return std::nullopt;
  return N;
}

int Tokens(const std::vector<std::string_view>& Args) {
  bool Pre = false;
  std::string File;
  for (auto Arg : Args) {
    if (Arg == "--pre")
      Pre = true;
    else if (File.empty() && !Arg.starts_with("--"))
      File = Arg;
    else
      return Usage();
  }
  if (File.empty()) return Usage();

  vellora::THtmlReader Reader;
  try {
    Reader.OpenFileSource(File);
    Reader.InPreformatted = Pre;
    return vellora::DumpTokens(Reader, std::cout);
  } catch (const vellora::EInOutError& E) {
    return FailedToRead(E);
  }
}

// Options with a value, then one file name. False for anything else.
struct TOptions {
  std::optional<std::string_view> Metrics;
  std::optional<int> Width;
  std::optional<int> Height;
  std::optional<int> Scale;
  std::optional<std::string_view> Out;
  bool ShowImages = true;
  vellora::TMedium Medium = vellora::TMedium::Screen;
  std::string File;
};

bool ReadOptions(const std::vector<std::string_view>& Args,
                 const std::vector<std::string_view>& Allowed, TOptions& O) {
  const auto IsAllowed = [&](std::string_view Name) {
    return std::find(Allowed.begin(), Allowed.end(), Name) != Allowed.end();
  };
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string_view Arg = Args[I];
    if (!Arg.starts_with("--")) {
      if (!O.File.empty()) return false;
      O.File = Arg;
      continue;
    }
    if (!IsAllowed(Arg) || I + 1 == Args.size()) return false;
    const std::string_view Value = Args[++I];
    if (Arg == "--metrics") {
      if (Value != "fixed" && Value != "screen") return false;
      O.Metrics = Value;
    } else if (Arg == "--images") {
      if (Value != "on" && Value != "off") return false;
      O.ShowImages = Value == "on";
    } else if (Arg == "--medium") {
      if (Value != "screen" && Value != "print") return false;
      O.Medium = Value == "print" ? vellora::TMedium::Print : vellora::TMedium::Screen;
    } else if (Arg == "--out") {
      O.Out = Value;
    } else {
      const std::optional<int> N = PositiveNumber(Value);
      if (!N) return false;
      (Arg == "--width" ? O.Width : Arg == "--height" ? O.Height : O.Scale) = N;
    }
  }
  return !O.File.empty();
}

// Builds FILE into Doc with the viewer's defaults, styled for Width; false when it cannot be
// read.
bool Load(const TOptions& O, int Width, vellora::TSectionList& Doc, int& Status) {
  vellora::TStringList Names;
  vellora::SetViewerDefaults(Doc);
  Doc.ShowImages = O.ShowImages;
  vellora::SetStyleMedium(O.Medium, Width);
  try {
    vellora::ParseHtmlFile(Doc, Names, O.File);
    // Images are found as the viewer finds them: against the base, else the file's directory.
    Doc.ExpandImageName = [Base = vellora::ParsedBase(),
                           File = vellora::ResolveFileName(O.File)](const std::string& Name) {
      return vellora::ExpandLinkName(Name, Base, File);
    };
    return true;
  } catch (const vellora::EInOutError& E) {
    Status = FailedToRead(E);
    return false;
  }
}

int Layout(const std::vector<std::string_view>& Args) {
  TOptions O;
  if (!ReadOptions(Args, {"--metrics", "--width", "--images"}, O)) return Usage();
  std::unique_ptr<vellora::TQtScreen> Qt;
  vellora::FixedMetricsCanvas Fixed;
  vellora::TCanvas* Canvas = &Fixed;
  if (O.Metrics == "screen") {
    Qt = std::make_unique<vellora::TQtScreen>();
    Canvas = &Qt->Canvas();
  } else {
    vellora::SetScreenCanvas(&Fixed);
  }
  vellora::TSectionList Doc;
  int Status = 0;
  if (!Load(O, O.Width.value_or(600), Doc, Status)) return Status;
  vellora::LayOutAndDumpDocument(Doc, *Canvas, O.Width.value_or(600), std::cout);
  return 0;
}

int Styles(const std::vector<std::string_view>& Args) {
  TOptions O;
  if (!ReadOptions(Args, {"--width", "--medium"}, O)) return Usage();
  vellora::FixedMetricsCanvas Fixed;
  vellora::SetScreenCanvas(&Fixed);
  vellora::TSectionList Doc;
  std::string Trace;
  vellora::TraceStyles(&Trace);
  int Status = 0;
  const bool Loaded = Load(O, O.Width.value_or(800), Doc, Status);
  vellora::TraceStyles(nullptr);
  if (!Loaded) return Status;
  std::cout << Trace;
  return 0;
}

int Render(const std::vector<std::string_view>& Args) {
  TOptions O;
  if (!ReadOptions(Args, {"--width", "--height", "--scale", "--images", "--out"}, O) || !O.Out)
    return Usage();
  vellora::TQtScreen Qt;
  vellora::TSectionList Doc;
  int Status = 0;
  const int Width = O.Width.value_or(800);
  if (!Load(O, Width, Doc, Status)) return Status;
  const int DocHeight = vellora::LayOutForViewer(Doc, Width);
  Doc.GetBackgroundBitmap();
  const int Height = O.Height.value_or(std::max(1, DocHeight));
  const int Scale = O.Scale.value_or(1);
  if (!vellora::PictureFits(Width, Height, Scale)) {
    std::cerr << "htmlinspect: " << vellora::PictureTooLargeText(Width, Height, Scale)
              << "; paint the top of the document with --height H\n";
    return PictureTooLarge;
  }
  const QImage Picture = vellora::PaintDocument(Doc, Width, Height, Scale);
  if (!Picture.save(QString::fromLocal8Bit(O.Out->data(), static_cast<qsizetype>(O.Out->size())),
                    "PNG")) {
    std::cerr << "htmlinspect: cannot write " << *O.Out << '\n';
    return FileError;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  vellora::UseQtImageDecoderUnlessSet();
  if (argc < 2) return Usage();
  const std::string_view Command = argv[1];
  const std::vector<std::string_view> Args(argv + 2, argv + argc);
  try {
    if (Command == "tokens") return Tokens(Args);
    if (Command == "layout") return Layout(Args);
    if (Command == "render") return Render(Args);
    if (Command == "styles") return Styles(Args);
    return Usage();
  } catch (const std::exception& E) {
    std::cout.flush();
    std::cerr << "htmlinspect: " << E.what() << '\n';
  } catch (...) {
    std::cout.flush();
    std::cerr << "htmlinspect: unexpected failure\n";
  }
  return Failure;
}
