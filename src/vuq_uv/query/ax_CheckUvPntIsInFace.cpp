/*
 * Decides whether a UV point lies in a face by counting how often rays from the point cross the
 * loops in UV space, after checking in 3D whether it sits on the boundary. The point tests form a
 * chain that supplies first the UV tolerance, then the loops, boxes and curve maps, and ends in
 * the test itself. That test sends two opposite rays and reads the parity of their crossings. A
 * ray that gives an ambiguous count is turned and counted again. A separate entry returns the
 * plain crossing count, using the same per-face data and retry steps.
 */
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include "vuq_uv/query/st_QueryGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfNbf.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

const char* const NAME_1 = "ax_CheckUvPntIsInFace";
const char* const NAME_2 = "ax_CheckUvPntIsInFace2";
const char* const NAME_3 = "ax_CheckUvPntIsInFace3";
const char* const NAME_4 = "ax_CheckUvPntIsInFace4";
const char* const NAME_COUNT = "ax_CalcNumIntUvLineAndLoopWithRetry";
const char* const NAME_RETRY = "st_CalcNumIntUvLineAndLoopWithRetry";
const char* const NAME_ONE = "st_CalcNumOfIntBetweenUvLineAndLoop";
const char* const NAME_ON = "st_CheckDist3DBetweenGivenPntAndUvTermOrSurfBnd";
const char* const NAME_ENDS = "st_AreUvTerminalsOnCheckSeg";
// Bounds the walk along next-in-loop, so a ring that does not come back to its first UV curve
// cannot run forever.
const int RING_LIMIT = 1000000;
// Times TURN_ANGLE this comes to 13 * 0.483321946706122 = 6.283185..., one full turn. The
// directions tried are thus spread evenly around the point, and a fourteenth would repeat the
// first.
const int TURN_COUNT = 13;
// An angle without simple ratio to pi, so turned rays do not repeat.
const double TURN_ANGLE = 0.483321946706122;
// Floor for the distance below which two crossings count as one; it applies when the coincidence
// tolerances give a smaller value.
const double MIN_CROSSING_TOL = 1e-6;
const double PI = 3.14159265358979323846;
// Stands in for the distance to a range limit that the ray runs parallel to.
const double FAR = 1e12;
enum : int { OUTSIDE = 1, INSIDE = -1, ON = 0 };
// MODE_FACE skips loops by their boxes and stops at the first loop that settles the answer;
// MODE_COUNT_ALL does neither.
enum : int { MODE_FACE = 0, MODE_COUNT_ALL = 1 };

#define ST_FAIL(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

using P3 = std::array<double, 3>;

