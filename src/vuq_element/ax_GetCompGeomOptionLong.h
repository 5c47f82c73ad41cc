// The options of a model comparison: text properties of the current
// model's option attribute (a legacy attribute of type 400 owned by the
// model; at most one exists). Numbers are stored as text.
#ifndef AX_GET_COMP_GEOM_OPTION_LONG_H
#define AX_GET_COMP_GEOM_OPTION_LONG_H

#include <cstdint>

enum : int { AX_ATTR_TYPE_COMP_GEOM_OPTION = 400 };

// 0 with the number when the option exists and reads as one; -2 when there
// is no such option (or no option attribute); 1 a value that is no
// number; 99.
int ax_GetCompGeomOptionLong(const char* acKeyword, int32_t* piValue);

#endif
