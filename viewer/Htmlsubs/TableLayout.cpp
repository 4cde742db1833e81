#include "viewer/Htmlsubs/Table.h"

namespace vellora {

int ThtmlTable::Layout(TCanvas&, int Y, IndentManager&, int& MaxWidth, int32_t& Pos) {
  TopY = Y;
  FirstPos = Pos;
  MaxWidth = 0;
  BlockHeight = PaintHeight = 0;
  return 0;
}

void ThtmlTable::WidthRange(TCanvas&, int& MinWidth, int& MaxWidth) {
  MinWidth = 0;
  MaxWidth = 0;
}

void ThtmlTable::ColumnBounds(TCanvas&, std::vector<int>& MinWidths, std::vector<int>& MaxWidths,
                              int& SumMin, int& SumMax) {
  ExpandSpans();
  MinWidths.assign(static_cast<size_t>(ColumnCount), 0);
  MaxWidths.assign(static_cast<size_t>(ColumnCount), 0);
  SumMin = SumMax = 0;
}

}  // namespace vellora
