/*
 * Closes gaps between fillet intersection curves and their connectors in two passes over the
 * connectors of a curve list. The first pass tries to extend the two simple curves of a connector
 * to each other and, if they do not meet, moves the connector to the end of the longer one. The
 * second pass measures each remaining gap, pulls the curve end to the connector, puts the new
 * shape back onto its adjacent surfaces and stores it. Connector point and estimated surfaces are
 * then updated from the stored shape, in that order. Helpers in the unnamed namespace raise on
 * failure, so they have to be called inside a guard.
 */
#include "vuq_simplify/fillet_intersection/st_CleanGapAtConnectorAllInBody.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/sp_UpdateEstimatedSurfaceShape.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

using sp_fic::CurvePtr;
using sp_fic::SurfacePtr;

// Takes over an array allocated by a getter: the elements are copied out and the array is freed,
// so the caller must not touch ap again. A null array or a count of 0 or less gives an empty
// vector.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

double st_Tol0()
{
    double d = 0.0;
    if (ax_GetTolByIndex(0, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// The returned vector is a snapshot, so a caller can go on looping over it while it changes the
// curves and the connector. adCod receives the connector point as it is at this moment and does
// not follow later moves.
std::vector<mox::KxmAttribute*> st_Relations(mox::KxmAttribute* pzCon, double adCod[3])
{
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (sp_GetFilletIntCrvConnectorInfo(pzCon, adCod, nullptr, &n, &apz) != 0)
        AX_RAISE("sp_GetFilletIntCrvConnectorInfo");
    return st_Take(n, apz);
}

// The start and end connectors of every curve, each once, in curve order.
std::vector<mox::KxmAttribute*> st_Connectors(const std::vector<mox::KxmAttribute*>& vpzIntCrv)
{
    std::vector<mox::KxmAttribute*> v;
    for (mox::KxmAttribute* pzCrv : vpzIntCrv) {
        mox::KxmAttribute* apz[2] = {nullptr, nullptr};
        if (sp_GetConnectorsFromFilletIntCrv(pzCrv, &apz[0], &apz[1]) != 0)
            AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
        // A curve without a connector at one end adds nothing for it. The linear search keeps the
        // order of first appearance: curves running A to B and B to C give A, B, C, whatever the
        // addresses are.
        for (mox::KxmAttribute* pz : apz)
            if (pz != nullptr && std::find(v.begin(), v.end(), pz) == v.end())
                v.push_back(pz);
    }
    return v;
}

void st_Terminals(const double adTol[3], NW_CURVE* pzCurve, double adStart[3], double adEnd[3])
{
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// The result tells whether the connectors could be collected, not whether the gaps are closed: the
// return value of ax_Fail is dropped in both loops, so a connector that fails is logged and 0 can
// still come back.
int st_CleanGapAtConnectorAllInBody(const double adTol[3], double dDistTol, int /*iMode*/, _AX_BODY* /*pzBody*/,
                                    std::vector<mox::KxmAttribute*>* pvpzIntCrv)
{
    static const char* const acName = "st_CleanGapAtConnectorAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pvpzIntCrv != 0);
        for (mox::KxmAttribute* pzCon : st_Connectors(*pvpzIntCrv))
            if (st_ExtendIntCrvAroundGapConnector(adTol, dDistTol, pzCon, pvpzIntCrv) != 0)
                ax_Fail(acName, 11, "st_ExtendIntCrvAroundGapConnector");
        // The extension may have merged connectors: collect them again.
        for (mox::KxmAttribute* pzCon : st_Connectors(*pvpzIntCrv))
            if (st_CleanGapAroundConnector(adTol, pzCon) != 0)
                ax_Fail(acName, 12, "st_CleanGapAroundConnector");
        return 0;
    });
}

// Collects the simple curves at the connector with the end at which each one touches it, and the
// largest gap among them. Other curve types count neither for the number nor for the gap.
int st_ExtendIntCrvAroundGapConnector(const double adTol[3], double dDistTol, mox::KxmAttribute* pzCon,
                                      std::vector<mox::KxmAttribute*>* pvpzIntCrv)
{
    static const char* const acName = "st_ExtendIntCrvAroundGapConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzCon != 0);
        double adCod[3];
        const std::vector<mox::KxmAttribute*> vpzRel = st_Relations(pzCon, adCod);
        const double dTol0 = st_Tol0();
        std::vector<SP_INTCRV_TERMINAL> vzTrunk;
        // Starts below any distance, so that a connector without simple curves can never look like
        // one with a gap.
        double dMaxGap = -1.0;
        for (mox::KxmAttribute* pzRel : vpzRel) {
            int iEnd = 0;
            mox::KxmAttribute* pzCrv = nullptr;
            NW_CURVE* pzRaw = nullptr;
            double dGap = 0.0;
            if (st_EvaluateFilletIntCrvConnectorRel(adTol, pzRel, adCod, &iEnd, &pzCrv, &pzRaw, &dGap) != 0)
                AX_RAISE("st_EvaluateFilletIntCrvConnectorRel");
            // The evaluation hands over a trimmed curve although the gap alone is needed here; the
            // owner frees it on each turn, also when a later call raises.
            const CurvePtr pzTrimmed(pzRaw);
            int iType = 0;
            if (sp_GetFilletIntCrvInfo(pzCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetFilletIntCrvInfo");
            if (iType != SP_FILLET_INT_CRV_SIMPLE)
                continue;
            vzTrunk.push_back({pzCrv, static_cast<uint8_t>(iEnd == SP_INT_CRV_END_START ? 1 : 0)});
            dMaxGap = std::max(dMaxGap, dGap);
        }
        // With a tolerance of 0.01, two simple curves with gaps 0.002 and 0.03 go on to the
        // extension, since the larger gap decides. Gaps of 0.002 and 0.01 do not, because the gap
        // must be strictly larger, and neither do three simple curves with any gap.
        if (vzTrunk.size() != 2 || !(dMaxGap > dTol0))
            return 0;
        const int iExtend = st_ExtendIntCrvs(dDistTol, vzTrunk, -1.0, pvpzIntCrv, nullptr);
        // Three outcomes are told apart: below 0 the curves could not be brought together and the
        // connector is moved instead, 0 means the extension did the job, and above 0 is an error.
        if (iExtend < 0) {
            if (st_DetermineConnectorCodByRelatedTrunkLength(pzCon, vzTrunk) != 0)
                AX_RAISE("st_DetermineConnectorCodByRelatedTrunkLength");
        } else if (iExtend > 0) {
            AX_RAISE("st_ExtendIntCrvs");
        }
        return 0;
    });
}

int st_DetermineConnectorCodByRelatedTrunkLength(mox::KxmAttribute* pzCon,
                                                 const std::vector<SP_INTCRV_TERMINAL>& vzTrunk)
{
    static const char* const acName = "st_DetermineConnectorCodByRelatedTrunkLength";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCon != 0);
        // The calculation tolerances are read from the model here, as this function is not given
        // any by its caller.
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dBest = -1.0;
        double adBest[3] = {0.0, 0.0, 0.0};
        for (const SP_INTCRV_TERMINAL& z : vzTrunk) {
            NW_CURVE* pzRaw = nullptr;
            double dStart = 0.0;
            double dEnd = 0.0;
            if (sp_GetFilletIntCrvInfo(z.pzIntCrv, nullptr, &pzRaw, &dStart, &dEnd, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr) != 0 ||
                pzRaw == nullptr)
                AX_RAISE("sp_GetFilletIntCrvInfo");
            const CurvePtr pzBase(pzRaw);
            int bShort = 0;
            double dLength = 0.0;
            int iPrecise = 0;
            // Called for the length between the two trimming parameters; the short flag and the
            // precision answer are not used.
            if (gm_IsShortCurve(adTol, adTol[2], pzBase.get(), 0, dStart, dEnd, &bShort, &dLength, &iPrecise) != 0)
                AX_RAISE("gm_IsShortCurve");
            // The strict comparison lets the first of equal lengths win: 5, 8, 8 picks the second
            // trunk. The point is taken from the base curve at the trimming parameter on the
            // connector's side, so for a trunk that starts here it is the one at dStart.
            if (dLength > dBest) {
                double adP[3];
                if (ax_gtptvc(adTol, 0, z.bAtStart != 0 ? dStart : dEnd, pzBase.get(), adP, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                dBest = dLength;
                std::copy(adP, adP + 3, adBest);
            }
        }
        // dBest is still -1 when there are no trunks and 0 when the longest has no length; in both
        // cases the connector stays where it is and the result is 0.
        if (dBest > 0.0 && sp_UpdateFilletIntCrvConnectorCod(pzCon, adBest) != 0)
            AX_RAISE("sp_UpdateFilletIntCrvConnectorCod");
        return 0;
    });
}

int st_CleanGapAroundConnector(const double adTol[3], mox::KxmAttribute* pzCon)
{
    static const char* const acName = "st_CleanGapAroundConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzCon != 0);
        double adCod[3];
        // The relations are fetched once, before the first turn, and that call also fills adCod.
        // All ends are therefore measured against and pulled to the same point, even if the update
        // after an earlier relation has moved the connector.
        for (mox::KxmAttribute* pzRel : st_Relations(pzCon, adCod))
            if (sp_CleanGapOfConnectorRel(adTol, pzRel, adCod) != 0)
                ax_Fail(acName, 11, "sp_CleanGapOfConnectorRel");
        return 0;
    });
}

