#pragma once

namespace weq {

// The script that installs a page's globals (Prelude.cpp).
extern const char* const kPrelude;

}  // namespace weq
