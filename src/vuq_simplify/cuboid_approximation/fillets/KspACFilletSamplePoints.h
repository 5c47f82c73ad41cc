// Sample points of S-face planes and the dividing data of fillet faces:
// how one point is classed by its normal, how a surface point is sampled,
// and where a fillet face is divided so that its steps follow its extent.
#ifndef KSP_AC_FILLET_SAMPLE_POINTS_H
#define KSP_AC_FILLET_SAMPLE_POINTS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;
struct NF_SURFACE;

namespace vuq {

// The most dividing parameters one fillet face gets: a spread far beyond
// the deviation tolerance would otherwise ask for an unbounded count.
enum : int { ST_MAX_FILLET_DIV_COUNT = 1000 };

// Appends (point, normal, weight) to the class of the normal in
// azClass[ST_PLANE_CALC_CLASS_COUNT]; with bSkipAmbiguous an ambiguous
// normal is passed over. 0 when added or passed over; 99 on failure.
int st_AddOnePoint2SamplePointClass(const double adPnt[3], const double adNormal[3], ST_PLANE_CALC_DATA* azClass,
                                    double dWeight, bool bSkipAmbiguous);

// Samples the surface at adUv into its class; iOrientation -1 reverses the
// normal. Ambiguous normals are passed over on cylinders, cones, spheres,
// tori and surfaces of revolution. 0; -1 for a degenerate normal; 99.
int st_AddOneSamplePoint(const double adTol[3], NF_SURFACE* pzSurface, int iOrientation, const double adUv[2],
                         ST_PLANE_CALC_DATA* azClass, double dWeight);

// Adds the non-fillet component of adUv to the dividing data of the fillet
// face (a new entry when the face has none). 0; -1 when the face has no
// fillet-face attribute; 99.
int st_AddOneDivParam4Fillet(AX_ELEMENT* pzFace, const double adUv[2], std::vector<ST_DIV_DATA>* pvDivData);

// Appends dividing data for the fillet face so that no piece spreads more
// than m_dTolDeviation on any axis of vAxis. 0; 99 (also for a deviation
// tolerance that is not above 0).
int st_AddDivData4OneFilletFace(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace,
                                const std::vector<int>& vAxis, std::vector<ST_DIV_DATA>* pvDivData);

// Samples the boundary edges of a fillet: each sample gets the normal of
// the faces beside it (each side: its faces, and its second faces for the
// side's other direction), is classed, and, when the class changes and
// bNoDivision is off, the faces hit get a dividing parameter between the
// two samples. A side with second faces must have faces. 0; -1 when
// neither side has faces; 99.
int st_AddSamplePointsOnFilletBoundary(int nEdge, AX_ELEMENT* const* apzEdge, int nFace0, AX_ELEMENT* const* apzFace0,
                                       int nFace1, AX_ELEMENT* const* apzFace1, int nSecond0,
                                       AX_ELEMENT* const* apzSecond0, int nSecond1, AX_ELEMENT* const* apzSecond1,
                                       ST_PLANE_CALC_DATA* azClass, std::vector<ST_DIV_DATA>* pvDivData,
                                       bool bNoDivision);

} // namespace vuq

#endif