double st_Len(const P3& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}
P3 st_Sub(const P3& a, const P3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double st_Dot(const P3& a, const P3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
// Boxes are stored as umin, vmin, umax, vmax, unlike adRange, which holds umin, umax, vmin, vmax.
// dTol widens the box on each side, and its border counts as in.
bool st_InBox(const double* adBox, double u, double v, double dTol)
{
    return u >= adBox[0] - dTol && u <= adBox[2] + dTol && v >= adBox[1] - dTol && v <= adBox[3] + dTol;
}

// What one classification or count works on.
struct Ctx {
    // The pointers are borrowed from the caller or from a FaceData, which must outlive this
    // object.
    const double* adTol = nullptr;
    // 3D distance within which a boundary point counts as the tested point.
    double t3 = 0.0;
    const double* adUvTol = nullptr;
    const double* adTolCoincUv = nullptr;
    // Margin in UV for the box tests.
    double tb = 0.0;
    AX_ELEMENT* pzFace = nullptr;
    int nLoop = 0;
    AX_ELEMENT* const* apzLoop = nullptr;
    // Zero for a loop whose box was not set; such a loop is passed over by the boundary test and
    // in MODE_FACE.
    const int* abSet = nullptr;
    const double (*aadBox)[4] = nullptr;
    AxUvcGeomMap* pmapGeom = nullptr;
    AxUvcBTreeMap* pmapTree = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double adRange[4] = {0, 0, 0, 0};  // umin, umax, vmin, vmax
    // Surface image of the tested point. It must be set before the boundary test and before
    // counting, since both measure 3D distances to it.
    double P[3] = {0, 0, 0};
};

// The crossing record handed to the callback.
struct Crossings {
    // Distance along the segment below which a new crossing is taken for one already stored.
    double c = 0.0;
    P3 S{};
    P3 E{};
    // Segment parameters of the accepted crossings, shared by the loops of one count; its final
    // size is the count.
    std::set<double> set;
    double t3 = 0.0;
    double P[3] = {0, 0, 0};
    // Set when a crossing turns out to be the tested point itself; the count is then dropped.
    char bOn = 0;
};

// The UV curves of a loop from its first along next-in-loop.
std::vector<AX_ELEMENT*> st_LoopUvcs(AX_ELEMENT* pzLoop, int iRcFirst, int iRcNext, const char* acName, int* piRc)
{
    std::vector<AX_ELEMENT*> v;
    *piRc = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) {
        *piRc = ax_Fail(acName, iRcFirst, "ax_GetLoopFirstUvc");
        return v;
    }
    // A loop without a first UV curve gives an empty list with code 0.
    AX_ELEMENT* p = pzFirst;
    for (int k = 0; p != nullptr && k < RING_LIMIT; ++k) {
        v.push_back(p);
        // The call overwrites p, so the comparison with pzFirst below sees the curve just reached.
        // A null next is a failure, because the curves have to form a closed ring.
        if (ax_GetUvcNextInLoop(p, &p) != 0 || p == nullptr) {
            *piRc = ax_Fail(acName, iRcNext, "ax_GetUvcNextInLoop");
            v.clear();
            return v;
        }
        if (p == pzFirst)
            break;
    }
    return v;
}

const AX_UVC_GEOM_DATA& st_GeomOf(const Ctx& x, AX_ELEMENT* pzUvc)
{
    const auto itUvData = x.pmapGeom->find(pzUvc);
    // The map must already hold each UV curve of the loops under test. A missing one throws
    // instead of returning a code, as there is no entry to return a reference to.
    if (itUvData == x.pmapGeom->end())
        ST_FAIL("itUvData != mapUvcToGeomData.end()");
    return itUvData->second;
}

// Whether (u, v) lies on the boundary: its surface image within t3 of a
// UV-curve end or of the boundary line a UV curve lies on.
int st_CheckDist3DBetweenGivenPntAndUvTermOrSurfBnd(const Ctx& x, double u, double v, int* pbOn)
{
    if (pbOn == nullptr)
        return ax_Fail(NAME_ON, 1, "NULL pointer");
    *pbOn = 0;
    const double uv0 = x.adUvTol[0];
    const double umin = x.adRange[0], umax = x.adRange[1], vmin = x.adRange[2], vmax = x.adRange[3];
    for (int i = 0; i < x.nLoop; ++i) {
        if (!x.abSet[i] || !st_InBox(x.aadBox[i], u, v, x.tb))
            continue;
        int iRc = 0;
        const std::vector<AX_ELEMENT*> vUvc = st_LoopUvcs(x.apzLoop[i], 11, 12, NAME_ON, &iRc);
        if (iRc != 0)
            return iRc;
        for (AX_ELEMENT* pzUvc : vUvc) {
            const AX_UVC_GEOM_DATA& g = st_GeomOf(x, pzUvc);
            if (!st_InBox(g.adBox, u, v, x.tb))
                continue;
            double T0[3], T1[3];
            if (gm_GetNbcTerminals(x.adTol, g.pzNbc, 0, T0, T1, nullptr, nullptr) != 0)
                return ax_Fail(NAME_ON, 14, "gm_GetNbcTerminals");
            // K is the boundary point to compare with: a curve end close to (u, v), or else the
            // foot of (u, v) on a side of the parameter range. Nearness in UV only picks K; the 3D
            // distance below decides.
            double K[2] = {0, 0};
            bool bK = true;
            if (std::hypot(u - T0[0], v - T0[1]) < uv0) {
                K[0] = T0[0], K[1] = T0[1];
            } else if (std::hypot(u - T1[0], v - T1[1]) < uv0) {
                K[0] = T1[0], K[1] = T1[1];
            } else {
                int iFlag = -1;
                if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                    return ax_Fail(NAME_ON, 15, "ax_GetUvcBndFlag");
                auto Between = [uv0](double a, double t0, double t1) {
                    return (a > std::min(t0, t1) && a < std::max(t0, t1)) || std::fabs(a - t0) < uv0 ||
                           std::fabs(a - t1) < uv0;
                };
                // Sides 1 to 4 are vmin, vmax, umin and umax. Flags 11 to 14 name the same sides,
                // but only the stretch between the curve's ends counts: flag 13 gives side 3, so u
                // must be near umin and v must lie between the end values.
                const int iSide = iFlag > 10 ? iFlag - 10 : iFlag;
                const bool bPart = iFlag > 10;
                bK = false;
                if (iSide == 3 && std::fabs(u - umin) < uv0 && (!bPart || Between(v, T0[1], T1[1])))
                    K[0] = umin, K[1] = v, bK = true;
                else if (iSide == 4 && std::fabs(u - umax) < uv0 && (!bPart || Between(v, T0[1], T1[1])))
                    K[0] = umax, K[1] = v, bK = true;
                else if (iSide == 1 && std::fabs(v - vmin) < uv0 && (!bPart || Between(u, T0[0], T1[0])))
                    K[0] = u, K[1] = vmin, bK = true;
                else if (iSide == 2 && std::fabs(v - vmax) < uv0 && (!bPart || Between(u, T0[0], T1[0])))
                    K[0] = u, K[1] = vmax, bK = true;
            }
            // Neither an end nor a flagged side is near. A point in the middle of some other curve
            // is not found here but by st_OnFoundIntersection during counting.
            if (!bK)
                continue;
            double Q[3];
            if (ax_sfvect(x.adTol, 0, K[0], K[1], x.pzSurface, Q, nullptr, nullptr) != 0)
                return ax_Fail(NAME_ON, 16, "ax_sfvect");
            if (hx::Dist(Q, x.P) < x.t3) {
                *pbOn = 1;
                return 0;
            }
        }
    }
    return 0;
}

// E = S + t d at the first parameter line the direction reaches.
void st_ExtendLineSegToUvMMB(const Ctx& x, const P3& S, const P3& d, P3* pE, double* pdLen)
{
    // The smaller t wins, because the ray leaves the range there. From (2, 1) along (1, 1) in a
    // range of 0 to 10 by 0 to 5, tu = 8 and tv = 4, so E = (6, 5). d need not be a unit vector. A
    // component below z would mean dividing by almost nothing, so it gets FAR.
    const double z = x.adTol[1];
    const double tu = std::fabs(d[0]) < z ? FAR : ((d[0] > 0 ? x.adRange[1] : x.adRange[0]) - S[0]) / d[0];
    const double tv = std::fabs(d[1]) < z ? FAR : ((d[1] > 0 ? x.adRange[3] : x.adRange[2]) - S[1]) / d[1];
    const double t = std::min(tu, tv);
    *pE = {S[0] + t * d[0], S[1] + t * d[1], S[2] + t * d[2]};
    *pdLen = st_Len(st_Sub(*pE, S));
}

// The crossing callback: -1 a duplicate, -2 tangential, 0 counted or the
// point found on the boundary.
int st_OnFoundIntersection(NW_CURVE* /*pzCheck*/, double s, AX_ELEMENT* pzUvc, double w, void* pUser)
{
    Crossings* pz = static_cast<Crossings*>(pUser);
    try {
        const double c = std::max(pz->c, MIN_CROSSING_TOL);
        // With c = 0.01 and 0.500 stored, s = 0.505 searches from 0.495 on, finds 0.500 and is a
        // duplicate. Stored twice, one crossing would flip the parity.
        const auto itLow = pz->set.lower_bound(s - c);
        if (itLow != pz->set.end() && std::fabs(*itLow - s) < c)
            return -1;
        // The crossing record carries no model tolerances, so they are fetched here.
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            ST_FAIL("ax_GetTol");
        const double z = adTol[1];
        int iStatus = 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0 || pzCurve == nullptr)
            ST_FAIL("ax_GetUvc2DCurveGeometryPtr");
        double Q[3] = {0, 0, 0}, adTan[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 1, w, pzCurve, Q, adTan, nullptr) != 0)
            ST_FAIL("ax_gtptvc");
        const P3 dir = st_Sub(pz->E, pz->S);
        double dAngle = 0.0;
        if (hxVecRad(z, adTan, dir.data(), &dAngle) != 0)
            return 1;
        // The curve runs along the ray at this point and may touch it without changing sides, so
        // the parameter is not stored.
        if (dAngle < z || dAngle > PI - z)
            return -2;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            ST_FAIL("ax_GetUvcSurfaceGeometryPtr");
        double adQ[2] = {Q[0], Q[1]};
        if (ax_ShutUvParamIntoSurfRange(pzSurface, adQ) != 0)
            ST_FAIL("ax_ShutUvParamIntoSurfRange");
        double adImage[3];
        if (ax_sfvect(adTol, 0, adQ[0], adQ[1], pzSurface, adImage, nullptr, nullptr) != 0)
            ST_FAIL("ax_sfvect");
        // P is the image of the segment's start, so a crossing this close to it in 3D means that
        // the tested point lies on the curve. bOn then replaces the count, and s is not stored.
        if (hx::Dist(adImage, pz->P) <= pz->t3) {
            pz->bOn = 1;
            return 0;
        }
        pz->set.insert(s);
        return 0;
    } catch (...) {
        // An exception becomes a return code here instead of passing through the intersection
        // routine that made the call.
        return uvquery::RC_EXCEPTION;
    }
}