// Works on copies up to the geometry update: the trimmed curve is pulled, then cleaned, and the
// attribute is first written when a final shape exists. An error before that point leaves curve
// and connector as they were.
int sp_CleanGapOfConnectorRel(const double adTol[3], mox::KxmAttribute* pzRel, const double adConCod[3])
{
    static const char* const acName = "sp_CleanGapOfConnectorRel";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzRel != 0 && adConCod != 0);
        int iEnd = 0;
        mox::KxmAttribute* pzCrv = nullptr;
        NW_CURVE* pzRaw = nullptr;
        double dGap = 0.0;
        if (st_EvaluateFilletIntCrvConnectorRel(adTol, pzRel, adConCod, &iEnd, &pzCrv, &pzRaw, &dGap) != 0)
            AX_RAISE("st_EvaluateFilletIntCrvConnectorRel");
        const CurvePtr pzTrimmed(pzRaw);
        // A gap exactly equal to the tolerance is still closed here, whereas the extension pass
        // needs a larger one.
        if (dGap < st_Tol0())
            return 0;
        const bool bStart = iEnd == SP_INT_CRV_END_START;
        NW_CURVE* pzPulledRaw = nullptr;
        // The target point is passed for the end the relation names; the other end gets null
        // instead of a point.
        if (ax_ftcvvx(adTol, pzTrimmed.get(), bStart ? adConCod : nullptr, bStart ? nullptr : adConCod,
                      &pzPulledRaw) != 0 ||
            pzPulledRaw == nullptr)
            AX_RAISE("ax_ftcvvx");
        CurvePtr pzPulled(pzPulledRaw);
        NW_CURVE* pzCleanedRaw = nullptr;
        const int iClean = sp_CleanNewShapeOfFilletIntCrv(adTol, pzCrv, pzPulled.get(), &pzCleanedRaw);
        CurvePtr pzResult(pzCleanedRaw);
        // An error answer keeps the old curve: nothing has changed yet.
        if (iClean > 0)
            AX_RAISE("sp_CleanNewShapeOfFilletIntCrv");
        // A negative answer means that cleaning was not needed or not possible, for instance for a
        // branch curve, and the pulled shape is then stored as it is. The same happens if cleaning
        // reports success without a curve. The move leaves a single owner for the shape.
        if (iClean != 0 || !pzResult)
            pzResult = std::move(pzPulled);
        if (sp_UpdateFilletIntCrvGeometry(pzCrv, pzResult.get(), 1, 0.0, 0.0) != 0)
            AX_RAISE("sp_UpdateFilletIntCrvGeometry");
        // Cleaning can shift the end away from the point it was pulled to, so the connector takes
        // the terminal point of the shape just stored. Without this step a new gap could remain
        // between the two.
        if (st_UpdateConnectorCodByNewShape(adTol, pzCrv, pzResult.get(), iEnd, adConCod) != 0)
            AX_RAISE("st_UpdateConnectorCodByNewShape");
        // Comes last because the estimated surfaces have to follow the curve geometry stored
        // above.
        if (sp_UpdateEstimatedSurfaceShapeLinked2IntCrv(adTol, pzCrv) != 0)
            AX_RAISE("sp_UpdateEstimatedSurfaceShapeLinked2IntCrv");
        return 0;
    });
}

