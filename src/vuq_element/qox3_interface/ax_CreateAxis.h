// Axes: attributes of type 1 that carry a coordinate frame in six value
// entries and no properties:
//   0  seven integers ("%8ld"): [0] the first integer, [1] the layer (0 for
//      a layer of 256 or more), [2] to [4] the next three, [5] the colour
//      id, [6] the last integer
//   1  the name, "AXIS" and the axis id without one
//   2  the origin times the model unit (three "%25.16E")
//   3, 4, 5  the axis vectors 0, 1 and 2 as given
// A creation that fails after the attribute exists deletes it again, so no
// half-made axis stays behind; *ppzAxis is set only on success.
#ifndef AX_CREATE_AXIS_H
#define AX_CREATE_AXIS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

// ax_CreateAxis2 in the current model.
int ax_CreateAxis(int iId, int iFirst, int iLayer, int iSecond, int iThird, int iFourth, int iColor, int iLast,
                  const char* acName, const double* adOrigin, const double* adVector0, const double* adVector1,
                  const double* adVector2, AX_ELEMENT** ppzAxis);
// The colour id as a material colour: 0; 1 colour id not convertible; 2
// ax_CreateAxis3 failed.
int ax_CreateAxis2(int iId, AX_ELEMENT* pzOwner, int iFirst, int iLayer, int iSecond, int iThird, int iFourth,
                   int iColor, int iLast, const char* acName, const double* adOrigin, const double* adVector0,
                   const double* adVector1, const double* adVector2, AX_ELEMENT** ppzAxis);
// The name may be null; origin and vectors are required (1 "NULL input",
// nothing made). 0; 1 no free id (a negative id becomes one above the
// owner's largest); 2 creation; the data: 3 colour not mappable to an id,
// 5 entries not added, 8 model unit unreadable.
int ax_CreateAxis3(int iId, AX_ELEMENT* pzOwner, int iFirst, int iLayer, int iSecond, int iThird, int iFourth,
                   AX_MATERIAL_COLOR zColor, int iLast, const char* acName, const double* adOrigin,
                   const double* adVector0, const double* adVector1, const double* adVector2, AX_ELEMENT** ppzAxis);
// An axis created through a format-3 element owner; the default name
// numbers it by the element number the new attribute carries. 0; 99 (null
// owner "pzElemOwner != 0", a failed data step "st_SetAxisData"; the new
// attribute is deleted again).
int q3_CreateAxis(mox::KxmElementOwner* pzElemOwner, int iFirst, int iLayer, int iSecond, int iThird, int iFourth,
                  AX_MATERIAL_COLOR zColor, int iLast, const char* acName, const double* adOrigin,
                  const double* adVector0, const double* adVector1, const double* adVector2,
                  mox::KxmAttribute** ppzAxis);

#endif
