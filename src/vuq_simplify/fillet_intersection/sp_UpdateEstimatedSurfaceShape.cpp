/*
 * Rebuilds an estimated adjacent surface when the fillet intersection curve linked to it does not
 * lie on it. The entry by intersection curve trims that curve, tests it against the estimated
 * surfaces linked to it and passes on those it misses. A rebuild makes two section curves, either
 * from two intersection curves or from one curve and a run of uv curves, turns them the same way,
 * spans a surface between them, extends and approximates it, and stores it in the attribute. The
 * helpers raise on failure, and the guard around each public function turns that into 99.
 */
#include "vuq_simplify/fillet_intersection/sp_UpdateEstimatedSurfaceShape.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using sp_fic::CurvePtr;
using sp_fic::SurfacePtr;

// Takes over an array handed out by a query: the elements go into a vector and the array is freed,
// so the caller's pointer is dead afterwards. A null array or a count of zero or less gives an
// empty vector.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Builds a curve collapsed to one point: adP is passed as both ends, for spans with no length to
// trim.
CurvePtr st_Line(const double adTol[3], const double adP[3])
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    if (nwCvLnNb(&zTol, 0, adP, adP, &pz) != 0 || pz == nullptr)
        AX_RAISE("nwCvLnNb");
    return CurvePtr(pz);
}

// Cuts the base curve of an intersection curve to its stored range from dStart to dEnd. A curve
// flagged degenerate becomes a point curve at its start, so callers get either a curve or a raise,
// not null.
CurvePtr st_Trimmed(const double adTol[3], mox::KxmAttribute* pzIntCrv)
{
    NW_CURVE* pzBaseRaw = nullptr;
    double dStart = 0.0;
    double dEnd = 0.0;
    int bDegen = 0;
    if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzBaseRaw, &dStart, &dEnd, &bDegen, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr) != 0 ||
        pzBaseRaw == nullptr)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    const CurvePtr pzBase(pzBaseRaw);
    double adStart[3];
    if (ax_gtptvc(adTol, 0, dStart, pzBase.get(), adStart, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    if (bDegen != 0)
        return st_Line(adTol, adStart);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    if (nwTrmNbs(&zTol, dStart, dEnd, pzBase.get(), &pz) == 0 && pz != nullptr)
        return CurvePtr(pz);
    // A failed trim is accepted only when both ends lie within adTol[2] of each other: with a
    // tolerance of 0.05, ends 0.02 apart become a point curve, while ends 0.2 apart raise.
    double adEnd[3];
    if (ax_gtptvc(adTol, 0, dEnd, pzBase.get(), adEnd, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    if (st_Dist(adStart, adEnd) > adTol[2])
        AX_RAISE("nwTrmNbs");
    return st_Line(adTol, adStart);
}

// Chains the trimmed intersection curves of the whole fillet face that pzIntCrv belongs to, not
// just pzIntCrv itself, in the order sp_GetIntCrvFromFilletFace returns them. A face without
// curves raises.
CurvePtr st_Joined(const double adTol[3], mox::KxmAttribute* pzIntCrv)
{
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, &pzFace, nullptr, nullptr) != 0 ||
        pzFace == nullptr)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (sp_GetIntCrvFromFilletFace(pzFace, &n, &apz, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetIntCrvFromFilletFace");
    const std::vector<mox::KxmAttribute*> vpz = st_Take(n, apz);
    CurvePtr pzResult;
    for (mox::KxmAttribute* pzCrv : vpz) {
        CurvePtr pzPart = st_Trimmed(adTol, pzCrv);
        if (!pzResult) {
            // The first part starts the chain as it is, so a face with a single curve gives that
            // trimmed curve unchanged.
            pzResult = std::move(pzPart);
            continue;
        }
        NW_CURVE* pzJoined = nullptr;
        if (gm_ForceToConnect2Nbs(adTol, pzResult.get(), pzPart.get(), &pzJoined) != 0 || pzJoined == nullptr)
            AX_RAISE("gm_ForceToConnect2Nbs");
        // The reset frees the previous chain, so it has to follow the join that reads it.
        pzResult.reset(pzJoined);
    }
    if (!pzResult)
        AX_RAISE("sp_GetIntCrvFromFilletFace");
    return pzResult;
}

// Asks for one end connector and passes null for the other. A null result is handed on, and
// st_BranchStarts accepts it.
mox::KxmAttribute* st_EndConnector(mox::KxmAttribute* pzIntCrv, bool bStart)
{
    mox::KxmAttribute* pzStart = nullptr;
    mox::KxmAttribute* pzEnd = nullptr;
    if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, bStart ? &pzStart : nullptr, bStart ? nullptr : &pzEnd) != 0)
        AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
    return bStart ? pzStart : pzEnd;
}

// The start connectors of the branch curves that end at the connector.
std::vector<mox::KxmAttribute*> st_BranchStarts(mox::KxmAttribute* pzCon)
{
    std::vector<mox::KxmAttribute*> v;
    if (pzCon == nullptr)
        return v;
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (sp_GetFilletIntCrvsFromConnector(pzCon, &n, &apz) != 0)
        AX_RAISE("sp_GetFilletIntCrvsFromConnector");
    for (mox::KxmAttribute* pzCrv : st_Take(n, apz)) {
        int iType = 0;
        if (sp_GetFilletIntCrvInfo(pzCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetFilletIntCrvInfo");
        // Curves of other types, and branch curves that only start at pzCon, do not count.
        if (iType != SP_FILLET_INT_CRV_BRANCH || st_EndConnector(pzCrv, false) != pzCon)
            continue;
        mox::KxmAttribute* pzStart = st_EndConnector(pzCrv, true);
        // Branches sharing a start connector add it once.
        if (pzStart != nullptr && std::find(v.begin(), v.end(), pzStart) == v.end())
            v.push_back(pzStart);
    }
    return v;
}

} // namespace

// The caller owns the returned curve. The output is cleared before the work starts, so a raise
// leaves it null, not stale.
int st_GetTrimmedIntCrv(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE** ppzTrimmed)
{
    static const char* const acName = "st_GetTrimmedIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzIntCrv != 0 && ppzTrimmed != 0);
        *ppzTrimmed = nullptr;
        *ppzTrimmed = st_Trimmed(adTol, pzIntCrv).release();
        return 0;
    });
}

