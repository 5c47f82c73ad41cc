// The base of every B-rep dump method and the error with which methods fail.
#ifndef PELLIX_METHOD_H
#define PELLIX_METHOD_H

#include "zyqmod/zyqmod_frame.h"

namespace pellix {

struct PluginTag;
using Method = zyqmod::BasicMethod<PluginTag>;
using MethodError = zyqmod::BasicMethodError<PluginTag>;

}  // namespace pellix

#endif
