/*
 * Walks the ring of UV curves of a loop and sends the crossings of a 2D check curve to a callback.
 * The intersecting entry points pack their arguments into a Walk and share one routine, which
 * filters by box, intersects a UV curve, and then intersects the straight line bridging the gap to
 * the next one. Crossings on such a line pass through an adapter that moves them to a UV-curve end
 * before the caller's callback sees them. Boxes and search trees come either from maps built for
 * the call or from the caller's maps, which must then be filled before the walk.
 */
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"

#include "vuq_uv/query/st_QueryGuard.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_geometry/check/extension/gm_ItUvUv.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <set>

namespace {

const char* const NAME_BOX = "ax_CalcLoopMMBox2D";
const char* const NAME_SIMPLE = "ax_CalculateUVIntersectionInLoop";
const char* const NAME_FORM2 = "ax_CalculateUVIntersectionInLoop2";
const char* const NAME_SKIP = "ax_CalculateUVIntersectionInLoopWithSkipEdge";
const char* const NAME_ONE = "st_CalculateOneUvIntersection";
const char* const NAME_UVUV = "st_CalcUvGeomIntersection";
const char* const NAME_GAP = "st_CreateUvLineBetween2Curves";
// A ring longer than this is broken.
const int RING_LIMIT = 1000000;
const double INF = HUGE_VAL;

// The do/while(0) turns the macro into a single statement that is safe to put before an else. The
// text of the failed condition becomes the exception message. Both macros throw, and the public
// functions run their bodies inside uvquery::Guarded, so the helpers need no error return for
// these cases.
#define ST_REQUIRE(cond)                                                                                        \
    do {                                                                                                        \
        if (!(cond))                                                                                            \
            throw KxuRuntimeErrorWithMsg(#cond, __FILE__, __LINE__);                                            \
    } while (0)
#define ST_FAIL(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

// Views the three tolerance doubles as a ZB_TOL without copying. This relies on ZB_TOL starting
// with the same three doubles in the same order, and the result is valid only as long as adTol.
const ZB_TOL* st_Zb(const double adTol[3])
{
    return reinterpret_cast<const ZB_TOL*>(adTol);
}

// The 2D box of a curve widened by the coincidence pair.
bool st_WidenedBox(const double adTol[3], const double adTolCoincUv[2], const NW_CURVE* pz, double adBox[4])
{
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (nwBoxNbs2(st_Zb(adTol), pz, 2, adMin, adMax) != 0)
        return false;
    // Minimum corner first, then maximum. With u from 0 to 1, v from 0 to 2 and the pair (0.01,
    // 0.02), the box becomes {-0.01, -0.02, 1.01, 2.02}. When the box call fails, adBox is left
    // unwritten, so callers must test the answer first.
    adBox[0] = adMin[0] - adTolCoincUv[0];
    adBox[1] = adMin[1] - adTolCoincUv[1];
    adBox[2] = adMax[0] + adTolCoincUv[0];
    adBox[3] = adMax[1] + adTolCoincUv[1];
    return true;
}

// Both boxes are {umin, vmin, umax, vmax}, and touching boxes count as overlapping. If a ends at u
// = 1.0 and b starts at u = 1.05, they overlap in u with dTol 0.1 (1.0 >= 0.95) but not with dTol
// 0.
bool st_Overlap(const double a[4], const double b[4], double dTol)
{
    return a[2] >= b[0] - dTol && a[0] <= b[2] + dTol && a[3] >= b[1] - dTol && a[1] <= b[3] + dTol;
}

void st_PrepareWarn(const char* acName, NW_CURVE* pz)
{
    // A failed preparation is only warned about, and the caller goes on with the curve as it is.
    if (ac_PrepareNbcPolynomial(pz) != 0)
        ax_Warn(acName, 1, "ac_PrepareNbcPolynomial");
}

// Throws rather than returning null, so the two ring walks can use the result unchecked.
AX_ELEMENT* st_Next(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &p) != 0 || p == nullptr)
        ST_FAIL("ax_GetUvcNextInLoop");
    return p;
}