// Same ownership and failure rules as st_GetTrimmedIntCrv, but the result runs over all
// intersection curves of the fillet face.
int st_GetTrimmedIntCrv4ModifyingAdjSrf(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE** ppzJoined)
{
    static const char* const acName = "st_GetTrimmedIntCrv4ModifyingAdjSrf";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzIntCrv != 0 && ppzJoined != 0);
        *ppzJoined = nullptr;
        *ppzJoined = st_Joined(adTol, pzIntCrv).release();
        return 0;
    });
}

// Compares two intersection curves by topology: a branch start connector reached from an end of
// both tells which ends belong together. Returns -1 when they share none, and *pbIsSameDir is then
// still 1.
int st_IsIntCrvPairOfSameDirection(mox::KxmAttribute* const apzIntCrv[2], int* pbIsSameDir)
{
    static const char* const acName = "st_IsIntCrvPairOfSameDirection";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsSameDir);
        *pbIsSameDir = 1;
        AX_CHECK(apzIntCrv != 0 && apzIntCrv[0] != 0 && apzIntCrv[1] != 0);
        // First index is the curve, second its end: 0 for the start connector, 1 for the end
        // connector.
        std::vector<mox::KxmAttribute*> avB[2][2];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                avB[i][j] = st_BranchStarts(st_EndConnector(apzIntCrv[i], j == 0));
        // The first shared connector decides. Found at the start of both curves (j 0, k 0) it
        // gives 1; at the start of the first and the end of the second (j 0, k 1) it gives 0.
        for (int j = 0; j < 2; ++j)
            for (mox::KxmAttribute* pzMember : avB[0][j])
                for (int k = 0; k < 2; ++k)
                    if (std::find(avB[1][k].begin(), avB[1][k].end(), pzMember) != avB[1][k].end()) {
                        *pbIsSameDir = j == k ? 1 : 0;
                        return 0;
                    }
        return -1;
    });
}

