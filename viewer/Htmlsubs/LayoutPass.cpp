/*
 * Hands out layout pass numbers, separately for each thread. A new pass, or changed content during
 * one, takes the next number, so results stored under an earlier number stop matching.
 */
#include "viewer/Htmlsubs/LayoutPass.h"

namespace vellora {
namespace {

thread_local uint64_t ActivePass = 0;
thread_local uint64_t LastPass = 0;
thread_local bool Shortcuts = true;

}  // namespace

uint64_t CurrentLayoutPass() {
  return ActivePass;
}

TLayoutPass::TLayoutPass() {
  if (ActivePass != 0 || !Shortcuts) return;
  ActivePass = ++LastPass;
  Began = true;
}

TLayoutPass::~TLayoutPass() {
  if (Began) ActivePass = 0;
}

void LayoutContentChanged() {
  if (ActivePass != 0) ActivePass = ++LastPass;
}

void SetLayoutShortcuts(bool On) {
  Shortcuts = On;
}

}  // namespace vellora
