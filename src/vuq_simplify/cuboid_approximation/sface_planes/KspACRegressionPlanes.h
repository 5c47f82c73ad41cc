// How the surface of an S-face is oriented: tilts of its normals from a
// basic plane, where along a parameter line the normal swings to another
// main axis, and which plane fits an S-face or the faces around an S-edge.
#ifndef KSP_AC_REGRESSION_PLANES_H
#define KSP_AC_REGRESSION_PLANES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

// Raises adMax[l] to, and adds to adAverage[l], the tilt |pi/2 - angle| of
// the surface normals of the face against the l-th in-plane axis of the
// basic plane of eAxis, over a grid of sample points; the averages are then
// divided by *pnSample, the grid size. The caller initialises both arrays.
// 0; 99.
int st_CalcMaxAngleFromPlaneNormal2NbfNormal(AX_ELEMENT* pzFace, int eAxis, double adMaxAngleFromNormal[2],
                                             double adMaxAngleFromNormalAverage[2], int* pnSample);

// Normals along the iso line of the surface at parameter iFixed (0 u, 1 v)
// = dFixed, from range start through the sample parameters to range end:
// appends range start, a parameter where the normal's primary axis changes
// to or from eAxis, and range end to *pvDivParam; adAngleRange gets the
// least and largest angle to the eAxis vector; *pdAverageMin the least
// absolute component of the mean normal, -1 when nothing was divided.
// Without a sample past range start only the two range ends are appended
// and the angle range stays (pi, 0). 0; 99.
int st_CalcNormalVectorArrayAlongIsoCrv(const double adTol[3], NF_SURFACE* pzSurface, int iFixed, double dFixed,
                                        int eAxis, int nSample, const double* adSample, const double adRange[2],
                                        std::vector<double>* pvDivParam, double adAngleRangeFromBasic[2],
                                        double* pdAverageAngleFromBasicPlaneMin);

// The direction with its component along the mean original normal of the
// S-edge's S-faces removed. 0; -1 no S-face has original plane data; 99.
int st_CalcOriginalNormalFromNeighborSFace(AX_ELEMENT* pzSEdge, const double adDir[3], double adNormalBySFace[3]);

// Fits a plane to the class's points and stores it as the S-face's
// original plane. 0; -1 the fit failed and the class axis is not 0..2; 99.
int st_CalcRegressionPlane(AX_ELEMENT* pzSFace, const vuq::ST_PLANE_CALC_DATA* pzClass);

// The plane through sample points of the faces of the S-edge and of the
// non-null S-faces of the pair, its normal turned towards the reference axis
// and sign. When the fit's normal lies along eCompareAxis, the points are
// doubled, shifted by the offset length both ways along it, and fitted
// again. 0; -1 no face; 99.
int st_CalcRegressionPlaneFromNeighborSFace(AX_ELEMENT* pzSEdge, AX_ELEMENT* const apzSFace[2], int eRefAxis,
                                            int iRefSign, int eCompareAxis, const double* pdOffset,
                                            double adOrigin[3], double adNormal[3]);

// True when the S-face is exactly one planar face: its plane's U, V and N.
bool st_CalcVecNFromFace(AX_ELEMENT* pzSFace, double adU[3], double adV[3], double adN[3]);

namespace vuq {

// The original plane as st_CalcRegressionPlane computes it, before it is
// stored.
struct ST_REGRESSION_PLANE {
    double m_adOrigin[3];
    double m_adU[3];
    double m_adV[3];
    double m_adN[3];
    double m_adRange[4]; // u minimum, v minimum, u maximum, v maximum
};

// The computing half of st_CalcRegressionPlane. 0; -1; raises on failure.
int st_ComputeRegressionPlane(AX_ELEMENT* pzSFace, const ST_PLANE_CALC_DATA& zClass, ST_REGRESSION_PLANE* pzOut);

} // namespace vuq

#endif
