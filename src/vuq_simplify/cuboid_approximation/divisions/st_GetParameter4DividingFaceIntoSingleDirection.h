// Whether a face of the original body faces one axis direction, and where
// to break it along a surface iso-parameter when it does not.
#ifndef ST_GETPARAMETER4DIVIDINGFACEINTOSINGLEDIRECTION_H
#define ST_GETPARAMETER4DIVIDINGFACEINTOSINGLEDIRECTION_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"
#include "vuq_simplify//cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// eRequestedDir -1 (free choice), 0 or 1: the direction (0 u, 1 v) the
// parameters must have. A face that needs no division gets its plane data
// and no parameters. *peDirOut (may be null) receives the direction of the
// parameters when the search ran to its end. pvParam (empty on entry)
// receives them in increasing order. 0, or 99 (logged).
int st_GetParameter4DividingFaceIntoSingleDirection(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                    int eRequestedDir, int* peDirOut, std::vector<double>* pvParam);

// Appends the interior candidates that cut off no trivially small region
// along the iso-curve at fixedValue of direction eFixedDir (0: u fixed, the
// candidates are v values). vCandidate starts at adRange[0] and ends at
// adRange[1]. 0, or 99.
int st_GetDividingParameterSkippingTrivialRegion(const double adTol[3], const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 NF_SURFACE* pzSurface, int eFixedDir, double dFixedValue,
                                                 const std::vector<double>& vCandidate, const double adRange[2],
                                                 std::vector<double>* pvParam);

#endif
