// Private to the creators of curves and points: the display values a new
// element is made with go through the element kind's own setters.
#ifndef ST_NEW_ELEMENT_DISPLAY_H
#define ST_NEW_ELEMENT_DISPLAY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <initializer_list>

namespace vuq {

// The layer's kind number, for curves and points alike.
enum : int { ST_DISP_LAYER = 0 };

// One display value by its kind number.
struct st_DisplayValue {
    int iKind;
    int iValue;
};

// The setters of one element kind, with their names for the record of a
// failure.
struct st_DisplaySetters {
    int (*pfnSetKind)(AX_ELEMENT*, int, int);
    const char* acSetKind;
    int (*pfnSetColor)(AX_ELEMENT*, const AX_MATERIAL_COLOR*);
    const char* acSetColor;
};

// Stores the values in order, then the colour. A negative layer leaves the
// element without one; a negative value of another kind is none given and
// the reader's default stays (creators pass -1 for a line type or width
// they leave open); the default colour without transparency is not stored.
// 0, or the first failing setter's code with its name in *pacCallee.
int st_SetNewElementDisplay(AX_ELEMENT* pzElement, std::initializer_list<st_DisplayValue> azValue,
                            const AX_MATERIAL_COLOR& zColor, const st_DisplaySetters& zSetters,
                            const char** pacCallee);

} // namespace vuq

#endif
