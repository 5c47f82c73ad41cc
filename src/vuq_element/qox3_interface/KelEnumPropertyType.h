// The property type code of the format-3 element interface: the object
// model's code (major type in the low byte, minor type in bits 16 to 31)
// under the interface's names.
#ifndef KEL_ENUM_PROPERTY_TYPE_H
#define KEL_ENUM_PROPERTY_TYPE_H

#include "mox_model/scope/KxmPropertyType.h"

#include <cstdint>

using KelEnumPropertyType = mox::KxmEnumPropertyType;

enum KelPropertyMajorType : uint32_t {
    KEL_PROPTYPE_UNKNOWN = mox::KXM_PROPTYPE_UNKNOWN,
    KEL_PROPTYPE_TEXT = mox::KXM_PROPTYPE_TEXT,
    KEL_PROPTYPE_INTEGER = mox::KXM_PROPTYPE_INTEGER,
    KEL_PROPTYPE_FLOATING_POINT = mox::KXM_PROPTYPE_FLOATING_POINT,
    KEL_PROPTYPE_FLOATING_POINT_3 = mox::KXM_PROPTYPE_FLOATING_POINT_3,
    KEL_PROPTYPE_ELEMENT = mox::KXM_PROPTYPE_ELEMENT,
    KEL_PROPTYPE_TRANSFORMATION = mox::KXM_PROPTYPE_TRANSFORMATION,
    KEL_PROPTYPE_BOOL = mox::KXM_PROPTYPE_BOOL,
    KEL_PROPTYPE_FLOATING_ARRAY = mox::KXM_PROPTYPE_FLOATING_ARRAY,
    KEL_PROPTYPE_COLOR = mox::KXM_PROPTYPE_COLOR,
    KEL_PROPTYPE_INTEGER_64 = mox::KXM_PROPTYPE_INTEGER_64
};

#endif
