#pragma once
// TObject: the common base of objects that string lists carry, so an owning list can free
// whatever it holds.

namespace vellora {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

}  // namespace vellora