// One pass over the ring gathers the loop box and fills whichever maps are not null. The flag is
// cleared at the start and set only after the whole ring has been read, and the box is written
// just after it, so a throw midway leaves the flag 0 and the box untouched. Map entries added
// before the throw remain.
void st_CalcLoopMMBox2D(const double adTol[3], const double adTolCoincUv[2], AX_ELEMENT* pzLoop, int* pbCalcMMBox,
                        double aadMMBox2DForLoop[4], AxUvcGeomMap* pmapGeom, AxUvcBTreeMap* pmapTree,
                        AxEdgeGeomMap* pmapEdge)
{
    if (pbCalcMMBox == nullptr)
        ST_FAIL("pbCalcMMBox");
    if (aadMMBox2DForLoop == nullptr)
        ST_FAIL("aadMMBox2DForLoop");
    *pbCalcMMBox = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        ST_FAIL("ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return;
    // An inverted infinite box is the neutral start for the union: the first curve's box replaces
    // all four values through min and max, with no special case for the first pass.
    double adLoop[4] = {INF, INF, -INF, -INF};
    AX_ELEMENT* pzUvc = pzFirst;
    for (int k = 0; k < RING_LIMIT; ++k) {
        if (pmapEdge != nullptr) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                ST_FAIL("ax_GetUvcEdge");
            // An edge already present, for example from another loop walked with the same map,
            // keeps its entry and is not boxed again. Unlike the UV boxes, this 3D box is not
            // widened.
            if (pmapEdge->find(pzEdge) == pmapEdge->end()) {
                AX_EDGE_GEOM_DATA z;
                if (ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
                    ST_FAIL("ax_GetEdgeGeometryPtr");
                st_PrepareWarn(NAME_BOX, z.pzCurve);
                if (nwBoxNbs2(st_Zb(adTol), z.pzCurve, 3, z.adBox, z.adBox + 3) != 0)
                    ST_FAIL("nwBoxNbs2");
                pmapEdge->emplace(pzEdge, z);
            }
        }
        AX_ELEMENT* pzGeom = nullptr;
        NW_CURVE* pzNbcUv = nullptr;
        if (ax_GetUvcGeom(pzUvc, &pzGeom) != 0 || pzGeom == nullptr ||
            ax_GetUvgGeometryPtr(pzGeom, &pzNbcUv) != 0 || pzNbcUv == nullptr)
            ST_FAIL("pzNbcUv");
        st_PrepareWarn(NAME_BOX, pzNbcUv);
        AX_UVC_GEOM_DATA zData;
        zData.pzNbc = pzNbcUv;
        if (!st_WidenedBox(adTol, adTolCoincUv, pzNbcUv, zData.adBox))
            ST_FAIL("nwBoxNbs2");
        // Index i is the minimum and i + 2 the maximum of the same coordinate, so i = 0 handles
        // umin and umax, and i = 1 handles vmin and vmax.
        for (int i = 0; i < 2; ++i) {
            adLoop[i] = std::min(adLoop[i], zData.adBox[i]);
            adLoop[i + 2] = std::max(adLoop[i + 2], zData.adBox[i + 2]);
        }
        // emplace leaves an existing entry as it is, while the loop box above is always built from
        // the box just computed.
        if (pmapGeom != nullptr)
            pmapGeom->emplace(pzUvc, zData);
        // The lookup comes first because building a tree is wasted work when the key exists:
        // emplace would not store the new one.
        if (pmapTree != nullptr && pmapTree->find(pzUvc) == pmapTree->end()) {
            IT_UVTREE* pzTree = nullptr;
            if (itInitializeUVCrvBinaryTreeForItUvUv(st_Zb(adTol), pzNbcUv, &pzTree) != 0 || pzTree == nullptr)
                ST_FAIL("itInitializeUVCrvBinaryTreeForItUvUv");
            pmapTree->emplace(pzUvc, AxUvTreePtr(pzTree));
        }
        pzUvc = st_Next(pzUvc);
        if (pzUvc == pzFirst)
            break;
    }
    // Still infinite means that no usable box entered the union. The negated comparison also
    // catches a NaN.
    if (!(adLoop[0] < INF))
        ST_FAIL("zMMBox2DForLoop.IsSet()");
    *pbCalcMMBox = 1;
    std::copy(adLoop, adLoop + 4, aadMMBox2DForLoop);
}

// The arguments that stay the same during one walk. It owns nothing: every pointer must outlive
// the walk. The entry points initialise it by position, so a change in the order of the fields
// must be made there too.
struct Walk {
    const double* adTol;
    const double* adUvTol;
    const double* adTolCoincUv;
    double dBoxTol;
    int bRetry;
    NW_CURVE* pzNbc;
    const double* aadNbcBox;
    IT_UVTREE* pzNbcTree;
    AX_UV_CROSSING_CB pfnCB;
    void* pUser;
    const std::set<AX_ELEMENT*>* psetSkip;
};

// The user data handed to the intersection when it runs on a gap line. It carries the caller's own
// callback and pUser, so the adapter can forward to them, and the UV curve that follows the gap.
struct GapLineData {
    const double* adUvTol;
    AX_ELEMENT* pzNext;
    void* pUser;
    AX_UV_CROSSING_CB pfnCB;
};

// The 2D curve and direction flag of a UV curve.
int st_GetUvcData(AX_ELEMENT* pzUvc, NW_CURVE** ppz, int* piDir)
{
    int iStatus = 0;
    *ppz = nullptr;
    // A zero status counts as having no 2D curve, even when the call itself succeeds.
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, ppz) != 0 || iStatus == 0 || *ppz == nullptr)
        return 1;
    if (ax_GetUvcDirectionFlag(pzUvc, piDir) != 0)
        return 2;
    return 0;
}

