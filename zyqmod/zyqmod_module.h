// What each plug-in gives the shared entry layer: its identity and its module
// instance.
#ifndef ZYQMOD_MODULE_H
#define ZYQMOD_MODULE_H

#include "zyqmod/zyqmod_v1.h"

#include <memory>

namespace zyqmod {

extern const char kModuleName[];
extern const char kModuleVersion[];

// A new module instance with the plug-in's method registry filled.
std::unique_ptr<v1::Handle> CreateModuleHandle();

}  // namespace zyqmod

#endif
