// What the passes of the pole cut-off step share: the pole tolerance, the
// short and tiny flags of a surface's four boundaries, the vertex
// collection and the tests of a curve's distance from the rotation axis.
//
// Boundaries 1 u start, 2 u end, 3 v start, 4 v end; index k of the arrays
// stands for boundary k + 1. adRec: the calculation tolerances (coincidence,
// underflow, fit). The pole record is (rec0, rec1, tol0).
#ifndef ST_POLE_CUT_OFF_H
#define ST_POLE_CUT_OFF_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <cstdint>
#include <map>

// T: the largest of tol0, tol6 and the current model's point-coincidence
// tolerance.
double st_PoleTolerance(double dTol0, double dTol6);
// (rec0, rec1, tol0).
void st_PoleRecord(const double adRec[3], double dTol0, double adPole[3]);

// Cones, spheres, tori and revolution surfaces: an axis to reach.
inline bool st_IsAxialType(int iType)
{
    return iType >= NF_TYPE_CONE && iType <= NF_TYPE_REVOLUTION;
}

// A surface's boundaries: the curves stay owned by the surface. A
// degenerate boundary is neither short nor tiny.
struct StPoleBoundaries {
    std::array<NW_CURVE*, 4> apzCurve = {nullptr, nullptr, nullptr, nullptr};
    std::array<double, 4> adLength = {0, 0, 0, 0};
    std::array<int, 4> abShort = {0, 0, 0, 0};  // length below 4 pi T
    std::array<int, 4> abTiny = {0, 0, 0, 0};   // length below tol5
    bool AnyShort() const { return abShort[0] || abShort[1] || abShort[2] || abShort[3]; }
};
enum : int { ST_POLE_BND_CURVE = 1, ST_POLE_BND_LENGTH = 2 };
// Reads and measures the four boundaries. 0; ST_POLE_BND_CURVE
// (ac_GetNbfBndCrv) or ST_POLE_BND_LENGTH
// (ax_CalculateCurveLengthByPassPoints) with *piFailed the boundary index;
// the callee's record is left for the caller to add its own to.
int st_ReadPoleBoundaries(const double adRec[3], double T, double dTol5, NF_SURFACE* pzSurface,
                          StPoleBoundaries* pzBnd, int* piFailed);

// Keeps of the short flags only those of boundaries that lie within T of
// the axis of an axial surface (types 3 to 6): on a surface rotating in u
// (rotation parameter 0) boundaries 1 and 2, rotating in v boundaries 3 and
// 4 lose theirs outright. Attaches the analytic form when missing. 0; -1
// the form cannot be attached (logged and cleared); 11 analytic check, 12
// attachment, 13 analytic record, 14 rotation parameter, 16 to 19 cone,
// sphere, torus, revolution record, 21 distance, 40 "Not adequate surface
// type"; the records carry the callee's own code.
int st_IsBoundaryNearAxis(const double adRec[3], double T, NF_SURFACE* pzSurface, int iType,
                          const std::array<NW_CURVE*, 4>& apzCurve, std::array<int, 4>* pabShort);

// The axis of an axial surface whose analytic form is attached: origin and
// unit direction. 0; 13 analytic record; 16 to 19 the form's reader; 40
// "Not adequate surface type"; records under acName with the callee's code.
int st_GetRotationAxis(const char* acName, const NF_SURFACE* pzSurface, int iType, double adOrigin[3],
                       double adDir[3]);

// The largest sampled distance of the curve from the axis line (start -1),
// the samples order per knot span (three times the order when rational)
// and one more at the end; stops as soon as the distance exceeds dLimit.
// adFoot (may be null): the axis point of the farthest sample. 0; 11 order
// (the callee's code), 12 knots, 21 rational flag, 41 evaluation, 42
// distance.
int st_CalcMaxDistFromAxis(const double adRec[3], double dLimit, const NW_CURVE* pzCurve, const double adOrigin[3],
                           const double adDir[3], double* pdDist, double adFoot[3]);
// The same measured from a point. 0; 11 order (the callee's code), 12
// knots, 21 rational flag, 41 evaluation.
int st_CalcMaxDistFromPnt(const double adRec[3], double dLimit, const NW_CURVE* pzCurve, const double adPoint[3],
                          double* pdDist);

// The records a call may leave for an answer the caller lives with (a
// miss, an unreachable extension) are dropped, those before it kept.
class StErrorMark {
public:
    StErrorMark()
    {
        if (erGetNum(&m_n) != 0)
            m_n = 0;
    }
    void Drop() const { erClearTo(m_n); }

private:
    int32_t m_n = 0;
};

// Where a face's surface was extended to a pole near a vertex. The
// collection is keyed by the vertex's element id, so that its walk follows
// id order; the vertex is found again by that id.
struct StPoleVertexEntry {
    AX_ELEMENT* pzFace = nullptr;
    std::array<double, 3> adPole = {0, 0, 0};
};
typedef std::multimap<int32_t, StPoleVertexEntry> StPoleVertexMap;

#endif