// The parameter of a UV curve's loop-order end (bEnd) or start.
double st_LoopOrderParam(const NW_CURVE* pz, int iDir, bool bEnd)
{
    // These two knots bound the valid parameter range. For order 4 with 4 control points and knots
    // 0,0,0,0,1,1,1,1 they are knot[3] = 0 and knot[4] = 1. With iDir 1 the loop-order end is 1;
    // with iDir -1 it is 0, because the loop runs the curve backwards. Anything but 1 is taken as
    // reversed, so callers must reject 0 first.
    const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
    return (iDir == 1) == bEnd ? b : a;
}

int st_GetUvcTerminalPoint(AX_ELEMENT* pzUvc, bool bEnd, double* pdParam)
{
    NW_CURVE* pz = nullptr;
    int iDir = 0;
    if (st_GetUvcData(pzUvc, &pz, &iDir) != 0 || iDir == 0)
        return 1;
    *pdParam = st_LoopOrderParam(pz, iDir, bEnd);
    return 0;
}

// Has the callback signature, but receives a parameter on the gap line. The line runs from the end
// of pzUvc to the start of pzNext, so 0.3 is reported as the end of pzUvc, while 0.5 and 0.8 are
// reported as the start of pzNext. The parameter on the check curve passes through unchanged.
int st_OnFoundIntersectionOnGapLine(NW_CURVE* pzCheck, double dCheckParam, AX_ELEMENT* pzUvc, double dGapParam,
                                    void* pData)
{
    const GapLineData* pz = static_cast<const GapLineData*>(pData);
    const bool bEarlier = dGapParam < 0.5;
    AX_ELEMENT* pzAt = bEarlier ? pzUvc : pz->pzNext;
    double d = 0.0;
    if (st_GetUvcTerminalPoint(pzAt, bEarlier, &d) != 0)
        return -1;
    return pz->pfnCB(pzCheck, dCheckParam, pzAt, d, pz->pUser);
}

