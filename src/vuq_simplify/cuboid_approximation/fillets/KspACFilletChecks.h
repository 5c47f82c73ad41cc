// Fillet recognition driven for the cuboid approximation, and the tidying
// of its results.
#ifndef KSP_AC_FILLET_CHECKS_H
#define KSP_AC_FILLET_CHECKS_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Limits of the approximation's fillet handling (radians).
inline constexpr double ST_AC_LARGE_FILLET_ANGLE = 2.0943951023931953;  // 120 degrees: divided
inline constexpr double ST_AC_MAX_FILLET_ANGLE = 1.7453292519943295;    // 100 degrees: recognised
inline constexpr double ST_AC_MAX_FILLET_PARAM2 = 6.0;
inline constexpr double ST_AC_NEIGHBOR_FILLET_ANGLE = 2.6179938779914944; // 150 degrees: two pieces together

// Recognition with the three values, then the two sides made consistent
// and the attributes built anew (those two logged when they fail). 0; 99.
int st_CheckAllFilletInBody(AX_ELEMENT* pzBody, double dValue1, double dValue2, double dValue3);
// The first, fuller preparation: large-angle fillets divided, the second
// value set to twice the deviation (at most 6) in the caller's options,
// the maximum fillet angle set to 100 degrees, recognition again and the
// additional corners. 0; 99 when a fatal step failed (work done stays).
int st_CheckFillet4CuboidApproximationInitial(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Sliver faces at fillet corners, not yet related to a fillet, become
// fillet-corner faces. 0; 99.
int st_CheckAdditionalFilletCornerAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);
// Fillet faces that no S-edge uses lose their attribute and are marked
// invalid; two pieces divided from one face that together turn more than
// 150 degrees both go, the neighbour becoming a forced non-fillet corner.
// Invalid fillet faces are left alone. 0; 99.
int st_CheckFilletNotUsedInSBrep(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
