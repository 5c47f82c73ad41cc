// The base of every B-rep dump method and the error with which methods fail.
#pragma once

#include "zyqmod/zyqmod_frame.h"

namespace pellix {

struct PluginTag;
using Method = zyqmod::BasicMethod<PluginTag>;
using MethodError = zyqmod::BasicMethodError<PluginTag>;

}  // namespace pellix