// Intersects the check curve with one 2D curve, either a UV curve or a gap line, and calls pfnCB
// for the crossings in the order received. A null adBox marks a gap line: the check curve's box
// and tree are then withheld as well. Negative answers mean an ambiguous crossing and occur under
// bRetry; other trouble goes through ax_Fail.
int st_CalcUvGeomIntersection(const Walk& w, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, const double* adBox,
                              IT_UVTREE* pzTree, AX_ELEMENT* pzUvc, AX_UV_CROSSING_CB pfnCB, void* pData)
{
    int32_t n = 0;
    double* pd = nullptr;
    // The curves' segment trees are their prepared data; the parameter
    // margins come from the surface.
    const int iRc = gm_ItUvUv2(const_cast<NF_SURFACE*>(pzSurface), const_cast<NW_CURVE*>(w.pzNbc), pzCurve,
                               adBox != nullptr ? w.aadNbcBox : nullptr, adBox,
                               adBox != nullptr ? w.pzNbcTree : nullptr, pzTree, w.adTol, nullptr, w.bRetry, &n, &pd);
    // Holds the address of pd, so it releases whatever the intersection stored there on every way
    // out, including an exception thrown by the callback.
    struct Free {
        double** pp;
        ~Free()
        {
            void* p = *pp;
            ax_free(&p);
        }
    } zFree{&pd};
    if (iRc == -2 && w.bRetry)
        return -1;
    if (iRc != 0)
        return ax_Fail(NAME_UVUV, 11, "gm_ItUvUv2");
    // The result is a flat array of pairs: crossing k has its check-curve parameter at 2k and the
    // other curve's at 2k + 1, so crossing 1 sits at indices 2 and 3. The first nonzero callback
    // answer ends the loop. A negative one asks for a retry only when bRetry is set; otherwise it
    // is treated as a failure.
    for (int k = 0; k < n; ++k) {
        const int iCb = pfnCB(w.pzNbc, pd[2 * k], pzUvc, pd[2 * k + 1], pData);
        if (iCb == 0)
            continue;
        if (w.bRetry && iCb < 0)
            return -2;
        return ax_Fail(NAME_UVUV, 12, "pfnOnFoundIntersectionCB");
    }
    return 0;
}