// Judges direction from geometry alone, for a pair whose second curve comes from uv curves and so
// has no connectors to compare. The closest pair of ends is taken as matching: start with start or
// end with end means the same direction.
int st_CheckDIrectionByTerminalPoint(const double adTol[3], NW_CURVE* const apzCurve[2], int* pbIsSameDir)
{
    static const char* const acName = "st_CheckDIrectionByTerminalPoint";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && apzCurve != 0 && apzCurve[0] != 0 && apzCurve[1] != 0 && pbIsSameDir != 0);
        double aadP[2][2][3];
        for (int i = 0; i < 2; ++i)
            if (gm_GetNbcTerminals(adTol, apzCurve[i], 0, aadP[i][0], aadP[i][1], nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
        int jMin = 0;
        int kMin = 0;
        // Minus one marks that no distance is held yet. The comparison below is strict, so on a
        // tie the pair found first stays.
        double dMin = -1.0;
        double dMax = 0.0;
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) {
                // For a curve from (0,0,0) to (10,0,0) and one from (10,1,0) to (0,1,0), the first
                // start is about 10.05 from the second start but 1 from the second end, so jMin is
                // 0, kMin is 1 and the answer is 0.
                const double d = st_Dist(aadP[0][j], aadP[1][k]);
                if (dMin < 0.0 || d < dMin) {
                    dMin = d;
                    jMin = j;
                    kMin = k;
                }
                dMax = std::max(dMax, d);
            }
        *pbIsSameDir = jMin == kMin ? 1 : 0;
        // With dMax 10, a dMin of 6 or less settles the matter by the ends; a dMin of 7 goes on to
        // the tangents.
        if (dMin <= 0.6 * dMax)
            return 0;
        // The ends lie about as far apart as any: the tangents decide.
        double dParam = 0.0;
        // From here on a failed query still returns 0 and keeps the answer found from the ends.
        if (ax_cvprp0(adTol, adTol[2], apzCurve[1], aadP[0][jMin], &dParam, nullptr, nullptr) != 0)
            return 0;
        double adS[3], adE[3], adDS[3], adDE[3], adP[3], adD[3];
        if (gm_GetNbcTerminals(adTol, apzCurve[0], 1, adS, adE, adDS, adDE) != 0 ||
            ax_gtptvc(adTol, 1, dParam, apzCurve[1], adP, adD, nullptr) != 0)
            return 0;
        // The first curve's tangent at its chosen end is compared with the second curve's at
        // dParam; a zero or negative dot product counts as opposite.
        const double* adT = jMin == 0 ? adDS : adDE;
        *pbIsSameDir = adT[0] * adD[0] + adT[1] * adD[1] + adT[2] * adD[2] > 0.0 ? 1 : 0;
        return 0;
    });
}