// Whether a UV-curve end of the loop lies on the segment S -> E (inside it,
// off its ends); only the UV curves near S are looked at.
int st_AreUvTerminalsOnCheckSeg(const Ctx& x, AX_ELEMENT* pzLoop, const P3& S, const P3& E, int* pbFound)
{
    if (pbFound == nullptr)
        return ax_Fail(NAME_ENDS, 1, "NULL pointer");
    *pbFound = 0;
    const double z = x.adTol[1], uv0 = x.adUvTol[0];
    const P3 d = st_Sub(E, S);
    const double dd = st_Dot(d, d);
    // Keeps the projection below from dividing by a dd of nearly zero.
    if (std::sqrt(dd) < z)
        return 0;
    int iRc = 0;
    const std::vector<AX_ELEMENT*> vUvc = st_LoopUvcs(pzLoop, 2, 11, NAME_ENDS, &iRc);
    if (iRc != 0)
        return iRc;
    for (AX_ELEMENT* pzUvc : vUvc) {
        const AX_UVC_GEOM_DATA& g = st_GeomOf(x, pzUvc);
        if (!st_InBox(g.adBox, S[0], S[1], x.tb))
            continue;
        if (ac_PrepareNbcPolynomial(g.pzNbc) != 0)
            ax_Warn(NAME_ENDS, 12, "ac_PrepareNbcPolynomial");
        P3 T[2];
        if (gm_GetNbcTerminals(x.adTol, g.pzNbc, 0, T[0].data(), T[1].data(), nullptr, nullptr) != 0)
            return ax_Fail(NAME_ENDS, 14, "gm_GetNbcTerminals");
        // Each ray from S starts at this curve end, so turning the ray would not avoid it. The
        // whole loop is therefore reported as having no end in the way.
        if (st_Len(st_Sub(S, T[0])) < uv0 || st_Len(st_Sub(S, T[1])) < uv0)
            return 0;
        for (const P3& t : T) {
            // F is the foot of the end on the line, and the negative product puts it strictly
            // between S and E. For S = (0, 0), E = (10, 0) and an end at (4, 0), f = 0.4 and the
            // product is 4 * -6 = -24, so it is found. An end at (12, 0) gives 12 * 2 = 24 and is
            // ignored.
            const double f = st_Dot(st_Sub(t, S), d) / dd;
            const P3 F = {S[0] + f * d[0], S[1] + f * d[1], S[2] + f * d[2]};
            if (st_Len(st_Sub(t, F)) < uv0 && st_Dot(st_Sub(F, S), st_Sub(F, E)) < 0) {
                *pbFound = 1;
                return 0;
            }
        }
    }
    return 0;
}

