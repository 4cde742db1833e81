#pragma once
// TServiceSlot: a process-wide service. It hands out the one installed, else a default made on
// first use; installing nullptr goes back to the default.

namespace vellora {

template <class TInterface, class TDefault>
class TServiceSlot {
 public:
  TInterface& Get() const { return Current ? *Current : Default(); }
  void Set(TInterface* Service) { Current = Service; }
  bool Installed() const { return Current != nullptr; }

 private:
  static TDefault& Default() {
    static TDefault Service;
    return Service;
  }
  TInterface* Current = nullptr;
};

}  // namespace vellora