// The straight line from h's loop-order end to n's loop-order start; -1, -2
// a direction flag 0, -3 the ends within adUvTol[0].
int st_CreateUvLineBetween2Curves(const Walk& w, NW_CURVE* pzH, int iDirH, NW_CURVE* pzN, int iDirN, NW_CURVE** ppz)
{
    if (iDirH == 0)
        return -1;
    if (iDirN == 0)
        return -2;
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    // The loop-order end of the first curve and the loop-order start of the second, whichever way
    // each curve is parametrised.
    if (ax_gtptvc(w.adTol, 0, st_LoopOrderParam(pzH, iDirH, true), pzH, a, nullptr, nullptr) != 0 ||
        ax_gtptvc(w.adTol, 0, st_LoopOrderParam(pzN, iDirN, false), pzN, b, nullptr, nullptr) != 0)
        return ax_Fail(NAME_GAP, 22, "ax_gtptvc");
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double dLen = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Ends closer than the normalising zero length have no direction: no gap
    // line either.
    if (dLen < w.adUvTol[0] || dLen < w.adUvTol[1])
        return -3;
    // The line is given as a start point, a unit direction and a length. From (0, 0) to (0.3, 0.4)
    // the length is 0.5 and the direction (0.6, 0.8), with the line limited to 0 through 0.5.
    double dUnit[3] = {0, 0, 0};
    hxVecNrm(w.adUvTol[1], d, dUnit);
    NW_LINE* pzLine = nullptr;
    if (ac_CreateLine(a, dUnit, 0.0, dLen, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(NAME_GAP, 23, "ac_CreateLine");
    const int iRc = gm_CnvLineToNURB(pzLine, ppz);
    // The analytic line is needed only for the conversion, so it is released before the result is
    // tested and neither outcome leaks it. The curve in *ppz belongs to the caller.
    nwFreGeo(reinterpret_cast<void**>(&pzLine));
    if (iRc != 0)
        return ax_Fail(NAME_GAP, 25, "gm_CnvLineToNURB");
    return 0;
}

// Whether the straight line from h's loop-order end to n's loop-order start
// may meet the check box: the box of its two ends.
bool st_GapMayMeetCheck(const Walk& w, AX_ELEMENT* pzH, NW_CURVE* pzC, AX_ELEMENT* pzN)
{
    NW_CURVE* pzNext = nullptr;
    int iDirH = 0, iDirN = 0;
    // Answering false for unreadable data or a zero direction flag makes the walk pass over this
    // gap without reporting a failure.
    if (ax_GetUvcDirectionFlag(pzH, &iDirH) != 0 || iDirH == 0 || st_GetUvcData(pzN, &pzNext, &iDirN) != 0 ||
        iDirN == 0)
        return false;
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (ax_gtptvc(w.adTol, 0, st_LoopOrderParam(pzC, iDirH, true), pzC, a, nullptr, nullptr) != 0 ||
        ax_gtptvc(w.adTol, 0, st_LoopOrderParam(pzNext, iDirN, false), pzNext, b, nullptr, nullptr) != 0)
        return false;
    // A straight segment stays inside the box of its ends, so a miss here proves that the line
    // cannot reach the check box. Ends (2, 5) and (3, 1) give {2, 1, 3, 5}. An overlap proves
    // nothing yet; the real intersection decides.
    const double adGap[4] = {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[0], b[0]), std::max(a[1], b[1])};
    return st_Overlap(adGap, w.aadNbcBox, 0.0);
}

// bCurve: the check box meets the UV curve's box (else only its gap line
// can be crossed).
int st_CalculateOneUvIntersection(const Walk& w, AX_ELEMENT* pzH, NW_CURVE* pzC, const double* adBox,
                                  IT_UVTREE* pzTree, AX_ELEMENT* pzN, bool bCurve)
{
    // A skipped edge drops both its UV curve and the gap line that follows it. The gap line
    // leading up to it belongs to the previous UV curve and is still tested.
    if (w.psetSkip != nullptr) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzH, &pzEdge) != 0)
            return ax_Fail(NAME_ONE, 1, "ax_GetUvcEdge");
        if (w.psetSkip->count(pzEdge) != 0)
            return 0;
    }
    int iDirH = 0;
    if (ax_GetUvcDirectionFlag(pzH, &iDirH) != 0)
        return ax_Fail(NAME_ONE, 11, "ax_GetUvcDirectionFlag");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzH, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_ONE, 12, "ax_GetUvcSurfaceGeometryPtr");
    // The curve's own crossings are reported before those on its gap line. When only the gap can
    // be met, 0 stands for a curve without crossings and the code goes straight on to the line.
    int iRc = bCurve ? st_CalcUvGeomIntersection(w, pzSurface, pzC, adBox, pzTree, pzH, w.pfnCB, w.pUser) : 0;
    if (iRc < 0)
        return -1;
    if (iRc > 0)
        return ax_Fail(NAME_ONE, 13, NAME_UVUV);
    NW_CURVE* pzNextCurve = nullptr;
    int iDirN = 0;
    if (st_GetUvcData(pzN, &pzNextCurve, &iDirN) != 0)
        return ax_Fail(NAME_ONE, 21, "st_GetUvcData");
    NW_CURVE* pzLine = nullptr;
    iRc = st_CreateUvLineBetween2Curves(w, pzC, iDirH, pzNextCurve, iDirN, &pzLine);
    if (iRc > 0)
        return ax_Fail(NAME_ONE, 22, NAME_GAP);
    // A direction flag of 0 or ends that practically coincide leave no line to test, which is a
    // normal outcome and not a failure.
    if (iRc < 0)
        return 0;
    // The adapter replaces the caller's callback here, and zGap replaces pUser. No box or tree
    // exists for the temporary line, hence the two nulls.
    GapLineData zGap{w.adUvTol, pzN, w.pUser, w.pfnCB};
    iRc = st_CalcUvGeomIntersection(w, pzSurface, pzLine, nullptr, nullptr, pzH, st_OnFoundIntersectionOnGapLine,
                                    &zGap);
    // Released before the status is looked at, so the early returns below do not leak the line.
    nwFreNbs(&pzLine);
    if (iRc < 0)
        return -1;
    if (iRc > 0)
        return ax_Fail(NAME_ONE, 26, NAME_UVUV);
    return 0;
}