// One count of the segment S -> E: 0 counted, -1 ambiguous, else a failure.
int st_CalcNumOfIntBetweenUvLineAndLoop(const Ctx& x, const P3& S, const P3& E, double dLen, int iMode,
                                        char* pcOn, int* pnCount)
{
    *pcOn = 0;
    *pnCount = 0;
    const P3 d = st_Sub(E, S);
    double adUnit[3] = {0, 0, 0};
    NW_LINE* pzLine = nullptr;
    // A ray no longer than the tolerance, as when the point sits on the range limit, counts as 0
    // crossings. So does a ray whose line cannot be built; the error stack is cleared because the
    // function returns success.
    if (hxVecNrm(x.adTol[1], d.data(), adUnit) <= x.adTol[1] ||
        ac_CreateLine(S.data(), adUnit, 0.0, dLen, &pzLine) != 0 || pzLine == nullptr) {
        nwFreGeo(reinterpret_cast<void**>(&pzLine));
        erClear();
        return 0;
    }
    NW_CURVE* pzSeg = nullptr;
    const int iRcLine = gm_CnvLineToNURB(pzLine, &pzSeg);
    nwFreGeo(reinterpret_cast<void**>(&pzLine));
    // Frees the segment on each return below, including the one after a failed conversion.
    struct FreeSeg {
        NW_CURVE** pp;
        ~FreeSeg() { nwFreNbs(pp); }
    } zFreeSeg{&pzSeg};
    double adMin[3], adMax[3];
    if (iRcLine != 0 || nwBoxNbs2(reinterpret_cast<const ZB_TOL*>(x.adTol), pzSeg, 2, adMin, adMax) != 0)
        return ax_Fail(NAME_ONE, 1, "gm_CnvLineToNURB");
    const double adSegBox[4] = {adMin[0] - x.adTolCoincUv[0], adMin[1] - x.adTolCoincUv[1],
                                adMax[0] + x.adTolCoincUv[0], adMax[1] + x.adTolCoincUv[1]};
    IT_UVTREE* pzTreeRaw = nullptr;
    if (itInitializeUVCrvBinaryTreeForItUvUv(reinterpret_cast<const ZB_TOL*>(x.adTol), pzSeg, &pzTreeRaw) != 0)
        return ax_Fail(NAME_ONE, 2, "itInitializeUVCrvBinaryTreeForItUvUv");
    // Declared after zFreeSeg, so the tree is destroyed before the segment it was built from.
    const AxUvTreePtr zTree(pzTreeRaw);
    Crossings zRec;
    zRec.c = std::hypot(x.adTolCoincUv[0], x.adTolCoincUv[1]);
    zRec.S = S;
    zRec.E = E;
    zRec.t3 = x.t3;
    std::copy(x.P, x.P + 3, zRec.P);
    for (int j = 0; j < x.nLoop; ++j) {
        if (iMode == MODE_FACE) {
            if (!x.abSet[j])
                continue;
            // A start point off the box of the first loop cannot lie in the face. The count stays
            // 0, which is even and reads as outside.
            if (j == 0 && !st_InBox(x.aadBox[0], S[0], S[1], x.tb))
                break;
            // A later loop whose box misses the box of the ray cannot be crossed by it.
            if (j > 0) {
                const double* b = x.aadBox[j];
                if (!(b[2] >= adSegBox[0] - x.tb && b[0] <= adSegBox[2] + x.tb && b[3] >= adSegBox[1] - x.tb &&
                      b[1] <= adSegBox[3] + x.tb))
                    continue;
            }
        }
        int bFound = 0;
        if (st_AreUvTerminalsOnCheckSeg(x, x.apzLoop[j], S, E, &bFound) != 0)
            return ax_Fail(NAME_ONE, 11, NAME_ENDS);
        // A ray through a curve end can meet both neighbouring curves or merely touch the corner,
        // so its parity proves nothing; -1 asks the caller for another ray.
        if (bFound)
            return -1;
        // The set is shared by the loops, so the crossings of this loop are the growth of its
        // size.
        const size_t nBefore = zRec.set.size();
        const int iRc = ax_CalculateUVIntersectionInLoop2(x.adTol, x.adUvTol, x.adTolCoincUv, x.tb, 1, pzSeg,
                                                          adSegBox, zTree.get(), x.apzLoop[j], x.pmapGeom,
                                                          x.pmapTree, 1, st_OnFoundIntersection, &zRec);
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(NAME_ONE, 12, "ax_CalculateUVIntersectionInLoop2");
        if (zRec.bOn) {
            *pcOn = 1;
            return 0;
        }
        if (iMode == MODE_FACE) {
            const size_t k = zRec.set.size() - nBefore;
            // An even count on the first loop means outside it, an odd count on a later loop means
            // inside a hole. Stopping there leaves an even total: 1 on the outer loop plus 1 on a
            // hole gives 2, outside. If neither happens, one odd count plus even ones stays odd,
            // inside.
            if ((j == 0 && k % 2 == 0) || (j > 0 && k % 2 == 1))
                break;
        }
    }
    *pnCount = static_cast<int>(zRec.set.size());
    return 0;
}

