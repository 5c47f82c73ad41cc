// The comparison option read as a whole number; the rest of the option
// family is in ax_HandleCompGeomInfo.h.
#ifndef AX_GET_COMP_GEOM_OPTION_LONG_H
#define AX_GET_COMP_GEOM_OPTION_LONG_H

#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"

#include <cstdint>

enum : int { AX_ATTR_TYPE_COMP_GEOM_OPTION = vuq::AX_COMP_GEOM_OPTION };

// 0 with the number when the option reads as one number ("%ld"); -2 no such
// option; 20 not one number; else the non-zero result of
// ax_GetCompGeomOption (0 options attributes read as "no such option").
int ax_GetCompGeomOptionLong(const char* acName, int32_t* piValue);

#endif