int st_CalculateUVIntersectionInLoop(const Walk& w, AX_ELEMENT* pzLoop, AxUvcGeomMap* pmapGeom,
                                     AxUvcBTreeMap* pmapTree, int bUseGiven)
{
    // The tolerances, the check curve, its box, the loop and the callback are mandatory. The check
    // curve's tree is not tested.
    ST_REQUIRE(w.adTol != 0);
    ST_REQUIRE(w.adUvTol != 0);
    ST_REQUIRE(w.adTolCoincUv != 0);
    ST_REQUIRE(w.pzNbc != 0);
    ST_REQUIRE(w.aadNbcBox != 0);
    ST_REQUIRE(pzLoop != 0);
    ST_REQUIRE(w.pfnCB != 0);
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        ST_FAIL("ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    AxUvcGeomMap mapGeom;
    AxUvcBTreeMap mapTree;
    // Builds boxes and trees for this call alone. If the whole loop box lies farther than dBoxTol
    // from the check box, the walk ends with 0 and no callback. The caller's maps are neither read
    // nor filled on this path.
    if (!bUseGiven) {
        int bSet = 0;
        double adLoop[4];
        st_CalcLoopMMBox2D(w.adTol, w.adTolCoincUv, pzLoop, &bSet, adLoop, &mapGeom, &mapTree, nullptr);
        if (bSet && !st_Overlap(adLoop, w.aadNbcBox, w.dBoxTol))
            return 0;
    }
    AX_ELEMENT* pzH = pzFirst;
    for (int k = 0; k < RING_LIMIT; ++k) {
        AX_ELEMENT* pzN = st_Next(pzH);
        AX_UVC_GEOM_DATA zData;
        IT_UVTREE* pzTree = nullptr;
        // With a given map, a UV curve that has no entry throws; it is not computed on the spot.
        // Only a null map pointer leads to the next branch, which reads the curve and computes its
        // box.
        if (bUseGiven && pmapGeom != nullptr) {
            const auto itUvData = pmapGeom->find(pzH);
            if (itUvData == pmapGeom->end())
                ST_FAIL("itUvData != pmapUvcToGeomData->end()");
            zData = itUvData->second;
            if (zData.pzNbc == nullptr)
                ST_FAIL("pzNbcUv");
        } else if (bUseGiven) {
            int iStatus = 0;
            if (ax_GetUvc2DCurveGeometryPtr(pzH, &iStatus, &zData.pzNbc) != 0)
                ST_FAIL("ax_GetUvc2DCurveGeometryPtr");
            if (iStatus == 0)
                ST_FAIL("eStatus != AX_UV_NO");
            if (zData.pzNbc == nullptr)
                ST_FAIL("pzNbcUv");
            if (!st_WidenedBox(w.adTol, w.adTolCoincUv, zData.pzNbc, zData.adBox))
                ST_FAIL("nwBoxNbs2");
        } else {
            const auto itUvData = mapGeom.find(pzH);
            if (itUvData == mapGeom.end())
                ST_FAIL("itUvData != mapUvcToGeomData.end()");
            zData = itUvData->second;
        }
        // The tree pointer is borrowed from the map, which must stay alive for the walk. With
        // given data but no tree map, pzTree stays null.
        if (bUseGiven && pmapTree != nullptr) {
            const auto itUvcBTree = pmapTree->find(pzH);
            if (itUvcBTree == pmapTree->end())
                ST_FAIL("itUvcBTree != pmapUvcToBTree->end()");
            pzTree = itUvcBTree->second.get();
        } else if (!bUseGiven) {
            const auto itUvcBTree = mapTree.find(pzH);
            if (itUvcBTree == mapTree.end())
                ST_FAIL("itUvcBTree != mapUvcToBTree.end()");
            pzTree = itUvcBTree->second.get();
        }
        // A check curve that passes a gap beyond the UV curve's box still
        // crosses the gap line.
        const bool bCurve = st_Overlap(zData.adBox, w.aadNbcBox, 0.0);
        if (bCurve || st_GapMayMeetCheck(w, pzH, zData.pzNbc, pzN)) {
            const int iRc = st_CalculateOneUvIntersection(w, pzH, zData.pzNbc, zData.adBox, pzTree, pzN, bCurve);
            // An ambiguous crossing ends the walk at once, after callbacks for earlier crossings
            // may already have run, so a caller that retries must discard what it collected. A
            // positive code is only warned about, and the walk goes on with the next UV curve.
            if (iRc < 0)
                return -1;
            if (iRc > 0)
                ax_Warn(NAME_FORM2, iRc, NAME_ONE);
        }
        pzH = pzN;
        if (pzH == pzFirst)
            break;
    }
    return 0;
}

} // namespace