// Rebuilds the surface from its linked curves. Returns -1 for a surface that is not estimated, -2
// when it has neither one nor two curves, and 99 on a failure; 0 covers both a stored rebuild and
// a pair left alone.
int sp_UpdateAdjacentSurfaceShapeByIntCrvGeometry(const double adTol[3], mox::KxmAttribute* pzAdjSrf)
{
    static const char* const acName = "sp_UpdateAdjacentSurfaceShapeByIntCrvGeometry";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzAdjSrf != 0);
        int nCrv = 0;
        mox::KxmAttribute* apzCrv[2] = {nullptr, nullptr};
        int iType = 0;
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        if (sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, &nCrv, apzCrv, &iType, nullptr, nullptr, apzUvc, nullptr) != 0)
            AX_RAISE("sp_GetFilletAdjacentSurfaceInfo");
        if (iType != AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED)
            return -1;
        CurvePtr apzSection[2];
        int bSame = 1;
        if (nCrv == 2) {
            // Each section covers all curves of its fillet face, so the surface spans the full run
            // of both fillets.
            for (int i = 0; i < 2; ++i) {
                apzSection[i] = st_Joined(adTol, apzCrv[i]);
                if (ax_NormalizeCurve(apzSection[i].get()) != 0)
                    AX_RAISE("ax_NormalizeCurve");
            }
            // Without a shared branch connector the relative direction is unknown, so the old
            // surface stays and the call still returns 0.
            const int iDir = st_IsIntCrvPairOfSameDirection(apzCrv, &bSame);
            if (iDir == -1)
                return 0;
            if (iDir != 0)
                AX_RAISE("st_IsIntCrvPairOfSameDirection");
        } else if (nCrv == 1) {
            // With one curve, only its own trimmed span is used; the opposite section is joined
            // from the uv curves between apzUvc[0] and apzUvc[1], which must both be set.
            apzSection[0] = st_Trimmed(adTol, apzCrv[0]);
            if (ax_NormalizeCurve(apzSection[0].get()) != 0)
                AX_RAISE("ax_NormalizeCurve");
            int nUvc = 0;
            AX_ELEMENT** apzLoopUvc = nullptr;
            if (apzUvc[0] == nullptr || apzUvc[1] == nullptr ||
                ax_GetAllUvcBetween2Uvc(apzUvc[0], apzUvc[1], &nUvc, &apzLoopUvc) != 0)
                AX_RAISE("ax_GetAllUvcBetween2Uvc");
            for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzLoopUvc)) {
                NW_CURVE* pzRaw = nullptr;
                if (ax_GetUvc3DCurveGeometry(pzUvc, &pzRaw) != 0 || pzRaw == nullptr)
                    AX_RAISE("ax_GetUvc3DCurveGeometry");
                CurvePtr pz3d(pzRaw);
                if (!apzSection[1]) {
                    apzSection[1] = std::move(pz3d);
                    continue;
                }
                NW_CURVE* pzJoined = nullptr;
                if (gm_ForceToConnect2Nbs(adTol, apzSection[1].get(), pz3d.get(), &pzJoined) != 0 ||
                    pzJoined == nullptr)
                    AX_RAISE("gm_ForceToConnect2Nbs");
                apzSection[1].reset(pzJoined);
            }
            if (!apzSection[1])
                AX_RAISE("ax_GetAllUvcBetween2Uvc");
            NW_CURVE* const apzPair[2] = {apzSection[0].get(), apzSection[1].get()};
            if (st_CheckDIrectionByTerminalPoint(adTol, apzPair, &bSame) != 0)
                AX_RAISE("st_CheckDIrectionByTerminalPoint");
        } else {
            return -2;
        }
        // Sections running against each other would give a surface that crosses over itself, so
        // the second is reversed and the first keeps its direction.
        if (bSame == 0) {
            NW_CURVE* pzRev = nullptr;
            if (nwRevNbs(apzSection[1].get(), &pzRev) != 0 || pzRev == nullptr)
                AX_RAISE("nwRevNbs");
            apzSection[1].reset(pzRev);
        }
        NW_CURVE* const apzSec[2] = {apzSection[0].get(), apzSection[1].get()};
        // Across the surface, the first section lies at parameter 0 and the second at 1.
        const double adParam[2] = {0.0, 1.0};
        NF_SURFACE* pzRaw = nullptr;
        if (gm_InterpolateCurvesByCubicSpline(2, apzSec, adParam, &pzRaw) != 0 || pzRaw == nullptr)
            AX_RAISE("gm_InterpolateCurvesByCubicSpline");
        SurfacePtr pzSurface(pzRaw);

        // The extension length is the largest dMax among the curves' fillet faces: 3 and 5 give 5.
        // If none is positive, the surface is not extended.
        double dRadius = -1.0;
        for (int i = 0; i < nCrv; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetFilletIntCrvInfo(apzCrv[i], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, &pzFace, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetFilletIntCrvInfo");
            double dMax = -1.0;
            if (pzFace == nullptr || sp_GetInfoFilletFaceAttr(pzFace, nullptr, nullptr, nullptr, &dMax, nullptr,
                                                              nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            dRadius = std::max(dRadius, dMax);
        }
        if (dRadius > 0.0) {
            // The second pass extends the result of the first. A failed extension only warns, and
            // the surface goes on as it was before that pass.
            for (int iBnd = 1; iBnd <= 2; ++iBnd) {
                NF_SURFACE* pzExt = nullptr;
                if (gm_ExtendSurface3(adTol, pzSurface.get(), iBnd, dRadius, -1.0, 2, 0, 0, &pzExt, nullptr,
                                      nullptr, nullptr, nullptr) != 0 ||
                    pzExt == nullptr) {
                    nfFreNbf(&pzExt);
                    ax_Warn(acName, 21, "gm_ExtendSurface3");
                    continue;
                }
                pzSurface.reset(pzExt);
            }
        }
        NF_SURFACE* pzApx = nullptr;
        // Only a positive code or a null result counts as failure; a copy of the unapproximated
        // surface is then stored instead, so the rebuild does not stop here.
        if (mkApNb38(adTol, pzSurface.get(), &pzApx) > 0 || pzApx == nullptr) {
            nfFreNbf(&pzApx);
            ax_Warn(acName, 22, "mkApNb38");
            if (nfCpyNbf(pzSurface.get(), &pzApx) != 0 || pzApx == nullptr)
                AX_RAISE("nfCpyNbf");
        }
        const SurfacePtr pzResult(pzApx);
        // This is the only write to the attribute and the last step, so a raise or early return
        // above leaves its old geometry in place.
        if (sp_UpdateFilletAdjacentSurfaceGeometry(pzAdjSrf, pzResult.get()) != 0)
            AX_RAISE("sp_UpdateFilletAdjacentSurfaceGeometry");
        return 0;
    });
}