// The chord midpoints of the face's precise UV curves.
int st_CollectMidPntOfUvcInFace(const Ctx& x, std::vector<P3>* pv)
{
    pv->clear();
    for (int i = 0; i < x.nLoop; ++i) {
        int nUvc = 0;
        AX_ELEMENT** ap = nullptr;
        if (ax_GetLoopAllUVc(x.apzLoop[i], &nUvc, &ap) != 0)
            return ax_Fail("st_CollectMidPntOfUvcInFace", 11, "ax_GetLoopAllUVc");
        // Frees the array of this pass on each way out, early returns included; the UV curves are
        // not freed.
        struct FreeArr {
            AX_ELEMENT*** ppp;
            ~FreeArr()
            {
                void* p = *ppp;
                ax_free(&p);
            }
        } zFree{&ap};
        for (int k = 0; k < nUvc; ++k) {
            int iStatus = 0;
            NW_CURVE* pz = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(ap[k], &iStatus, &pz) != 0)
                return ax_Fail("st_CollectMidPntOfUvcInFace", 31, "ax_GetUvc2DCurveGeometryPtr");
            // Only curves with status 1 and a geometry give a midpoint; the others are passed over
            // without an error.
            if (iStatus != 1 || pz == nullptr)
                continue;
            double T0[3], T1[3];
            if (gm_GetNbcTerminals(x.adTol, pz, 0, T0, T1, nullptr, nullptr) != 0)
                return ax_Fail("st_CollectMidPntOfUvcInFace", 32, "gm_GetNbcTerminals");
            // Halfway between the curve's ends, so not on the curve if it bends. That is enough,
            // as the point only serves to aim a ray.
            pv->push_back({0.5 * (T0[0] + T1[0]), 0.5 * (T0[1] + T1[1]), 0.5 * (T0[2] + T1[2])});
        }
    }
    return 0;
}

// The count of S -> E, the ray turned while a count is ambiguous, then
// aimed at the chord midpoints of the UV curves.
int st_CalcNumIntUvLineAndLoopWithRetry(const Ctx& x, const P3& S, const P3& E0, double dLen0, int iMode,
                                        char* pcOn, int* pnCount)
{
    if (pcOn == nullptr || pnCount == nullptr)
        return ax_Fail(NAME_RETRY, 1, "NULL pointer");
    P3 E = E0;
    double dLen = dLen0;
    // The first pass takes the ray as given, the other 12 take turned ones. A return of 0 ends the
    // search also when the point was found on the boundary, with *pcOn set.
    for (int k = 0; k < TURN_COUNT; ++k) {
        const int iRc = st_CalcNumOfIntBetweenUvLineAndLoop(x, S, E, dLen, iMode, pcOn, pnCount);
        if (iRc == 0)
            return 0;
        if (iRc != -1)
            return ax_Fail(NAME_RETRY, 11, NAME_ONE);
        // Each turn starts from the last ray, so the angles add up, and the new end lies on a
        // range limit. From the first turn on, the count belongs to this ray and no longer to the
        // segment the caller passed.
        const P3 d = st_Sub(E, S);
        const double c = std::cos(TURN_ANGLE), s = std::sin(TURN_ANGLE);
        const P3 dTurned = {c * d[0] - s * d[1], s * d[0] + c * d[1], 0.0};
        st_ExtendLineSegToUvMMB(x, S, dTurned, &E, &dLen);
    }
    std::vector<P3> vMid;
    if (st_CollectMidPntOfUvcInFace(x, &vMid) != 0)
        return ax_Fail(NAME_RETRY, 21, "st_CollectMidPntOfUvcInFace");
    // Directions taken from the loops themselves, tried once the round of turns has stayed
    // ambiguous. If these are ambiguous too, or there are none, the result is code 31.
    for (const P3& M : vMid) {
        st_ExtendLineSegToUvMMB(x, S, st_Sub(M, S), &E, &dLen);
        const int iRc = st_CalcNumOfIntBetweenUvLineAndLoop(x, S, E, dLen, iMode, pcOn, pnCount);
        if (iRc == 0)
            return 0;
        if (iRc != -1)
            return ax_Fail(NAME_RETRY, 23, NAME_ONE);
    }
    return ax_Fail(NAME_RETRY, 31, "failed to calculate intersection");
}

