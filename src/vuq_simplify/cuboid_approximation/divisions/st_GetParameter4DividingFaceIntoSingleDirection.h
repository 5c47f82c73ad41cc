// Whether a face of the original body faces one axis direction, and where
// to break it along a surface iso-parameter when it does not.
#ifndef ST_GETPARAMETER4DIVIDINGFACEINTOSINGLEDIRECTION_H
#define ST_GETPARAMETER4DIVIDINGFACEINTOSINGLEDIRECTION_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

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

// The normals along the iso-curve at dFixedValue of direction eFixedDir,
// at the samples within adRange and at its ends: pvCandidate gets the range
// start, the parameters where the primary axis of the normal changes to or
// from eMainAxis (between the two samples, weighted by how far their angles
// lie from 45 degrees), and the range end; adAngleRange the least and the
// largest angle between a normal and the main axis (pi and 0 to begin
// with); *pdAverage, with a change point, the angle between the mean normal
// and its nearest axis (else -1). 0, or 99.
int st_CalcNormalVectorArrayAlongIsoCrv(const double adTol[3], NF_SURFACE* pzSurface, int eFixedDir,
                                        double dFixedValue, int eMainAxis, int nSample, const double* adSample,
                                        const double adRange[2], std::vector<double>* pvCandidate,
                                        double adAngleRange[2], double* pdAverage);

#endif
