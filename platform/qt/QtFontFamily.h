#pragma once

#include <string>

namespace vellora {

// The installed family the font configuration gives for Name (upright or italic): the one Qt
// would come to itself, after trying Name among the installed families and then every family
// the configuration ranks for it, a search that costs more than the font it finds.
std::string InstalledFamily(const std::string& Name, bool Italic);
// The colour face the font configuration serves emoji from; empty when it has none (its
// best match for "emoji" draws in one colour).
const std::string& EmojiFamily();

}  // namespace vellora