// The per-face data of form 3 and the count.
struct FaceData {
    // st_Fill points a Ctx into these containers, so they must not be resized or destroyed while
    // that Ctx is in use.
    std::vector<AX_ELEMENT*> vLoop;
    std::vector<int> vSet;
    std::vector<std::array<double, 4>> vBox;
    AxUvcGeomMap mapGeom;
    AxUvcBTreeMap mapTree;
    NF_SURFACE* pzSurface = nullptr;
    double adTolCoincUv[2] = {0, 0};
    double tb = 0.0;
};

// The loops of the face; false for a face without loops.
bool st_Loops(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &n, &ap) != 0)
        ST_FAIL("ax_GetFaceAllLoop");
    // Copied into the vector so that the array can be freed at once; the loops themselves are left
    // alone.
    if (ap != nullptr)
        pv->assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return !pv->empty();
}

// Surface, tolerances, precise UV curves and loop boxes; the codes of the
// count (form 3 turns every failure into 99).
int st_Prepare(const double adTol[3], double t3, AX_ELEMENT* pzFace, FaceData* pz, const char* acName)
{
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz->pzSurface) != 0 || pz->pzSurface == nullptr)
        ST_FAIL("ax_GetFaceSurfGeometryPtr");
    ax_GetSurfTolCoincUv(adTol, pz->pzSurface, pz->adTolCoincUv);
    // Expresses the 3D tolerance as a length in UV, to be used as the margin of the box tests that
    // come before the 3D comparison.
    ax_CalcUVPrmLenFor3DLength(pz->pzSurface, t3, &pz->tb);
    int bPrecise = 0;
    if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
        return ax_Fail(acName, 11, "ax_CheckPreciseUVCurveIsSet");
    // The precise UV curves have to be in place before the step below takes boxes and curve data
    // from the loops.
    if (bPrecise != 1) {
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 12, "ax_stfcpu");
        if (ax_cluvfc2(pzFace, 0) != 0)
            return ax_Fail(acName, 13, "ax_cluvfc");
    }
    pz->vSet.assign(pz->vLoop.size(), 0);
    pz->vBox.assign(pz->vLoop.size(), {0, 0, 0, 0});
    // Besides the boxes this fills the two maps, from which st_GeomOf and the intersection later
    // take the data of each UV curve.
    for (size_t i = 0; i < pz->vLoop.size(); ++i)
        if (ax_CalcLoopMMBox2D(adTol, pz->adTolCoincUv, pz->vLoop[i], &pz->vSet[i], pz->vBox[i].data(),
                               &pz->mapGeom, &pz->mapTree, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_CalcLoopMMBox2D");
    return 0;
}

// Leaves adRange and P unset. The crossing count sets them before it uses them, and form 4 builds
// its own Ctx.
void st_Fill(Ctx* px, const double adTol[3], double t3, const double adUvTol[2], AX_ELEMENT* pzFace, FaceData& f)
{
    px->adTol = adTol;
    px->t3 = t3;
    px->adUvTol = adUvTol;
    px->adTolCoincUv = f.adTolCoincUv;
    px->tb = f.tb;
    px->pzFace = pzFace;
    px->nLoop = static_cast<int>(f.vLoop.size());
    px->apzLoop = f.vLoop.data();
    px->abSet = f.vSet.data();
    // The boxes lie one after another as four doubles each, which is the row layout that form 4
    // takes.
    px->aadBox = reinterpret_cast<const double(*)[4]>(f.vBox.data());
    px->pmapGeom = &f.mapGeom;
    px->pmapTree = &f.mapTree;
    px->pzSurface = f.pzSurface;
}

} // namespace