KxmAutoItUVCrvBTreePtr::KxmAutoItUVCrvBTreePtr(const double adTol[3], const NW_CURVE* pzCurve)
{
    // The error is recorded before the throw. Since a throwing constructor leaves no object
    // behind, an existing guard always holds a tree, and Get() does not return null.
    if (itInitializeUVCrvBinaryTreeForItUvUv(st_Zb(adTol), pzCurve, &m_pzTree) != 0 || m_pzTree == nullptr) {
        ax_ErrorPush("KxmAutoItUVCrvBTreePtr", 1, "itInitializeUVCrvBinaryTreeForItUvUv", __FILE__, __LINE__);
        throw KxuRuntimeErrorWithMsg("itInitializeUVCrvBinaryTreeForItUvUv", __FILE__, __LINE__);
    }
}

KxmAutoItUVCrvBTreePtr::~KxmAutoItUVCrvBTreePtr()
{
    itFreeUVCrvBinaryTreeForItUvUv(&m_pzTree);
}

int ax_CalcLoopMMBox2D(const double adTol[3], const double adTolCoincUv[2], AX_ELEMENT* pzLoop, int* pbCalcMMBox,
                       double aadMMBox2DForLoop[4], AxUvcGeomMap* pmapUvcToGeomData, AxUvcBTreeMap* pmapUvcToBTree,
                       AxEdgeGeomMap* pmapEdge)
{
    return uvquery::Guarded(NAME_BOX, [&] {
        st_CalcLoopMMBox2D(adTol, adTolCoincUv, pzLoop, pbCalcMMBox, aadMMBox2DForLoop, pmapUvcToGeomData,
                           pmapUvcToBTree, pmapEdge);
        return 0;
    });
}

int ax_CalculateUVIntersectionInLoop2(const double adTol[3], const double adUvTol[2], const double adTolCoincUv[2],
                                      double dBoxTol, int bRetry, NW_CURVE* pzNbc, const double aadNbcBox[4],
                                      IT_UVTREE* pzNbcTree, AX_ELEMENT* pzLoop, AxUvcGeomMap* pmapUvcToGeomData,
                                      AxUvcBTreeMap* pmapUvcToBTree, int bUseGiven,
                                      AX_UV_CROSSING_CB pfnOnFoundIntersectionCB, void* pUser)
{
    return uvquery::Guarded(NAME_FORM2, [&] {
        // The null at the end is psetSkip: no edge is passed over, and the edge of a UV curve is
        // not even looked up.
        const Walk w{adTol, adUvTol, adTolCoincUv, dBoxTol, bRetry, pzNbc, aadNbcBox, pzNbcTree,
                     pfnOnFoundIntersectionCB, pUser, nullptr};
        return st_CalculateUVIntersectionInLoop(w, pzLoop, pmapUvcToGeomData, pmapUvcToBTree, bUseGiven);
    });
}

