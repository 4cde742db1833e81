#pragma once
// The small sans-serif face, 11 pixels high, that the dialogs' controls were placed for: with
// it their texts fit the places and sizes they were given.

#include <QFont>
#include <QStringList>

namespace vellora {

QFont DialogFont();

}  // namespace vellora