int ax_CheckUvPntIsInFace4(const double adTol[3], double dTol3D, const double adUvTol[2],
                           const double adTolCoincUv[2], double dBoxTol, double u, double v, AX_ELEMENT* pzFace,
                           int nLoop, AX_ELEMENT* const* apzLoop, const int* abBoxSet, const double (*aadBox)[4],
                           AxUvcGeomMap* pmapUvcToGeomData, AxUvcBTreeMap* pmapUvcToBTree, int* piResult,
                           int* piConflict)
{
    return uvquery::Guarded(NAME_4, [&] {
        // piConflict may be null. *piResult is set to ON first, so the boundary returns need not
        // touch it; a later failure leaves it at ON too, so callers must look at the return code
        // first.
        if (piResult == nullptr || adTol == nullptr || adUvTol == nullptr || adTolCoincUv == nullptr ||
            pzFace == nullptr || apzLoop == nullptr || abBoxSet == nullptr || aadBox == nullptr || nLoop == 0 ||
            pmapUvcToGeomData == nullptr)
            return ax_Fail(NAME_4, 1, "null pointer");
        *piResult = ON;
        if (piConflict != nullptr)
            *piConflict = 0;
        // A point clearly off the first loop is settled here, before the surface is evaluated.
        if (abBoxSet[0] && !st_InBox(aadBox[0], u, v, dBoxTol)) {
            *piResult = OUTSIDE;
            return 0;
        }
        Ctx x;
        x.adTol = adTol;
        x.t3 = dTol3D;
        x.adUvTol = adUvTol;
        x.adTolCoincUv = adTolCoincUv;
        x.tb = dBoxTol;
        x.pzFace = pzFace;
        x.nLoop = nLoop;
        x.apzLoop = apzLoop;
        x.abSet = abBoxSet;
        x.aadBox = aadBox;
        x.pmapGeom = pmapUvcToGeomData;
        x.pmapTree = pmapUvcToBTree;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &x.pzSurface) != 0 || x.pzSurface == nullptr)
            return ax_Fail(NAME_4, 12, "ax_GetFaceSurfGeometryPtr");
        if (gm_GetSurfParamRange(x.pzSurface, &x.adRange[0], &x.adRange[1], &x.adRange[2], &x.adRange[3]) != 0)
            return ax_Fail(NAME_4, 13, "gm_GetSurfParamRange");
        if (ax_sfvect(adTol, 0, u, v, x.pzSurface, x.P, nullptr, nullptr) != 0)
            return ax_Fail(NAME_4, 14, "ax_sfvect");
        int bOn = 0;
        if (st_CheckDist3DBetweenGivenPntAndUvTermOrSurfBnd(x, u, v, &bOn) != 0)
            return ax_Fail(NAME_4, 15, NAME_ON);
        if (bOn)
            return 0;
        int pu = -1, pv = -1;
        if (ac_GetNbfPoleFlags(x.pzSurface, &pu, &pv) != 0)
            return ax_Fail(NAME_4, 21, "ac_GetNbfPoleFlags");
        // If either flag is -1, both are computed afresh.
        if (pu == -1 || pv == -1) {
            if (ax_CheckDgnOfNbf(adTol, 0, x.pzSurface, &pu) != 0)
                return ax_Fail(NAME_4, 22, "ax_CheckDgnOfNbf");
            if (ax_CheckDgnOfNbf(adTol, 1, x.pzSurface, &pv) != 0)
                return ax_Fail(NAME_4, 23, "ax_CheckDgnOfNbf");
        }
        const double umin = x.adRange[0], umax = x.adRange[1], vmin = x.adRange[2], vmax = x.adRange[3];
        bool bAlongU = false;
        // When one flag is 0 and the other 1 to 3, the flags fix the direction of the rays.
        if (pu == 0 && pv >= 1 && pv <= 3) {
            bAlongU = true;
        } else if (pv == 0 && pu >= 1 && pu <= 3) {
            bAlongU = false;
        } else {
            // Otherwise the rays run in the direction in which the point is nearer to a limit. In
            // a range of 0 to 10 by 0 to 4, the point (1, 2) has du = 1 and dv = 2, so they run
            // along u, to (0, 2) and (10, 2).
            const double du = umax - u > u - umin ? u - umin : umax - u;
            const double dv = vmax - v > v - vmin ? v - vmin : vmax - v;
            bAlongU = du < dv;
        }
        const P3 S = {u, v, 0.0};
        const P3 aE[2] = {bAlongU ? P3{umin, v, 0.0} : P3{u, vmin, 0.0},
                          bAlongU ? P3{umax, v, 0.0} : P3{u, vmax, 0.0}};
        int anCount[2] = {0, 0};
        for (int r = 0; r < 2; ++r) {
            const double dLen = bAlongU ? std::fabs(aE[r][0] - u) : std::fabs(aE[r][1] - v);
            char cOn = 0;
            if (st_CalcNumIntUvLineAndLoopWithRetry(x, S, aE[r], dLen, MODE_FACE, &cOn, &anCount[r]) != 0)
                return ax_Fail(NAME_4, 31, NAME_RETRY);
            if (cOn)
                return 0;
        }
        // An odd number of crossings on the way to the range limit means that the ray started
        // inside.
        const int a0 = anCount[0] % 2 == 1 ? INSIDE : OUTSIDE;
        const int a1 = anCount[1] % 2 == 1 ? INSIDE : OUTSIDE;
        if (a0 == a1) {
            *piResult = a0;
        } else {
            // The rays disagree, and the one with fewer crossings wins: counts 1 and 2 give INSIDE
            // from the first. Equal counts cannot get here, since their parity is the same.
            if (piConflict != nullptr)
                *piConflict = 1;
            *piResult = anCount[0] < anCount[1] ? a0 : a1;
        }
        return 0;
    });
}

