/*
 * Measures traced curves against the sides of a fillet face, and their bend against the trunk at a
 * connector. Both length tests use CurveLength for the NURBS curve and SideLength for the uv
 * curves of a side; the angle test goes from the connector over its relations to a trunk and
 * compares directions there. A failing step throws through ST_STEP, and the guard around each
 * entry point turns the throw into 99.
 */
#include "vuq_simplify/fillet_intersection/st_IsIgnorableIntersectionCurve.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Every non-zero code throws, so a callee's -1 counts as a failure too. Use it only below one of
// the guarded lambdas, since nothing else here catches the exception.
#define ST_STEP(callee, call)                                                                                    \
    do {                                                                                                         \
        if ((call) != 0)                                                                                         \
            throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__);                                          \
    } while (0)

// An ax_calloc array taken over, freed on every way out.
template <class T>
std::vector<T> TakeArray(int n, T* ap)
{
    // A null array or a count of zero or less gives an empty vector.
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The measured length of a NURBS curve.
double CurveLength(const double adTol[3], NW_CURVE* pzCurve)
{
    int bShort = 0, iPrecise = 0;
    double dLength = 0.0;
    // Only the length is wanted; the other two answers are received and dropped.
    ST_STEP("gm_IsShortCurve", gm_IsShortCurve2(adTol, adTol[2], pzCurve, 1, 0.0, 0.0, 1, &bShort, &dLength, &iPrecise));
    return dLength;
}

// The sum of the edge-curve lengths of every uv curve of the pairs.
double SideLength(int nPair, AX_ELEMENT* const* apzPair)
{
    double dSum = 0.0;
    for (int i = 0; i < nPair; ++i) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        // Pair i lies at 2i and 2i + 1, so pair 1 is read from indexes 2 and 3.
        ST_STEP("ax_GetAllUvcBetween2Uvc", ax_GetAllUvcBetween2Uvc(apzPair[2 * i], apzPair[2 * i + 1], &nUvc, &apzUvc));
        for (AX_ELEMENT* pzUvc : TakeArray(nUvc, apzUvc)) {
            AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
            ST_STEP("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            ST_STEP("ax_GetEdgeCurve", ax_GetEdgeCurve(pzEdge, &pzCurve));
            double dLength = 0.0;
            // An edge without a curve adds 0 to the sum instead of failing.
            if (pzCurve != nullptr)
                ST_STEP("ax_clcvln", ax_clcvln(pzCurve, &dLength));
            dSum += dLength;
        }
    }
    return dSum;
}

// The angle between two vectors, or -1 when either is too short to point.
double AngleOf(const double a[3], const double b[3], double dZero)
{
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // Tested before the division by both lengths. The -1 lies below every real angle (0 to pi), so
    // the caller's maximum drops it when the other angle could be measured.
    if (la <= dZero || lb <= dZero)
        return -1.0;
    const double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
    // clamp makes it 0 or pi.
    return std::acos(std::max(-1.0, std::min(1.0, c)));
}

} // namespace

int st_IsIgnorableIntersectionCurve(const double adTol[3], const int anPair[2], AX_ELEMENT* const* const aapzPair[2],
                                    int nGeom, const SP_INTERSECTION_GEOMETRY* azGeom, unsigned char* pbIgnorable)
{
    return KXU_GUARD_RC("st_IsIgnorableIntersectionCurve", 99, [&]() -> int {
        if (pbIgnorable == nullptr)
            throw KxuRuntimeError("pbIsIgnoreableIntersection", __FILE__, __LINE__);
        KXU_CHECK(adTol != nullptr && anPair != nullptr && aapzPair != nullptr && (nGeom == 0 || azGeom != nullptr));
        *pbIgnorable = 0;
        double dCurves = 0.0;
        for (int i = 0; i < nGeom; ++i) {
            KXU_CHECK(azGeom[i].pzTracedCurve != nullptr);
            dCurves += CurveLength(adTol, azGeom[i].pzTracedCurve);
        }
        // The shorter side sets the limit: sides 2 and 1 long give 0.2, so curves of 0.15 in all
        // are negligible and curves of 0.3 are not. A sum exactly on the limit is kept. With no
        // geometry the sum is 0, which is negligible for sides of positive length.
        const double dSide = std::min(SideLength(anPair[0], aapzPair[0]), SideLength(anPair[1], aapzPair[1]));
        *pbIgnorable = 0.2 * dSide > dCurves ? 1 : 0;
        return 0;
    });
}

