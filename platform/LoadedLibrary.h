#pragma once
// A shared library opened when a feature first needs it rather than with the program: a start
// that never uses the feature does not pay for loading and relocating the library. Opened once
// and kept to the end of the process, as what it hands out may live as long.

#include <dlfcn.h>

namespace vellora {

// The library by its file name (its soname); null when it cannot be opened (dlerror() says why).
inline void* OpenLibrary(const char* Name) {
  return dlopen(Name, RTLD_NOW | RTLD_LOCAL);
}

// Sets Function to the library's function Name; false when the library has none by that name.
template <typename TFunction>
bool FindFunction(void* Library, TFunction& Function, const char* Name) {
  Function = reinterpret_cast<TFunction>(dlsym(Library, Name));
  return Function != nullptr;
}

}  // namespace vellora