int st_EvaluateFilletIntCrvConnectorRel(const double adTol[3], mox::KxmAttribute* pzRel, const double* adConCod,
                                        int* piStartOrEnd, mox::KxmAttribute** ppzIntCrv, NW_CURVE** ppzTrimmed,
                                        double* pdGap)
{
    static const char* const acName = "st_EvaluateFilletIntCrvConnectorRel";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzRel != 0 && piStartOrEnd != 0 && ppzIntCrv != 0 && ppzTrimmed != 0);
        *ppzTrimmed = nullptr;
        if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, nullptr, piStartOrEnd, ppzIntCrv) != 0 ||
            *ppzIntCrv == nullptr)
            AX_RAISE("sp_GetFilletIntCrvConnectorRelInfo");
        NW_CURVE* pzRaw = nullptr;
        if (st_GetTrimmedIntCrv(adTol, *ppzIntCrv, &pzRaw) != 0 || pzRaw == nullptr)
            AX_RAISE("st_GetTrimmedIntCrv");
        // The owner holds the curve while the terminals are read, since that may raise. The
        // caller's pointer is set at the very end, so after a failure it is null and there is
        // nothing to free.
        CurvePtr pzTrimmed(pzRaw);
        double adStart[3], adEnd[3];
        st_Terminals(adTol, pzTrimmed.get(), adStart, adEnd);
        // Both the gap and the connector point are optional, which is why the check above leaves
        // them out. An end value other than the start is measured at the curve's end point.
        if (pdGap != nullptr)
            *pdGap = adConCod == nullptr
                         ? 0.0
                         : st_Dist(*piStartOrEnd == SP_INT_CRV_END_START ? adStart : adEnd, adConCod);
        *ppzTrimmed = pzTrimmed.release();
        return 0;
    });
}