int st_IsJunkTrunkIntCrv(const double adTol[3], AX_ELEMENT* pzFilletFace, NW_CURVE* pzCurve, unsigned char* pbJunk)
{
    return KXU_GUARD_RC("st_IsJunkTrunkIntCrv", 99, [&]() -> int {
        if (pbJunk == nullptr)
            throw KxuRuntimeError("pbIsJunk", __FILE__, __LINE__);
        KXU_CHECK(adTol != nullptr && pzCurve != nullptr);
        *pbJunk = 0;
        const double H = CurveLength(adTol, pzCurve);
        int anPair[2] = {0, 0};
        AX_ELEMENT** aapzPair[2] = {nullptr, nullptr};
        ST_STEP("sp_GetInfoFilletFaceAttr",
                sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, nullptr, nullptr, nullptr, nullptr, &anPair[0],
                                         &aapzPair[0], &anPair[1], &aapzPair[1], nullptr));
        // The counts are pairs, so each list holds twice as many handles. Both lists are taken
        // over before SideLength can throw.
        const std::vector<AX_ELEMENT*> av[2] = {TakeArray(2 * anPair[0], aapzPair[0]),
                                                TakeArray(2 * anPair[1], aapzPair[1])};
        // One side is enough to clear the curve: with sides 2 and 1 long, 0.3 is within the first
        // limit of 0.4 but beyond the second of 0.2, so it is no junk. A length exactly on the
        // limit does not clear it.
        for (int k = 0; k < 2; ++k)
            if (H > 0.2 * SideLength(anPair[k], av[k].data()))
                return 0;
        *pbJunk = 1;
        return 0;
    });
}

int st_CheckAngularDifferenceBetweenTrunk(const double adTol[3], mox::KxmAttribute* pzCon, NW_CURVE* pzCurve,
                                          double* pdMaxAngle, mox::KxmAttribute** ppzTrunk)
{
    return KXU_GUARD_RC("st_CheckAngularDifferenceBetweenTrunk", 99, [&]() -> int {
        if (pdMaxAngle == nullptr)
            throw KxuRuntimeError("pdMaxAngle", __FILE__, __LINE__);
        KXU_CHECK(adTol != nullptr && pzCon != nullptr && pzCurve != nullptr);
        if (ppzTrunk != nullptr)
            *ppzTrunk = nullptr;
        int nRel = 0;
        mox::KxmAttribute** apzRel = nullptr;
        ST_STEP("sp_GetFilletIntCrvConnectorInfo",
                sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, nullptr, &nRel, &apzRel));
        mox::KxmAttribute* pzTrunk = nullptr;
        int iEnd = 0;
        for (mox::KxmAttribute* pzRel : TakeArray(nRel, apzRel)) {
            int iStartOrEnd = 0, iType = -1;
            mox::KxmAttribute* pzIntCrv = nullptr;
            ST_STEP("sp_GetFilletIntCrvConnectorRelInfo",
                    sp_GetFilletIntCrvConnectorRelInfo(pzRel, nullptr, &iStartOrEnd, &pzIntCrv));
            ST_STEP("sp_GetFilletIntCrvInfo",
                    sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr));
            // The first relation with a curve of type 0 wins, so with several trunks their order
            // at the connector decides.
            if (iType == 0) {
                pzTrunk = pzIntCrv;
                iEnd = iStartOrEnd;
                break;
            }
        }
        // Returned, not thrown; *pdMaxAngle keeps the caller's value.
        if (pzTrunk == nullptr)
            return -1;
        NW_CURVE* pzBase = nullptr;
        double t0 = 0.0, t1 = 0.0;
        ST_STEP("sp_GetFilletIntCrvInfo",
                sp_GetFilletIntCrvInfo(pzTrunk, nullptr, &pzBase, &t0, &t1, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr));
        // Owned from here on, so that a throw in the steps below does not leak the curve.
        const sp_fic::CurvePtr pzBaseOwn(pzBase);
        double adP[3], adDir[3];
        ST_STEP("ax_gtptvc", ax_gtptvc(adTol, 1, iEnd == 1 ? t0 : t1, pzBase, adP, adDir, nullptr));
        // The derivative follows the rising parameter, which leads into a trunk that starts here.
        // Turned round, it points out of the trunk, the way a continuing curve would run: a trunk
        // leaving the origin along +x gives -x.
        if (iEnd == 1)
            for (double& d : adDir)
                d = -d;
        double adS[3], adE[3], adDS[3], adDE[3];
        ST_STEP("gm_GetNbcTerminals", gm_GetNbcTerminals(adTol, pzCurve, 1, adS, adE, adDS, adDE));
        // A curve that starts at the connector itself makes this vector zero, and then both angles
        // are -1.
        const double adChord[3] = {adS[0] - adP[0], adS[1] - adP[1], adS[2] - adP[2]};
        const double a1 = AngleOf(adChord, adDir, adTol[1]);
        // Example: a trunk ending at the origin along +x and a curve from (1,0,0) towards +y give
        // 0 against the trunk and pi/2 against the curve, so the answer is pi/2.
        const double a2 = AngleOf(adChord, adDS, adTol[1]);
        *pdMaxAngle = std::max(a1, a2);
        if (ppzTrunk != nullptr)
            *ppzTrunk = pzTrunk;
        return 0;
    });
}