// Checks the surfaces linked to one intersection curve and rebuilds the estimated ones it does not
// lie on. Trouble with one surface only warns and the loop goes on, so 0 does not prove that each
// was updated.
int sp_UpdateEstimatedSurfaceShapeLinked2IntCrv(const double adTol[3], mox::KxmAttribute* pzIntCrv)
{
    static const char* const acName = "sp_UpdateEstimatedSurfaceShapeLinked2IntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzIntCrv != 0);
        const CurvePtr pzTrimmed = st_Trimmed(adTol, pzIntCrv);
        int iType = 0;
        int nAdj = 0;
        mox::KxmAttribute** apzAdj = nullptr;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, &nAdj, &apzAdj, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetFilletIntCrvInfo");
        // Taken before the branch test, so the array is freed on that return too.
        const std::vector<mox::KxmAttribute*> vpzAdj = st_Take(nAdj, apzAdj);
        // Branch curves leave before the count check, so their number of adjacent surfaces does
        // not matter.
        if (iType == SP_FILLET_INT_CRV_BRANCH)
            return 0;
        if (!(nAdj == 1 || nAdj == 2))
            AX_RAISE("iNumAdjSrf==1 || iNumAdjSrf==2");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Only the third tolerance is replaced for the check; the rebuild below still gets the
        // caller's adTol.
        const double adCheckTol[3] = {adTol[0], adTol[1], dTol0};
        for (mox::KxmAttribute* pzAdj : vpzAdj) {
            int iSrfType = 0;
            NF_SURFACE* pzRaw = nullptr;
            if (sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, &iSrfType, &pzRaw, nullptr, nullptr,
                                                nullptr) != 0 ||
                pzRaw == nullptr) {
                nfFreNbf(&pzRaw);
                ax_Warn(acName, 11, "sp_GetFilletAdjacentSurfaceInfo");
                continue;
            }
            const SurfacePtr pzSurface(pzRaw);
            if (iSrfType != AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED)
                continue;
            int bOn = 0;
            int32_t iSpan = 0;
            // A check that fails counts as the curve being off the surface, so the surface is
            // rebuilt.
            if (gm_CheckCurveOnSurf(adCheckTol, pzTrimmed.get(), pzSurface.get(), nullptr, &bOn, &iSpan) != 0) {
                bOn = 0;
                ax_Warn(acName, 12, "gm_CheckCurveOnSurf");
            }
            if (bOn != 0)
                continue;
            // Only positive codes warn: -2, for an unsuitable number of curves, passes silently,
            // as does a pair without a shared connector.
            if (sp_UpdateAdjacentSurfaceShapeByIntCrvGeometry(adTol, pzAdj) > 0)
                ax_Warn(acName, 13, "sp_UpdateAdjacentSurfaceShapeByIntCrvGeometry");
        }
        return 0;
    });
}
