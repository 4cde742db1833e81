// A document of 2000 form controls in the viewer, on real widgets: 500 table rows of a text
// field, a check box, a drop-down list and a radio button. Measured: loading it (reading,
// layout) with the first paint of an 800 x 600 view, and one scroll step of 18 pixels with the
// paint it brings, each beside the same document with a word in place of every control, for
// the ratio. Runs without a display unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "viewer/Htmlview/HTMLViewer.h"
#include "viewer/Htmlview/PaintPanel.h"
#include "viewer/Htmlview/ThumbScrollBox.h"

namespace {

constexpr int Rows = 500;

std::string Document(bool Controls) {
  std::string Html = "<TITLE>Forms</TITLE><FORM><TABLE BORDER>";
  for (int I = 0; I < Rows; ++I) {
    const std::string N = std::to_string(I);
    Html += "<TR><TD>Row " + N + "<TD>";
    Html += Controls ? "<INPUT NAME=e" + N + " SIZE=12 VALUE=text>" : "field";
    Html += "<TD>";
    Html += Controls ? "<INPUT TYPE=checkbox NAME=c" + N + ">" : "box";
    Html += "<TD>";
    Html +=
        Controls ? "<SELECT NAME=s" + N + "><OPTION>one<OPTION>two<OPTION>three</SELECT>" : "list";
    Html += "<TD>";
    Html += Controls ? "<INPUT TYPE=radio NAME=r VALUE=" + N + ">" : "radio";
    Html += "\n";
  }
  return Html + "</TABLE></FORM>";
}

struct TView {
  TView() {
    Viewer.resize(800, 600);
    Viewer.show();
    QApplication::processEvents();
  }
  void Load(const std::string& Html) {
    Viewer.LoadDocumentText(Html.data(), static_cast<int32_t>(Html.size()));
    Viewer.PaintPanel().repaint();
    QApplication::processEvents();  // what the new widgets posted, as the event loop would
  }
  vellora::THTMLViewer Viewer;
};

void BM_LoadLayoutFirstPaint(benchmark::State& State, bool Controls) {
  const std::string Html = Document(Controls);
  TView View;
  for (auto _ : State) View.Load(Html);
  State.counters["controls"] = Controls ? 4 * Rows : 0;
}

void BM_ScrollStep(benchmark::State& State, bool Controls) {
  const std::string Html = Document(Controls);
  TView View;
  View.Load(Html);
  vellora::TThumbScrollBox& Box = View.Viewer.ScrollBox();
  int Y = 0;
  for (auto _ : State) {
    Y = Y + vellora::TThumbScrollBox::VertIncrement > Box.VertRange()
            ? 0
            : Y + vellora::TThumbScrollBox::VertIncrement;
    Box.SetVertPosition(Y);
    QApplication::processEvents();  // the paint of the strip the scroll exposed
  }
}

BENCHMARK_CAPTURE(BM_LoadLayoutFirstPaint, controls, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLayoutFirstPaint, words, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScrollStep, controls, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScrollStep, words, false)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
