// S-faces whose original normal lies near the bisector of two axes, or the
// diagonal of three, choose their plane axis consistently; the sample
// points of an S-face with cones follow the cones' axis.
#ifndef KSP_AC_AMBIGUOUS_NORMALS_H
#define KSP_AC_AMBIGUOUS_NORMALS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Lists the S-faces by their ambiguous normals and gives each list its
// axis: weakest along x -> y, along y -> z, along z -> x, diagonal -> x.
// S-faces whose cones are all of walls keep their axes. Failures of single
// S-faces and lists are logged. 0; 99.
int st_AdjustPlaneWithAmbiguousNormalAllInBody(_AX_BODY* pzBody, int nSFace, AX_ELEMENT* const* apzSFace,
                                               const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Gives every S-face of the list whose plane axis differs the axis. 0; 99.
int st_AdjustAmbiguousNormalOneDirection(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                         const std::vector<AX_ELEMENT*>& vSFace, int eAxis);

// The primary axis shared by the rotation axes of the S-face's cones (-1
// without cones or when they differ) and whether those cones are all of
// walls (st_IsConeOfWalls). 0; 99.
int st_GetConePriorAxisOfSFace(AX_ELEMENT* pzSFace, int* pePrior, bool* pbAllWalls);

// When the cones of the S-face share one primary axis P, moves the points
// of the other classes whose normal leans along P into the class of P with
// the same sign. Cones of walls (st_IsConeOfWalls) are walls round P instead:
// the points of the classes of P go to the class of their normal's larger
// part across P, with its sign. 0; 99.
int st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection(AX_ELEMENT* pzSFace, vuq::ST_PLANE_CALC_DATA aClass[6]);

namespace vuq {

// The moving half of the operation above, for prior axis P and angle
// tolerance dTheta (radians): nothing changes when a class of P is missing.
void st_MovePointsToPriorAxis(int ePrior, double dTheta, ST_PLANE_CALC_DATA aClass[6]);

// The points of the classes of axis P moved to the class of the larger
// component of their normal across P, with the sign of that component.
void st_MovePointsAcrossPriorAxis(int ePrior, ST_PLANE_CALC_DATA aClass[6]);

} // namespace vuq

#endif
