#include "app/Startup/Headless.h"

#include "app/Collection/CollectionCommands.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Files/FileUrl.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/PictureSize.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace vellora {
namespace {

constexpr int DefaultRenderWidth = 800;
// The tallest picture painted: the height a laid-out document scrolled to in its design.
constexpr int MaxRenderHeight = 32500;
constexpr int Failed = 2;

constexpr const char* Usage =
    "usage: vellora [FILE]                            the browser, showing FILE\n"
    "       vellora --print OUT.pdf FILE              prints FILE into the PDF file OUT.pdf\n"
    "       vellora --render OUT.png [--width N] FILE paints FILE as a viewer N pixels wide\n"
    "                                                 (800 unless given) shows it, into OUT.png\n"
    "       vellora --index DIR...                    indexes the HTML files under each DIR for\n"
    "                                                 the collection search\n"
    "       vellora --search \"QUERY\"                  the files of the collection that match:\n"
    "                                                 words, \"a phrase\", prefix*, AND, OR, NOT\n"
    "       vellora --version                         the program's name and version\n"
    "       vellora --help, -h                        this list\n";
constexpr const char* VersionText = "Vellora HTML Viewer Version 1.21\n";

struct TCommand {
  std::string_view Kind;  // "--print", "--render", "--help", "--version"; "unknown" (an option)
  std::string Out;
  std::string File;
  int Width = DefaultRenderWidth;
};

bool IsOption(std::string_view A) {
  return A == "--print" || A == "--render" || A == "--width" || A == "--help" || A == "--version";
}

// An argument that begins with "-" is an option, unless a file has that name.
bool LooksLikeOption(std::string_view A) {
  std::error_code Error;
  return A.starts_with('-') && !std::filesystem::exists(std::string(A), Error);
}

// The command the arguments give; a message for arguments that give none.
TCommand ParseCommand(const std::vector<std::string_view>& Args, std::string& Error) {
  TCommand Command;
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string_view A = Args[I] == "-h" ? "--help" : Args[I];
    const bool HasValue = I + 1 < Args.size();
    if (A == "--help" || A == "--version") {
      Command.Kind = A;
      return Command;
    }
    if ((A == "--print" || A == "--render") && HasValue && Command.Kind.empty()) {
      Command.Kind = A;
      Command.Out = Args[++I];
    } else if (A == "--width" && HasValue) {
      const std::string Value(Args[++I]);
      size_t End = 0;
      try {
        Command.Width = std::stoi(Value, &End);
      } catch (const std::exception&) {
        End = 0;
      }
      if (End != Value.size() || Command.Width < 1 || Command.Width > 20000) {
        Error = "--width takes a number of pixels from 1 to 20000";
        return {};
      }
    } else if (!LooksLikeOption(A) && Command.File.empty()) {
      Command.File = FileNameOfLocation(std::string(A));
    } else if (LooksLikeOption(A) && !IsOption(A)) {
      // One line: the list of options is a command away.
      Error = "unknown option " + std::string(A) + " (vellora --help lists the options)";
      Command.Kind = "unknown";
      return Command;
    } else {
      Error = "unexpected argument: " + std::string(A);
      return {};
    }
  }
  if (Command.Kind.empty() || Command.File.empty()) Error = "a command and a FILE are needed";
  return Command;
}

void PrintToPdf(THTMLViewer& Viewer, const std::string& Out) {
  const std::unique_ptr<QPrinter> Pdf = MakePdfPrinter(Out);
  TQtPrinter Printer(*Pdf);
  Viewer.PrintDocument(Printer, 1, 9999);
}

void RenderToPng(THTMLViewer& Viewer, int Width, const std::string& Out) {
  // Shown (on no screen), so that the form controls are laid out as a window shows them. Its
  // scroll box takes the viewer's width only then: the height is read from the layout for it.
  Viewer.setAttribute(Qt::WA_DontShowOnScreen);
  Viewer.show();
  QApplication::processEvents();
  // The viewer made as tall as the document, so that its window shows all of it; a short
  // document shows in the viewer's first height.
  const TThumbScrollBox& Box = Viewer.ScrollBox();
  const int Frame = Viewer.height() - Box.ClientHeight();
  const int Height = std::clamp(Box.VertRange() + Box.ClientHeight() + Frame, 1, MaxRenderHeight);
  if (!PictureFits(Width, Height))
    throw EOutOfResources(PictureTooLargeText(Width, Height) +
                          "; paint it narrower with --width N");
  Viewer.resize(Width, Height);
  QApplication::processEvents();
  const QImage Picture = Viewer.grab().toImage();
  if (Picture.isNull() || !Picture.save(QString::fromStdString(Out), "PNG"))
    throw EInOutError("Can't write file: " + Out);
}

int Run(const TCommand& Command) {
  // No message box can be answered here: what a document would show is told on standard
  // error instead, also when the command fails after it.
  TScriptedDialogs NoDialogs;
  SetDialogs(&NoDialogs);
  struct TRestore {
    TScriptedDialogs& Answered;
    ~TRestore() {
      SetDialogs(nullptr);
      for (const TDialogCall& Call : Answered.Calls())
        std::fprintf(stderr, "vellora: %s\n", Call.Text.c_str());
    }
  } Restore{NoDialogs};
  THTMLViewer Viewer;
  Viewer.resize(Command.Width, 600);
  Viewer.SetViewImages(true);
  Viewer.LoadDocument(Command.File);
  if (Command.Kind == "--print")
    PrintToPdf(Viewer, Command.Out);
  else
    RenderToPng(Viewer, Command.Width, Command.Out);
  return 0;
}

}  // namespace

// The window takes no options: every one, also one it does not know, is answered here.
bool HeadlessRequested(int argc, char** argv) {
  if (CollectionCommandRequested(argc, argv)) return true;
  for (int I = 1; I < argc; ++I) {
    if (LooksLikeOption(argv[I])) return true;
  }
  return false;
}

int RunHeadless(int argc, char** argv) {
  if (CollectionCommandRequested(argc, argv)) return RunCollectionCommand(argc, argv);
  const std::vector<std::string_view> Args(argv + 1, argv + argc);
  std::string Error;
  const TCommand Command = ParseCommand(Args, Error);
  if (Command.Kind == "--help" || Command.Kind == "--version") {
    std::fputs(Command.Kind == "--help" ? Usage : VersionText, stdout);
    return 0;
  }
  if (!Error.empty()) {
    std::fprintf(stderr, "vellora: %s\n%s", Error.c_str(), Command.Kind == "unknown" ? "" : Usage);
    return Failed;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  try {
    return Run(Command);
  } catch (const std::exception& Failure) {
    std::fprintf(stderr, "vellora: %s\n", Failure.what());
    return Failed;
  }
}

}  // namespace vellora