int ax_CalculateUVIntersectionInLoopWithSkipEdge(const double adTol[3], const double adUvTol[2],
                                                 const double adTolCoincUv[2], double dBoxTol, NW_CURVE* pzNbc,
                                                 const double aadNbcBox[4], IT_UVTREE* pzNbcTree, AX_ELEMENT* pzLoop,
                                                 AxUvcGeomMap* pmapUvcToGeomData, AxUvcBTreeMap* pmapUvcToBTree,
                                                 int nSkip, AX_ELEMENT* const* apzSkipEdge, int bUseGiven,
                                                 AX_UV_CROSSING_CB pfnOnFoundIntersectionCB, void* pUser)
{
    return uvquery::Guarded(NAME_SKIP, [&] {
        // The set lives on this stack frame, and the Walk only points to it, so it must be
        // declared before the walk and outlast it. A null array or nSkip of 0 gives an empty set,
        // and no UV curve is skipped.
        std::set<AX_ELEMENT*> setSkip;
        for (int i = 0; i < nSkip && apzSkipEdge != nullptr; ++i)
            setSkip.insert(apzSkipEdge[i]);
        const Walk w{adTol, adUvTol, adTolCoincUv, dBoxTol, 0, pzNbc, aadNbcBox, pzNbcTree,
                     pfnOnFoundIntersectionCB, pUser, &setSkip};
        return st_CalculateUVIntersectionInLoop(w, pzLoop, pmapUvcToGeomData, pmapUvcToBTree, bUseGiven);
    });
}

int ax_CalculateUVIntersectionInLoop(const double adTol[3], const double adUvTol[2], NW_CURVE* pzNbc,
                                     AX_ELEMENT* pzLoop, AX_UV_CROSSING_CB pfnOnFoundIntersectionCB, void* pUser)
{
    return uvquery::Guarded(NAME_SIMPLE, [&] {
        // The loop's face supplies the surface, which is needed to express the tolerances in UV
        // units: the coincidence pair that widens the boxes, and the tolerance of index 0 turned
        // into the margin for rejecting the loop.
        AX_ELEMENT* pzFace = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            ST_FAIL("ax_GetLoopFace");
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            ST_FAIL("ax_GetFaceSurfGeometryPtr");
        double adTolCoincUv[2] = {0, 0};
        ax_GetSurfTolCoincUv(adTol, pzSurface, adTolCoincUv);
        double dTol0 = 0.0, dBoxTol = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            ST_FAIL("ax_GetTolByIndex");
        ax_CalcUVPrmLenFor3DLength(pzSurface, dTol0, &dBoxTol);
        double adBox[4];
        if (pzNbc == nullptr || !st_WidenedBox(adTol, adTolCoincUv, pzNbc, adBox))
            ST_FAIL("nwBoxNbs2");
        // Built once for the check curve and kept by the guard until the lambda ends, since the
        // walk only borrows it.
        KxmAutoItUVCrvBTreePtr zTree(adTol, pzNbc);
        const int iRc = ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, adTolCoincUv, dBoxTol, 0, pzNbc, adBox,
                                                          zTree.Get(), pzLoop, nullptr, nullptr, 0,
                                                          pfnOnFoundIntersectionCB, pUser);
        // The inner call has its own guard and reports by return code, so its code is turned back
        // into an exception for the guard of this function.
        if (iRc != 0)
            ST_FAIL("ax_CalculateUVIntersectionInLoop2");
        return 0;
    });
}