int sp_CleanNewShapeOfFilletIntCrv(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE* pzNewShape,
                                   NW_CURVE** ppzCleaned)
{
    static const char* const acName = "sp_CleanNewShapeOfFilletIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzIntCrv != 0 && pzNewShape != 0 && ppzCleaned != 0);
        *ppzCleaned = nullptr;
        int iType = 0;
        int nAdj = 0;
        mox::KxmAttribute** apzAdj = nullptr;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, &nAdj, &apzAdj, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetFilletIntCrvInfo");
        // The array is taken over before the first early return, so it is freed on each of the
        // paths below.
        const std::vector<mox::KxmAttribute*> vpzAdj = st_Take(nAdj, apzAdj);
        // Stands ahead of the count check, so a branch curve is not held to having one or two
        // adjacent surfaces.
        if (iType == SP_FILLET_INT_CRV_BRANCH)
            return -5;
        if (!(nAdj == 1 || nAdj == 2))
            AX_RAISE("iNumAdjSrf==1 || iNumAdjSrf==2");
        int iAnswer = 0;
        // Remembers which callee ran, so that the shared error exit below can name the right one.
        const char* acCallee = "sp_ProjectNbcOntoFilletAdjacentSurface";
        if (nAdj == 1) {
            iAnswer = sp_ProjectNbcOntoFilletAdjacentSurface(adTol, pzNewShape, vpzAdj[0], ppzCleaned);
            if (iAnswer == -1)
                return -1;
        } else {
            int aiType[2] = {0, 0};
            for (int i = 0; i < 2; ++i)
                if (sp_GetFilletAdjacentSurfaceInfo(vpzAdj[i], nullptr, nullptr, &aiType[i], nullptr, nullptr,
                                                    nullptr, nullptr) != 0)
                    AX_RAISE("sp_GetFilletAdjacentSurfaceInfo");
            const int nEstimated = (aiType[0] == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED ? 1 : 0) +
                                   (aiType[1] == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED ? 1 : 0);
            if (nEstimated == 2)
                return -2;
            // With one estimated surface, the shape is projected onto the other one alone: if the
            // first is estimated, the second is used, and the reverse. With none estimated, the
            // curve has to lie on both surfaces and is intersected again.
            if (nEstimated == 1) {
                mox::KxmAttribute* pzFaceType =
                    aiType[0] == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED ? vpzAdj[1] : vpzAdj[0];
                iAnswer = sp_ProjectNbcOntoFilletAdjacentSurface(adTol, pzNewShape, pzFaceType, ppzCleaned);
                if (iAnswer == -1)
                    return -3;
            } else {
                mox::KxmAttribute* const apzPair[2] = {vpzAdj[0], vpzAdj[1]};
                acCallee = "sp_ReintersectNbcWithFilltAdjacentSurfaces";
                iAnswer = sp_ReintersectNbcWithFilltAdjacentSurfaces(adTol, pzNewShape, apzPair, ppzCleaned);
                // Both negative answers end up here: the curve already lies on the two surfaces,
                // or the re-intersection declined. The caller treats them alike and keeps its own
                // shape.
                if (iAnswer < 0)
                    return -4;
            }
        }
        // Callee codes such as 11 or 13 are turned into a raise, so the caller sees 99 and can
        // tell a real error from the negative answers by its sign.
        if (iAnswer > 0) {
            nwFreNbs(ppzCleaned);
            AX_RAISE(acCallee);
        }
        return 0;
    });
}

