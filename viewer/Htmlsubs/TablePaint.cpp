#include "viewer/Htmlsubs/Table.h"

namespace vellora {

int ThtmlTable::Paint(TCanvas&, const TRect&, IndentManager&, int, int Y) {
  DrawnY = Y;
  return Y + BlockHeight;
}

bool ThtmlTable::LinkAt(TCanvas&, int, int, std::string&) {
  return false;
}

int32_t ThtmlTable::CaretAt(TCanvas&, int, int, int&, int&, int&, TCell*&) {
  return -1;
}

void ThtmlTable::DrawFrame(const TSectionList*, TCanvas&, int, int, int, int, bool) {}

}  // namespace vellora