int ax_CheckUvPntIsInFace3(const double adTol[3], const double adUvTol[2], double dTol3D, double u, double v,
                           AX_ELEMENT* pzFace, int* piResult, int* piConflict)
{
    return uvquery::Guarded(NAME_3, [&] {
        FaceData f;
        // A face without loops has no inside, so the point is outside; *piConflict is not written
        // on this path.
        if (!st_Loops(pzFace, &f.vLoop)) {
            if (piResult != nullptr)
                *piResult = OUTSIDE;
            return 0;
        }
        if (st_Prepare(adTol, dTol3D, pzFace, &f, NAME_3) != 0)
            ST_FAIL("preparation");
        Ctx x;
        // This Ctx only carries the pointers into f over to form 4.
        st_Fill(&x, adTol, dTol3D, adUvTol, pzFace, f);
        if (ax_CheckUvPntIsInFace4(adTol, dTol3D, adUvTol, f.adTolCoincUv, f.tb, u, v, pzFace, x.nLoop, x.apzLoop,
                                   x.abSet, x.aadBox, &f.mapGeom, &f.mapTree, piResult, piConflict) != 0)
            ST_FAIL(NAME_4);
        return 0;
    });
}

int ax_CheckUvPntIsInFace2(const double adTol[3], double dTol3D, double u, double v, AX_ELEMENT* pzFace,
                           int* piResult, int* piConflict)
{
    return uvquery::Guarded(NAME_2, [&] {
        double adUvTol[2] = {0, 0};
        if (ax_GetUvTolForFace(pzFace, adUvTol) != 0)
            return ax_Fail(NAME_2, 2, "ax_GetUvTolForFace");
        if (ax_CheckUvPntIsInFace3(adTol, adUvTol, dTol3D, u, v, pzFace, piResult, piConflict) != 0)
            return ax_Fail(NAME_2, 11, NAME_3);
        return 0;
    });
}

int ax_CheckUvPntIsInFace(const double adTol[3], double dTol3D, double u, double v, AX_ELEMENT* pzFace,
                          int* piResult)
{
    return uvquery::Guarded(NAME_1, [&] {
        const int iRc = ax_CheckUvPntIsInFace2(adTol, dTol3D, u, v, pzFace, piResult, nullptr);
        // Code 2, the UV tolerance, is passed on; other failures become 11.
        return iRc == 0 ? 0 : ax_Fail(NAME_1, iRc == 2 ? 2 : 11, NAME_2);
    });
}

int ax_CalcNumIntUvLineAndLoopWithRetry(const double adTol[3], double dTol3D, const double adUvTol[2],
                                        AX_ELEMENT* pzFace, const double adStart[3], const double adEnd[3],
                                        char* pcOnBoundary, int* pnCount)
{
    return uvquery::Guarded(NAME_COUNT, [&] {
        if (pcOnBoundary == nullptr || pnCount == nullptr || adStart == nullptr || adEnd == nullptr ||
            adTol == nullptr || adUvTol == nullptr)
            ST_FAIL("outputs");
        *pcOnBoundary = 0;
        *pnCount = 0;
        FaceData f;
        // Without loops there is nothing to cross, so the two zeros stand as the answer.
        if (!st_Loops(pzFace, &f.vLoop))
            return 0;
        if (const int iRc = st_Prepare(adTol, dTol3D, pzFace, &f, NAME_COUNT))
            return iRc;
        Ctx x;
        st_Fill(&x, adTol, dTol3D, adUvTol, pzFace, f);
        // Turned rays need the range, and the boundary test and the callback need P, so both are
        // set before either starts.
        if (gm_GetSurfParamRange(x.pzSurface, &x.adRange[0], &x.adRange[1], &x.adRange[2], &x.adRange[3]) != 0)
            return ax_Fail(NAME_COUNT, 22, "gm_GetSurfParamRange");
        if (ax_sfvect(adTol, 0, adStart[0], adStart[1], x.pzSurface, x.P, nullptr, nullptr) != 0)
            return ax_Fail(NAME_COUNT, 23, "ax_sfvect");
        int bOn = 0;
        // Only the start point is tested against the boundary, not the end.
        if (st_CheckDist3DBetweenGivenPntAndUvTermOrSurfBnd(x, adStart[0], adStart[1], &bOn) != 0)
            return ax_Fail(NAME_COUNT, 31, NAME_ON);
        if (bOn) {
            *pcOnBoundary = 1;
            return 0;
        }
        const P3 S = {adStart[0], adStart[1], adStart[2]};
        const P3 E = {adEnd[0], adEnd[1], adEnd[2]};
        // No loop ends the count early here. With 1, 1 and 2 crossings on three loops the result
        // is 4, where MODE_FACE would stop after the second loop with 2.
        if (st_CalcNumIntUvLineAndLoopWithRetry(x, S, E, st_Len(st_Sub(E, S)), MODE_COUNT_ALL, pcOnBoundary,
                                                pnCount) != 0)
            return ax_Fail(NAME_COUNT, 35, NAME_RETRY);
        return 0;
    });
}