int sp_ProjectNbcOntoFilletAdjacentSurface(const double adTol[3], NW_CURVE* pzCurve, mox::KxmAttribute* pzAdjSrf,
                                           NW_CURVE** ppzProjected)
{
    static const char* const acName = "sp_ProjectNbcOntoFilletAdjacentSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzCurve != 0 && pzAdjSrf != 0 && ppzProjected != 0);
        *ppzProjected = nullptr;
        NF_SURFACE* pzRaw = nullptr;
        if (sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, nullptr, nullptr, nullptr, &pzRaw, nullptr, nullptr,
                                            nullptr) != 0 ||
            pzRaw == nullptr) {
            // The getter may fail or succeed without a surface, and both cases leave through here;
            // the raw pointer is freed by hand because no owner holds it yet.
            nfFreNbf(&pzRaw);
            return ax_Fail(acName, 11, "sp_GetFilletAdjacentSurfaceInfo");
        }
        const SurfacePtr pzSurface(pzRaw);
        int bOn = 0;
        int32_t iSpan = 0;
        if (gm_CheckCurveOnSurf(adTol, pzCurve, pzSurface.get(), nullptr, &bOn, &iSpan) != 0)
            return ax_Fail(acName, 12, "gm_CheckCurveOnSurf");
        // *ppzProjected stays null with this answer, so the caller has to go on with the curve it
        // passed in.
        if (bOn != 0)
            return -1;
        NW_CURVE* pzProjected = nullptr;
        if (gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface.get(), nullptr, &pzProjected) != 0 ||
            pzProjected == nullptr) {
            nwFreNbs(&pzProjected);
            return ax_Fail(acName, 13, "gm_ProjectCrvOntoSrf");
        }
        *ppzProjected = pzProjected;
        return 0;
    });
}

