// Component types of the format-3 element interface. The object model knows
// only "unknown" and "model"; the interface gives the others their meaning.
#ifndef KEL_ENUM_COMPONENT_TYPE_H
#define KEL_ENUM_COMPONENT_TYPE_H

#include "mox_model/object/KxmComponent.h"

#include <cstdint>

enum KelEnumComponentType : int32_t {
    KEL_COMPONENT_TYPE_UNKNOWN = mox::KXM_COMPONENT_TYPE_UNKNOWN,
    KEL_COMPONENT_TYPE_GENERAL = 1,
    KEL_COMPONENT_TYPE_ASSEMBLY = 2,
    KEL_COMPONENT_TYPE_PART = 3,
    KEL_COMPONENT_TYPE_MODEL = mox::KXM_COMPONENT_TYPE_MODEL,
    KEL_COMPONENT_TYPE_USER = 5
};

static_assert(KEL_COMPONENT_TYPE_UNKNOWN == 0 && KEL_COMPONENT_TYPE_MODEL == 4,
              "the object model's component types keep their values");

#endif
