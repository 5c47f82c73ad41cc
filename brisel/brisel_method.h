// The base of every query method and the error with which methods fail.
#ifndef BRISEL_METHOD_H
#define BRISEL_METHOD_H

#include "zyqmod/zyqmod_frame.h"

namespace brisel {

struct PluginTag;
using Method = zyqmod::BasicMethod<PluginTag>;
using MethodError = zyqmod::BasicMethodError<PluginTag>;

}  // namespace brisel

#endif