int sp_ReintersectNbcWithFilltAdjacentSurfaces(const double adTol[3], NW_CURVE* pzCurve,
                                               mox::KxmAttribute* const apzAdjSrf[2], NW_CURVE** ppzCurve)
{
    static const char* const acName = "sp_ReintersectNbcWithFilltAdjacentSurfaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzCurve != 0 && apzAdjSrf != 0 && ppzCurve != 0);
        *ppzCurve = nullptr;
        // Owners in an array, so that the first surface is freed when fetching the second one
        // fails.
        SurfacePtr apzSurface[2];
        for (int i = 0; i < 2; ++i) {
            NF_SURFACE* pzRaw = nullptr;
            if (apzAdjSrf[i] == nullptr ||
                sp_GetFilletAdjacentSurfaceInfo(apzAdjSrf[i], nullptr, nullptr, nullptr, &pzRaw, nullptr, nullptr,
                                                nullptr) != 0 ||
                pzRaw == nullptr) {
                nfFreNbf(&pzRaw);
                return ax_Fail(acName, 1, "sp_GetFilletAdjacentSurfaceInfo");
            }
            apzSurface[i].reset(pzRaw);
        }
        int bOnBoth = 0;
        if (gm_CheckCurveOn2Surf(adTol, pzCurve, apzSurface[0].get(), apzSurface[1].get(), nullptr, nullptr,
                                 &bOnBoth) != 0)
            return ax_Fail(acName, 12, "gm_CheckCurveOn2Surf");
        if (bOnBoth != 0)
            return -1;
        NW_CURVE* pzNew = nullptr;
        NF_SURFACE* pzNew1 = nullptr;
        NF_SURFACE* pzNew2 = nullptr;
        const int iRc = int_ReCalcInt2Srf(adTol, pzCurve, apzSurface[0].get(), apzSurface[1].get(), nullptr, nullptr,
                                          &pzNew, &pzNew1, &pzNew2);
        // The call also returns two surfaces besides the curve. They are not needed and are freed
        // before the outcome is looked at, which spares each exit below from doing it.
        nfFreNbf(&pzNew1);
        nfFreNbf(&pzNew2);
        // Declining is an ordinary answer, not a failure, so erClear removes what the attempt left
        // on the error stack before the negative code goes back.
        if (iRc < 0) {
            nwFreNbs(&pzNew);
            erClear();
            return -2;
        }
        // An answer of 0 without a curve counts as a failure too, so a result of 0 from this
        // function guarantees a curve in *ppzCurve.
        if (iRc > 0 || pzNew == nullptr) {
            nwFreNbs(&pzNew);
            return ax_Fail(acName, 13, "int_ReCalcInt2Srf");
        }
        *ppzCurve = pzNew;
        return 0;
    });
}

int st_UpdateConnectorCodByNewShape(const double adTol[3], mox::KxmAttribute* pzIntCrv, NW_CURVE* pzNewShape,
                                    int iStartOrEnd, const double /*adConCod*/[3])
{
    static const char* const acName = "st_UpdateConnectorCodByNewShape";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzIntCrv != 0 && pzNewShape != 0);
        double adStart[3], adEnd[3];
        st_Terminals(adTol, pzNewShape, adStart, adEnd);
        const bool bStart = iStartOrEnd == SP_INT_CRV_END_START;
        mox::KxmAttribute* pzStartCon = nullptr;
        mox::KxmAttribute* pzEndCon = nullptr;
        // Just the connector on the relation's side is asked for; the null argument skips the
        // other, which keeps its point.
        if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, bStart ? &pzStartCon : nullptr,
                                             bStart ? nullptr : &pzEndCon) != 0)
            AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
        if (sp_UpdateFilletIntCrvConnectorCod(bStart ? pzStartCon : pzEndCon, bStart ? adStart : adEnd) != 0)
            AX_RAISE("sp_UpdateFilletIntCrvConnectorCod");
        return 0;
    });
}
