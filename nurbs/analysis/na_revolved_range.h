// What the calculations of cylinders, cones, spheres, tori and general
// surfaces of revolution share: the angular range of a surface from its
// boundary control points, and the common steps of their calling contract.
#ifndef NA_REVOLVED_RANGE_H
#define NA_REVOLVED_RANGE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Angular range of a surface of revolution about the line (origin, axis),
// measured from adU towards adV, over the control points of its boundary
// curves walked once round the parameter rectangle (points on the axis take
// no part). With adRange given, the result is shifted by whole turns onto it
// and widened to contain it. 0; -1 when the points cover more than a full
// turn (nothing written, nothing pushed); 1 "nfEdgeCv", 2 "Invalid boundary
// flag", 3 "Weight is zero", 4 "hxVecPtL". The boundary curves are kept in
// the surface.
int ap_CalculateScalarData(const double adPair[2], const double adOrigin[3], const double adU[3],
                           const double adV[3], const double adAxis[3], NF_SURFACE* pzSurface,
                           const double adRange[2], double* pdBgnAng, double* pdEndAng);

} // extern "C"

namespace na {
namespace rev {

// Parameter ranges of a surface: u from the knot uord - 1 to ucpnt, v alike.
struct Ranges {
    double us, ue, vs, ve;
};
Ranges GetRanges(const NF_SURFACE* pzSurface);
// A surface whose knots and counts can be read (ranges, iso curves).
bool ReadableSurface(const NF_SURFACE* pzSurface);

// The curve at a fixed parameter of the rotation: a parallel (a circle about
// the axis) at the profile parameter t, or a profile (generator, meridian) at
// the angular parameter t. Rotation direction 0 turns in u: parallels are
// curves of constant v. Returns the code of nfNbsUvv (the curve is null then).
int Parallel(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, double t, NW_CURVE** ppzCurve);
int Profile(const double adPair[2], NF_SURFACE* pzSurface, int iRotDir, double t, NW_CURVE** ppzCurve);
// Start and end of the profile parameter and of the angular parameter.
void ProfileRange(const Ranges& z, int iRotDir, double* pdStart, double* pdEnd);
void AngularRange(const Ranges& z, int iRotDir, double* pdStart, double* pdEnd);

// Iso curves a calculation owns, freed on every way out.
class CurveSet {
public:
    explicit CurveSet(int n);
    ~CurveSet();
    CurveSet(const CurveSet&) = delete;
    CurveSet& operator=(const CurveSet&) = delete;
    NW_CURVE*& operator[](int i) { return m_apz[i]; }
    NW_CURVE** Address(int i) { return &m_apz[i]; }

private:
    NW_CURVE* m_apz[8] = {};
    int m_n;
};

// The entry checks of every calculation: 1 with acNullComment for a null
// form output, 2 "rotdir must be determined before" for an unknown rotation
// direction; 0 to go on. Pushes under acName.
int CheckContract(const char* acName, const void* ppForm, const char* acNullComment, int iRotDir);

// The circle's polynomial segments, built before it is sampled; a failure
// only clears the error stack.
void PreparePolynomial(NW_CURVE* pzCircle);

// The angular range of the result: [0, dSweep] when bSweep is nonzero, else
// the boundary range about the record's frame, and [0, 2 pi] when that fails.
void AngleRange(const double adPair[2], int bSweep, double dSweep, const double adOrigin[3], const double adU[3],
                const double adV[3], const double adN[3], NF_SURFACE* pzSurface, double* pdBgn, double* pdEnd);

// Orders the two end angles of a profile into (bottom, top) and sets the
// normal-direction flag: a0 > a1 gives (rotation == 0) with bottom a0, else
// (rotation != 0) with bottom a1. 1, 2, 3 for a null output (pushed under
// "ap_CheckSurfDirection").
int ap_CheckSurfDirection(int iRotDir, double a0, double a1, int* pbFlag, double* pdBot, double* pdTop);

// Marks an iso curve as a circle through the change rule (no form record).
void MarkCircle(NW_CURVE* pzCurve);

} // namespace rev
} // namespace na

#endif
