// The history of visited documents: entry 0 is the newest, HistoryCursor the one shown. Every
// entry keeps the view position its document was left at, so that going back and forward
// returns to the same place.
#include "viewer/Htmlview/HTMLViewer.h"

namespace vellora {
namespace {

int32_t PositionOf(const TStringList& Files, int Index) {
  const auto* Entry = dynamic_cast<const THistoryPosition*>(Files.Objects(Index));
  return Entry ? Entry->Position : 0;
}

}  // namespace

void THTMLViewer::StoreHistoryEntry(int Index, const std::string& File, const std::string& Title,
                                    int32_t Position) {
  FHistoryFiles.SetString(Index, File);
  FHistoryFiles.SetObject(Index, new THistoryPosition(Position));
  FHistoryTitles.SetString(Index, Title);
}

void THTMLViewer::DeleteHistoryEntry(int Index) {
  FHistoryFiles.Delete(Index);
  FHistoryTitles.Delete(Index);
}

void THTMLViewer::RecordHistoryStep(const std::string& File, const std::string& Title,
                                    int32_t Position) {
  if (FHistoryMaxCount <= 0 || FCurrentFileName.empty()) return;
  const int32_t Now = ViewPosition();
  if (File == FCurrentFileName && Now == Position) return;
  if (FHistoryFiles.Count() > 0 && !File.empty()) {
    // Back comes to where the document was left; what Forward would have shown is dropped.
    StoreHistoryEntry(FHistoryCursor, File, Title, Position);
    for (; FHistoryCursor > 0; --FHistoryCursor) DeleteHistoryEntry(0);
  }
  FHistoryCursor = 0;
  FHistoryFiles.InsertObject(0, FCurrentFileName, new THistoryPosition(Now));
  FHistoryTitles.Insert(0, FDocumentTitle);
  // All that lie beyond the limit go, should it have been lowered since the last step.
  while (FHistoryFiles.Count() > FHistoryMaxCount) DeleteHistoryEntry(FHistoryMaxCount);
  if (OnHistoryChange) OnHistoryChange(*this);
}

void THTMLViewer::SetHistoryCursor(int Index) {
  if (Index == FHistoryCursor || Index < 0 || Index >= FHistoryFiles.Count() || FBusy) return;
  if (!FCurrentFileName.empty())
    StoreHistoryEntry(FHistoryCursor, FCurrentFileName, FDocumentTitle, ViewPosition());
  const std::string File = FHistoryFiles.Strings(Index);
  if (File != FCurrentFileName) ReadDocumentFile(File);
  SetViewPosition(PositionOf(FHistoryFiles, Index));
  FHistoryCursor = Index;
  if (OnHistoryChange) OnHistoryChange(*this);
}

}  // namespace vellora
