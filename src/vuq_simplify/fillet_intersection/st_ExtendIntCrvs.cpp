/*
 * Joins the ends of several intersection curves that arrive at one place, taken as a ring in the
 * order given. st_ExtendIntCrvs builds a lengthened copy of each curve, looks for a meeting of
 * each curve with the next one round the ring, and from the meetings sets new trim parameters on
 * the curves. Only then are connectors moved to the new curve ends and the remaining terminals
 * merged onto them, because the connector positions are read from the trimmed curves. The other
 * functions are the steps of that sequence; they share no state beyond the curve and connector
 * attributes, which change in place. Errors raised inside a guarded body come back as 99.
 */
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Property names under which the trim parameters of a curve are rewritten. The base curve itself
// stays as it is; a curve grows or shrinks by moving these two parameters along it.
const char* const KEY_START_PARAM = "$StartParam";
const char* const KEY_END_PARAM = "$EndParam";
const double DEG2RAD = 0.017453292519943295;

using sp_fic::CurvePtr;
using sp_fic::SurfacePtr;

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The adjacent surfaces of a curve, freed on every way out.
std::vector<mox::KxmAttribute*> AdjacentSurfacesOf(mox::KxmAttribute* pzIntCrv)
{
    // The array belongs to this function once the call returns, so its entries are copied out and
    // the array released here. A curve without adjacent surfaces, such as a branch curve, gives an
    // empty vector and not an error.
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, &n, &apz, nullptr, nullptr,
                               nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    std::vector<mox::KxmAttribute*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

int SurfaceTypeOf(mox::KxmAttribute* pzAdjSrf)
{
    int iType = 0;
    if (sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, nullptr, nullptr, &iType, nullptr, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletAdjacentSurfaceInfo");
    return iType;
}

// The connector that the curve's end is related to.
mox::KxmAttribute* TerminalConnectorOf(mox::KxmAttribute* pzIntCrv, int bAtStart)
{
    mox::KxmAttribute *pzStart = nullptr, *pzEnd = nullptr;
    // Just the side asked for is requested; the other pointer is passed as null. A curve end
    // without a connector raises, so callers can use the result unchecked.
    if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, bAtStart != 0 ? &pzStart : nullptr,
                                         bAtStart != 0 ? nullptr : &pzEnd) != 0)
        AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
    mox::KxmAttribute* pzCon = bAtStart != 0 ? pzStart : pzEnd;
    if (pzCon == nullptr)
        AX_RAISE("no terminal connector");
    return pzCon;
}

void PointOf(mox::KxmAttribute* pzCon, double adCod[3])
{
    if (sp_GetFilletIntCrvConnectorInfo(pzCon, adCod, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletIntCrvConnectorInfo");
}

// The point of the base curve at the terminal's parameter.
void TerminalPointOf(mox::KxmAttribute* pzIntCrv, int bAtStart, double adPnt[3])
{
    // s and e are the trim parameters, which may lie inside the range of the base curve, so the
    // point is evaluated at them and not taken from the ends of the base curve. The base curve is
    // handed over to the caller, and CurvePtr frees it.
    NW_CURVE* pzBase = nullptr;
    double s = 0.0, e = 0.0;
    if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzBase, &s, &e, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    const CurvePtr zBase(pzBase);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    if (ax_gtptvc(adTol, 0, bAtStart != 0 ? s : e, zBase.get(), adPnt, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

void ReplaceParam(mox::KxmAttribute* pzIntCrv, const char* acKey, double dValue)
{
    sp_fic::RemoveProperty(pzIntCrv, acKey);
    pzIntCrv->SetFloatingPointProperty(acKey, dValue);
}

// The class of a pair from the flexible flags of its two curves.
int RigidityOf(int bFlexible1, int bFlexible2)
{
    // 1 when both curves are flexible, 2 when one is, 3 when neither is. A higher class means a
    // more rigid pair; st_ModifyExtendedIntersectionEdge adds these numbers up, so their order
    // matters and not just their difference.
    if (bFlexible1 != 0 && bFlexible2 != 0)
        return 1;
    if (bFlexible1 != 0 || bFlexible2 != 0)
        return 2;
    return 3;
}

} // namespace

// A curve is flexible as soon as one of its adjacent surfaces is an estimated one, since its
// position then rests on a guess. A curve with no adjacent surfaces counts as not flexible.
int st_IsFlexibleIntCrv(mox::KxmAttribute* pzIntCrv, int* pbIsFlexible)
{
    static const char* const acName = "st_IsFlexibleIntCrv";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbIsFlexible == nullptr)
            AX_RAISE("pbIsFlexible");
        *pbIsFlexible = 0;
        for (mox::KxmAttribute* pzAdjSrf : AdjacentSurfacesOf(pzIntCrv))
            if (SurfaceTypeOf(pzAdjSrf) == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED) {
                *pbIsFlexible = 1;
                break;
            }
        return 0;
    });
}

// The shared surface is found by comparing attribute pointers, so two separate attributes
// describing the same geometry do not count as common. Surfaces of other types are passed over
// even when both curves have them.
int st_IsIntCrvPairWithCommonEstimatedSrf(mox::KxmAttribute* pzIntCrv1, mox::KxmAttribute* pzIntCrv2,
                                          int* pbIsCommonEstimatedSrf)
{
    static const char* const acName = "st_IsIntCrvPairWithCommonEstimatedSrf";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbIsCommonEstimatedSrf == nullptr)
            AX_RAISE("pbIsCommonEstimatedSrf");
        *pbIsCommonEstimatedSrf = 0;
        const std::vector<mox::KxmAttribute*> v2 = AdjacentSurfacesOf(pzIntCrv2);
        for (mox::KxmAttribute* pzAdjSrf : AdjacentSurfacesOf(pzIntCrv1)) {
            if (SurfaceTypeOf(pzAdjSrf) != AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED)
                continue;
            for (mox::KxmAttribute* pzOther : v2)
                if (pzOther == pzAdjSrf) {
                    *pbIsCommonEstimatedSrf = 1;
                    return 0;
                }
        }
        return 0;
    });
}

// Traces the intersection of the curve's two adjacent surfaces outwards from one end of the base
// curve: iSide 1 is its start, other values its end. Returns -1 when there are not exactly two
// adjacent surfaces, as there is then nothing to intersect. On success the caller owns the traced
// curve.
int st_CalculateExtendedIntCrvBySSI(const double adTol[3], int iSide, mox::KxmAttribute* pzIntCrv,
                                    const NW_CURVE* pzBaseCurve, NW_CURVE** ppzTraced)
{
    static const char* const acName = "st_CalculateExtendedIntCrvBySSI";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzTraced == nullptr)
            AX_RAISE("ppzExtendedCurve");
        *ppzTraced = nullptr;
        const std::vector<mox::KxmAttribute*> vpzAdjSrf = AdjacentSurfacesOf(pzIntCrv);
        if (vpzAdjSrf.size() != 2)
            return -1;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        CurvePtr zBase;
        {
            NW_CURVE* pz = nullptr;
            if (nwCpyNbs(pzBaseCurve, &pz) != 0 || pz == nullptr)
                AX_RAISE("nwCpyNbs");
            zBase.reset(pz);
        }
        double adStart[3], adEnd[3], adStartDer[3], adEndDer[3];
        if (gm_GetNbcTerminals(adTol, zBase.get(), 1, adStart, adEnd, adStartDer, adEndDer) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double adPnt[3], adDir[3];
        // The derivative at the start points into the curve, so it is negated to lead away from
        // it; at the end it already leads outwards. Without the sign change a trace from the start
        // would run back over the curve.
        for (int k = 0; k < 3; ++k) {
            adPnt[k] = iSide == 1 ? adStart[k] : adEnd[k];
            adDir[k] = iSide == 1 ? -adStartDer[k] : adEndDer[k];
        }
        SurfacePtr azSurf[2];
        // Laid out as u, v on the first surface, then u, v on the second. The projections below
        // fill it, so that the trace knows where its start point lies on both surfaces.
        double adUv[4] = {0, 0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            NF_SURFACE* pz = nullptr;
            if (sp_GetFilletAdjacentSurfaceInfo(vpzAdjSrf[i], nullptr, nullptr, nullptr, &pz, nullptr, nullptr,
                                                nullptr) != 0 ||
                pz == nullptr)
                AX_RAISE("sp_GetFilletAdjacentSurfaceInfo");
            azSurf[i].reset(pz);
            double adFoot[3], dDist = 0.0;
            int iStatus = 0;
            // Only a positive return is a failure of the projection; zero and negative values are
            // accepted.
            if (nfSfPrp0(azSurf[i].get(), adPnt, adFoot, &adUv[2 * i], &adUv[2 * i + 1], &dDist, &iStatus) > 0)
                AX_RAISE("nfSfPrp0");
        }
        SSIData zData{};
        const int iTrace = int_SsiCrvOneDir(adTol, dTol0, azSurf[0].get(), azSurf[1].get(), adPnt, adUv, adDir,
                                            10.0 * dTol0, &zData);
        // A good trace is taken out of zData and its pointer cleared before the release, or
        // int_SsiFreeSSIData would free the curve that is about to be returned. After a failed
        // trace the pointer stays in place and goes with the rest. The release comes before the
        // raise so that it happens on both ways out.
        NW_CURVE* const pzTraced = iTrace == 0 ? zData.pzSsiCurve : nullptr;
        if (iTrace == 0)
            zData.pzSsiCurve = nullptr;
        int_SsiFreeSSIData(&zData);
        if (iTrace != 0 || pzTraced == nullptr)
            AX_RAISE("int_SsiCrvOneDir");
        *ppzTraced = pzTraced;
        return 0;
    });
}

// Builds a copy of the curve that runs from its far end through the terminal and on beyond it.
// Whichever end the terminal is, a larger parameter on the result therefore lies further out, and
// the steps that compare parameters of two meetings depend on this. pdJunction, which may be null,
// receives the parameter of the terminal's present end on the new curve. The result is null on
// failure, otherwise the caller's to free.
int st_CalculateExtendedIntersectionCurve(mox::KxmAttribute* pzIntCrv, int bAtStart, NW_CURVE** ppzExtendedCurve,
                                          double* pdJunction)
{
    static const char* const acName = "st_CalculateExtendedIntersectionCurve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzExtendedCurve == nullptr)
            AX_RAISE("ppzExtendedCurve!=0");
        *ppzExtendedCurve = nullptr;
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        NW_CURVE* pzBaseRaw = nullptr;
        double s = 0.0, e = 0.0;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzBaseRaw, &s, &e, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr) != 0 ||
            pzBaseRaw == nullptr)
            return ax_Fail(acName, 2, "sp_GetFilletIntCrvInfo");
        const CurvePtr zBase(pzBaseRaw);
        double b0 = 0.0, b1 = 0.0;
        if (ac_GetNbcParamRange(zBase.get(), &b0, &b1) != 0)
            return ax_Fail(acName, 3, "ac_GetNbcParamRange");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The piece from the far end to the terminal's end: a split at the
        // far parameter, or the whole curve when that lies at an end.
        const double dFar = bAtStart != 0 ? e : s;
        CurvePtr zPiece;
        {
            // With a base range of 0 to 10 and trim parameters 3 and 8, a terminal at the start
            // splits at 8 and keeps 0 to 8, while one at the end splits at 3 and keeps 3 to 10.
            // The stretch outside the trim on the terminal's side is thus kept as room for the
            // extension.
            NW_CURVE *pzFirst = nullptr, *pzSecond = nullptr;
            const int iSplit = nwBrkNb3(&zTol, dFar, zBase.get(), &pzFirst, &pzSecond);
            CurvePtr zFirst(pzFirst), zSecond(pzSecond);
            if (iSplit == 0 && zFirst && zSecond) {
                zPiece = bAtStart != 0 ? std::move(zFirst) : std::move(zSecond);
            } else {
                // A split that gives no two pieces is accepted only if the far point lies within
                // adTol[2] of one end of the base curve; the whole curve is then the piece wanted.
                // The test compares points in space, not parameters. Elsewhere a failed split is a
                // real error.
                double adAt[3], adB0[3], adB1[3];
                if (ax_gtptvc(adTol, 0, dFar, zBase.get(), adAt, nullptr, nullptr) != 0 ||
                    gm_GetNbcTerminals(adTol, zBase.get(), 0, adB0, adB1, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 11, "nwBrkNb3");
                if (Distance(adAt, adB0) > adTol[2] && Distance(adAt, adB1) > adTol[2])
                    return ax_Fail(acName, 11, "nwBrkNb3");
                NW_CURVE* pzCopy = nullptr;
                if (nwCpyNbs(zBase.get(), &pzCopy) != 0 || pzCopy == nullptr)
                    return ax_Fail(acName, 4, "nwCpyNbs");
                zPiece.reset(pzCopy);
            }
        }
        // No room beyond the terminal's end: lengthened along the
        // intersection of the adjacent surfaces.
        const bool bNoRoom = bAtStart != 0 ? std::fabs(b0 - s) < adTol[0] : std::fabs(b1 - e) < adTol[0];
        // A trim parameter that differs from the end of the base range by less than adTol[0]
        // leaves no spare curve to extend into. Otherwise the existing base curve supplies the
        // extension and no surfaces are needed, which is why a curve without two adjacent surfaces
        // fails only in this case.
        if (bNoRoom) {
            NW_CURVE* pzTraced = nullptr;
            if (st_CalculateExtendedIntCrvBySSI(adTol, bAtStart != 0 ? 1 : 2, pzIntCrv, zBase.get(), &pzTraced) != 0) {
                nwFreNbs(&pzTraced);
                return ax_Fail(acName, 21, "st_CalculateExtendedIntCrvBySSI");
            }
            // The join keeps the direction of the base curve: the traced part goes before the
            // piece at the start and after it at the end. It must therefore be done before the
            // reversal below.
            const CurvePtr zTraced(pzTraced);
            NW_CURVE* pzJoined = nullptr;
            const int iJoin = bAtStart != 0 ? gm_ForceToConnect2Nbs(adTol, zTraced.get(), zPiece.get(), &pzJoined)
                                            : gm_ForceToConnect2Nbs(adTol, zPiece.get(), zTraced.get(), &pzJoined);
            if (iJoin != 0 || pzJoined == nullptr) {
                nwFreNbs(&pzJoined);
                return ax_Fail(acName, 22, "gm_ForceToConnect2Nbs");
            }
            zPiece.reset(pzJoined);
        }
        CurvePtr zExtended;
        if (bAtStart != 0) {
            // At the start the piece still leads from beyond the terminal towards the far end.
            // Turning it round gives both kinds of terminal the same outward direction.
            NW_CURVE* pzReversed = nullptr;
            if (nwRevNbs(zPiece.get(), &pzReversed) != 0 || pzReversed == nullptr)
                return ax_Fail(acName, 12, "nwRevNbs");
            zExtended.reset(pzReversed);
        } else {
            zExtended = std::move(zPiece);
        }
        // Splitting, joining and reversing can all change the parameters, so s or e cannot be used
        // on the new curve. The end point is evaluated on the base curve and projected onto the
        // new one to find its parameter there.
        double adOwn[3];
        if (ax_gtptvc(adTol, 0, bAtStart != 0 ? s : e, zBase.get(), adOwn, nullptr, nullptr) != 0)
            return ax_Fail(acName, bAtStart != 0 ? 31 : 33, "ax_gtptvc");
        double dJunction = 0.0, adFoot[3], dDist = 0.0;
        if (ax_cvprp0(adTol, adTol[2], zExtended.get(), adOwn, &dJunction, adFoot, &dDist) != 0)
            return ax_Fail(acName, bAtStart != 0 ? 32 : 4, "ax_cvprp0");
        if (pdJunction != nullptr)
            *pdJunction = dJunction;
        *ppzExtendedCurve = zExtended.release();
        return 0;
    });
}

// Decides whether two extended curves meet well enough to be joined, and fills the record if so. A
// pair that does not meet is a normal result: iKind says so and the return is still 0. iRigidity
// and the points are then left untouched, so the caller has to clear the record first. The
// connector flags are only ever raised here, never cleared, because each terminal takes part in
// two pairs and either may set its flag.
int st_CalculateIntersectionPointOfIntersectionEdge(double dDistTol, int bFlexible1, int bFlexible2,
                                                    const NW_CURVE* pzExtended1, double dJunction1,
                                                    const NW_CURVE* pzExtended2, double dJunction2, double dWidth,
                                                    mox::KxmAttribute* pzIntCrv1, mox::KxmAttribute* pzIntCrv2,
                                                    SP_INTCRV_INTERSECTION* pzIntersection, uint8_t* pbConnector1,
                                                    uint8_t* pbConnector2)
{
    static const char* const acName = "st_CalculateIntersectionPointOfIntersectionEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        IT_CC_RESULT zResult;
        itInitCCResult(&zResult);
        // A failed search counts as no meeting and, unlike the rejections further down, raises no
        // connector flags.
        if (itCCbisrch(&zTol, pzExtended1, pzExtended2, dJunction1, dJunction2, &zResult) != 0) {
            ax_Warn(acName, 0, "itCCbisrch");
            pzIntersection->iKind = SP_INTCRV_NO_INTERSECTION;
            return 0;
        }
        const int iClass = RigidityOf(bFlexible1, bFlexible2);
        // Two rigid curves have to meet within the tight model tolerance. As soon as one is
        // flexible its position is only estimated, and a gap up to dDistTol is allowed.
        const double dIntTol = iClass == 3 ? dTol0 : dDistTol;
        const double dGap = Distance(zResult.pnt1, zResult.pnt2);
        bool bUsable = dGap <= dIntTol;
        // A width of zero or less switches this test off. Otherwise the stretch between the
        // present end and the meeting may be at most 1.5 widths long on each curve: for a width of
        // 2, a stretch of 2.9 passes and one of 3.1 rejects the meeting. The stretch is measured
        // without regard to direction, so a meeting that cuts the curve back is limited in the
        // same way.
        if (bUsable && dWidth > 0.0) {
            // A meeting too far beyond an end would extend the curve too much.
            const struct {
                const NW_CURVE* pz;
                double a, b;
            } azPiece[2] = {{pzExtended1, dJunction1, zResult.t1}, {pzExtended2, dJunction2, zResult.t2}};
            for (const auto& z : azPiece) {
                int bShort = 0, iPrecise = 0;
                double dLength = 0.0;
                const double t0 = std::min(z.a, z.b), t1 = std::max(z.a, z.b);
                // A meeting exactly at the present end has no stretch to measure and passes.
                if (t1 - t0 <= 0.0)
                    continue;
                if (gm_IsShortCurve(adTol, dIntTol, const_cast<NW_CURVE*>(z.pz), 0, t0, t1, &bShort, &dLength,
                                    &iPrecise) != 0) {
                    // When the length cannot be found, this curve does not speak against the
                    // meeting.
                    ax_Warn(acName, 0, "gm_IsShortCurve");
                    continue;
                }
                if (bShort == 0 && dLength > 1.5 * dWidth) {
                    bUsable = false;
                    break;
                }
            }
        }
        if (bUsable) {
            // The tolerance at index 3 is used as an angle in degrees, as the conversion below
            // shows.
            double dTol3 = 0.0;
            if (ax_GetTolByIndex(3, &dTol3) != 0)
                AX_RAISE("ax_GetTolByIndex");
            double adP1[3], adD1[3], adP2[3], adD2[3];
            if (ax_gtptvc(adTol, 1, zResult.t1, const_cast<NW_CURVE*>(pzExtended1), adP1, adD1, nullptr) != 0 ||
                ax_gtptvc(adTol, 1, zResult.t2, const_cast<NW_CURVE*>(pzExtended2), adP2, adD2, nullptr) != 0) {
                // Missing or zero tangents allow no angle test, so the meeting is kept with a
                // warning.
                ax_Warn(acName, 0, "ax_gtptvc");
            } else {
                const double l1 = std::sqrt(adD1[0] * adD1[0] + adD1[1] * adD1[1] + adD1[2] * adD1[2]);
                const double l2 = std::sqrt(adD2[0] * adD2[0] + adD2[1] * adD2[1] + adD2[2] * adD2[2]);
                if (l1 <= 0.0 || l2 <= 0.0) {
                    ax_Warn(acName, 0, "hxVecRad");
                } else {
                    double c = (adD1[0] * adD2[0] + adD1[1] * adD2[1] + adD1[2] * adD2[2]) / (l1 * l2);
                    // Rounding can push the quotient slightly past 1, for example to
                    // 1.0000000000000002, and acos would then return NaN; a comparison with NaN is
                    // false, so parallel curves would slip through.
                    c = std::max(-1.0, std::min(1.0, c));
                    // The curves run side by side (either way along).
                    const double a = std::acos(c);
                    // Since both extended curves lead outwards, an angle near 0 means they run
                    // along each other and their meeting point is poorly defined. Tangents
                    // pointing in opposite directions give an angle near pi and keep the meeting.
                    if (std::fabs(a) < dTol3 * DEG2RAD)
                        bUsable = false;
                }
            }
        }
        if (!bUsable) {
            pzIntersection->iKind = SP_INTCRV_NO_INTERSECTION;
            // A flagged terminal later has its own connector moved to its own end instead of being
            // merged onto another. That applies to two rigid curves that miss each other, and to
            // two flexible ones that share an estimated surface. A pair of one rigid and one
            // flexible curve sets no flag.
            if (iClass == 3) {
                *pbConnector1 = 1;
                *pbConnector2 = 1;
            } else if (iClass == 1) {
                int bCommon = 0;
                if (st_IsIntCrvPairWithCommonEstimatedSrf(pzIntCrv1, pzIntCrv2, &bCommon) != 0) {
                    ax_Warn(acName, 0, "st_IsIntCrvPairWithCommonEstimatedSrf");
                } else if (bCommon != 0) {
                    *pbConnector1 = 1;
                    *pbConnector2 = 1;
                }
            }
            return 0;
        }
        // Each curve keeps its own parameter and point, as the two points may be up to the allowed
        // gap apart. Below dTol0 they count as the same point, and only such touching meetings
        // later lead to merged connectors.
        pzIntersection->iKind = dGap < dTol0 ? SP_INTCRV_TOUCHING_INTERSECTION : SP_INTCRV_NEAR_INTERSECTION;
        pzIntersection->iRigidity = iClass;
        pzIntersection->dParam1 = zResult.t1;
        pzIntersection->dParam2 = zResult.t2;
        std::memcpy(pzIntersection->adPoint1, zResult.pnt1, sizeof pzIntersection->adPoint1);
        std::memcpy(pzIntersection->adPoint2, zResult.pnt2, sizeof pzIntersection->adPoint2);
        return 0;
    });
}

// Drops both meetings of a two-curve ring if, on either curve, the meeting that would be used
// falls on one of the present trim ends within adTol[2]. Such a meeting would leave that end where
// it is or shrink the curve to nothing.
int st_ExcludeFlexibleIntersectionOfZeroLength(mox::KxmAttribute* pzIntCrv1, mox::KxmAttribute* pzIntCrv2,
                                               SP_INTCRV_INTERSECTION azIntersection[2])
{
    static const char* const acName = "st_ExcludeFlexibleIntersectionOfZeroLength";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Record 0 is (1, 2), record 1 is (2, 1).
        const struct {
            mox::KxmAttribute* pz;
            double dA, dB;
            const double *pA, *pB;
        } az[2] = {{pzIntCrv1, azIntersection[0].dParam1, azIntersection[1].dParam2, azIntersection[0].adPoint1,
                    azIntersection[1].adPoint2},
                   {pzIntCrv2, azIntersection[0].dParam2, azIntersection[1].dParam1, azIntersection[0].adPoint2,
                    azIntersection[1].adPoint1}};
        for (const auto& z : az) {
            // The two records hold the curves in opposite order, so the first curve is dParam1 in
            // record 0 but dParam2 in record 1. The smaller parameter is the meeting nearer to the
            // far end, which is also the usual choice of st_ModifyExtendedIntersectionEdge when it
            // has two.
            const double* const pChosen = z.dA <= z.dB ? z.pA : z.pB;
            NW_CURVE* pzBaseRaw = nullptr;
            double s = 0.0, e = 0.0;
            int bDegen = 0;
            if (sp_GetFilletIntCrvInfo(z.pz, nullptr, &pzBaseRaw, &s, &e, &bDegen, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetFilletIntCrvInfo");
            const CurvePtr zBase(pzBaseRaw);
            // A degenerate curve is not tested and cannot cancel the meetings.
            if (bDegen != 0)
                continue;
            double adS[3], adE[3];
            if (ax_gtptvc(adTol, 0, s, zBase.get(), adS, nullptr, nullptr) != 0 ||
                ax_gtptvc(adTol, 0, e, zBase.get(), adE, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            if (Distance(pChosen, adS) <= adTol[2] || Distance(pChosen, adE) <= adTol[2]) {
                azIntersection[0].iKind = SP_INTCRV_NO_INTERSECTION;
                azIntersection[1].iKind = SP_INTCRV_NO_INTERSECTION;
                return 0;
            }
        }
        return 0;
    });
}

// Moves one trim parameter of the curve to the meeting chosen from its two neighbours. pzPrev is
// the pair (previous, this), so this curve is the second one there; pzNext is the pair (this,
// next), where it is the first. The score is the sum of both rigidity classes: a rigid meeting on
// one side and a mixed one on the other give 3 + 2 = 5, a single mixed meeting gives 2. With no
// meeting at all the curve is unchanged and the score stays 0.
int st_ModifyExtendedIntersectionEdge(mox::KxmAttribute* pzIntCrv, int bAtStart, const NW_CURVE* pzExtended,
                                      const SP_INTCRV_INTERSECTION* pzPrev, const SP_INTCRV_INTERSECTION* pzNext,
                                      int bFlexiblePrev, int bFlexible, int bFlexibleNext, int* piVtxScore)
{
    static const char* const acName = "st_ModifyExtendedIntersectionEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piVtxScore == nullptr)
            AX_RAISE("piVtxScore");
        *piVtxScore = 0;
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 4, "ax_GetTolByIndex");
        const bool bPrev = pzPrev->iKind != SP_INTCRV_NO_INTERSECTION;
        const bool bNext = pzNext->iKind != SP_INTCRV_NO_INTERSECTION;
        if (!bPrev && !bNext)
            return 0;
        double d = 0.0;
        if (!bPrev) {
            d = pzNext->dParam1;
        } else if (!bNext) {
            d = pzPrev->dParam2;
        } else if (Distance(pzPrev->adPoint2, pzNext->adPoint1) < dTol0) {
            d = pzPrev->dParam2;
        } else {
            // With two different meetings, a touching one between two rigid curves wins over one
            // that involves a flexible curve, even if it lies further out. With a rigid touching
            // meeting at 7 and a mixed one at 5, the result is 7. If both pairs are rigid, or
            // neither qualifies, the smaller parameter is taken, here 5, so that the curve does
            // not run past its first meeting.
            const int iPrevClass = RigidityOf(bFlexiblePrev, bFlexible);
            const int iNextClass = RigidityOf(bFlexible, bFlexibleNext);
            if (iPrevClass == 3 && iNextClass != 3 && pzPrev->iKind == SP_INTCRV_TOUCHING_INTERSECTION)
                d = pzPrev->dParam2;
            else if (iNextClass == 3 && iPrevClass != 3 && pzNext->iKind == SP_INTCRV_TOUCHING_INTERSECTION)
                d = pzNext->dParam1;
            else
                d = std::min(pzPrev->dParam2, pzNext->dParam1);
        }
        NW_CURVE* pzBaseRaw = nullptr;
        double s = 0.0, e = 0.0;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzBaseRaw, &s, &e, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr) != 0 ||
            pzBaseRaw == nullptr)
            return ax_Fail(acName, 41, "sp_GetFilletIntCrvInfo");
        const CurvePtr zBase(pzBaseRaw);
        // d is a parameter of the extended curve and means nothing on the base curve, so the point
        // is carried over in space and projected to get the trim parameter.
        double adAt[3];
        if (ax_gtptvc(adTol, 0, d, const_cast<NW_CURVE*>(pzExtended), adAt, nullptr, nullptr) != 0)
            return ax_Fail(acName, 42, "ax_gtptvc");
        double u = 0.0, adFoot[3], dDist = 0.0;
        if (ax_cvprp0(adTol, adTol[2], zBase.get(), adAt, &u, adFoot, &dDist) != 0)
            return ax_Fail(acName, 43, "ax_cvprp0");
        if (bAtStart != 0) {
            // A start beyond the end means that the projection found the wrong part of the base
            // curve, as can happen where a closed curve begins and ends. With a base range of 0 to
            // 10 and e = 8, a point at the seam may come back as 10; projecting again from 0 can
            // give 0 instead, and min(0, 8) stores 0. If the second projection fails, the first
            // value is kept with a warning.
            if (u > e) {
                double dFrom = 0.0, u2 = 0.0;
                if (ac_GetNbcStartParam(zBase.get(), &dFrom) != 0)
                    AX_RAISE("ac_GetNbcStartParam");
                if (ax_cvprp1(adTol, adTol[2], zBase.get(), adAt, dFrom, &u2, adFoot, &dDist) != 0)
                    ax_Warn(acName, 0, "ax_cvprp1");
                else
                    u = std::min(u2, e);
            }
            ReplaceParam(pzIntCrv, KEY_START_PARAM, u);
        } else {
            // The mirror case for the end: a value before s is looked for again from the end of
            // the base range, and the new value is held at s or above.
            if (u < s) {
                double dFrom = 0.0, u2 = 0.0;
                if (ac_GetNbcEndParam(zBase.get(), &dFrom) != 0)
                    AX_RAISE("ac_GetNbcEndParam");
                if (ax_cvprp1(adTol, adTol[2], zBase.get(), adAt, dFrom, &u2, adFoot, &dDist) != 0)
                    ax_Warn(acName, 0, "ax_cvprp1");
                else
                    u = std::max(u2, s);
            }
            ReplaceParam(pzIntCrv, KEY_END_PARAM, u);
        }
        *piVtxScore = pzPrev->iRigidity + pzNext->iRigidity;
        return 0;
    });
}

// Moves the connector of one curve end to the point where the trimmed curve now ends. It has to
// run after the trim parameters are final. Other curves related to the same connector see the new
// position too. ppzConnector may be null; it is filled once the connector is known, even if moving
// it then fails.
int st_SetIntCrvTerminalAsConnectorCod(mox::KxmAttribute* pzIntCrv, int bAtStart, mox::KxmAttribute** ppzConnector)
{
    static const char* const acName = "st_SetIntCrvTerminalAsConnectorCod";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzConnector != nullptr)
            *ppzConnector = nullptr;
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        NW_CURVE* pzBaseRaw = nullptr;
        double s = 0.0, e = 0.0;
        mox::KxmAttribute *pzStartRel = nullptr, *pzEndRel = nullptr;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzBaseRaw, &s, &e, nullptr, nullptr, nullptr, &pzStartRel,
                                   &pzEndRel, nullptr, nullptr, nullptr) != 0 ||
            pzBaseRaw == nullptr)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvInfo");
        const CurvePtr zBase(pzBaseRaw);
        mox::KxmAttribute* const pzRel = bAtStart != 0 ? pzStartRel : pzEndRel;
        if (pzRel == nullptr)
            return ax_Fail(acName, 11, bAtStart != 0 ? "$StartConnectorRel" : "$EndConnectorRel");
        mox::KxmAttribute* pzCon = nullptr;
        if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, &pzCon, nullptr, nullptr) != 0 || pzCon == nullptr)
            return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorRelInfo");
        if (ppzConnector != nullptr)
            *ppzConnector = pzCon;
        double adPnt[3];
        if (ax_gtptvc(adTol, 0, bAtStart != 0 ? s : e, zBase.get(), adPnt, nullptr, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_gtptvc");
        if (sp_UpdateFilletIntCrvConnectorCod(pzCon, adPnt) != 0)
            AX_RAISE("sp_UpdateFilletIntCrvConnectorCod");
        return 0;
    });
}

// Merges the connector at the curve's end into pzConnector. A return of 0 does not mean that a
// merge took place: the connectors may already be the same, or too far apart.
int st_ReplaceRelatedConnector(double dDistTol, mox::KxmAttribute* pzIntCrv, int bAtStart,
                               mox::KxmAttribute* pzConnector)
{
    static const char* const acName = "st_ReplaceRelatedConnector";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        mox::KxmAttribute* pzOld = TerminalConnectorOf(pzIntCrv, bAtStart);
        if (pzOld == pzConnector)
            return 0;
        // The merge is left out only if both the old connector and the curve's own end are more
        // than twice dDistTol from the new connector. With dDistTol 0.1, connectors 0.5 apart are
        // still merged if the curve ends 0.15 from the new one. Zero or a negative tolerance
        // merges at any distance.
        if (dDistTol > 0.0) {
            double adNew[3], adOld[3];
            PointOf(pzConnector, adNew);
            PointOf(pzOld, adOld);
            if (Distance(adNew, adOld) > 2.0 * dDistTol) {
                double adEnd[3];
                TerminalPointOf(pzIntCrv, bAtStart, adEnd);
                if (Distance(adEnd, adNew) > 2.0 * dDistTol)
                    return 0;
            }
        }
        if (sp_MergeFilletIntCrvConnectors(pzConnector, &pzOld) != 0)
            AX_RAISE("sp_MergeFilletIntCrvConnectors");
        return 0;
    });
}

// The order of vzTerminal is significant, since only neighbours in it are intersected, the last
// one with the first. Returns 0 without doing anything for fewer than two terminals, and -1 when
// no usable meeting exists; in both cases no curve or connector has been changed.
int st_ExtendIntCrvs(double dDistTol, const std::vector<SP_INTCRV_TERMINAL>& vzTerminal, double dWidth,
                     std::vector<mox::KxmAttribute*>* /*pvpzIntCrv*/, mox::KxmAttribute** ppzConnector)
{
    static const char* const acName = "st_ExtendIntCrvs";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzConnector != nullptr)
            *ppzConnector = nullptr;
        const size_t n = vzTerminal.size();
        if (n < 2)
            return 0;
        std::vector<CurvePtr> vzExtended(n);
        std::vector<double> vdJunction(n, 0.0);
        std::vector<int> vbFlexible(n, 0);
        std::vector<uint8_t> vbConnector(n, 0);
        std::vector<int> viScore(n, 0);
        // All extensions are computed before the first trim parameter is changed, so every pair is
        // judged on the original curves and the result does not depend on which is handled first.
        for (size_t t = 0; t < n; ++t) {
            NW_CURVE* pz = nullptr;
            const int iRc = st_CalculateExtendedIntersectionCurve(vzTerminal[t].pzIntCrv, vzTerminal[t].bAtStart, &pz,
                                                                  &vdJunction[t]);
            vzExtended[t].reset(pz);
            if (iRc != 0)
                return ax_Fail(acName, 21, "st_CalculateExtendedIntersectionCurve");
            if (st_IsFlexibleIntCrv(vzTerminal[t].pzIntCrv, &vbFlexible[t]) != 0)
                return ax_Fail(acName, 22, "st_IsFlexibleIntCrv");
        }
        // Cleared because a pair without a meeting leaves iRigidity unset, and that value still
        // goes into the scores, where it must count as 0.
        std::vector<SP_INTCRV_INTERSECTION> vzRecord(n);
        std::memset(vzRecord.data(), 0, n * sizeof(SP_INTCRV_INTERSECTION));
        int nUsable = 0;
        for (size_t i = 0; i < n; ++i) {
            // With two terminals the pairs are (0, 1) and (1, 0), so the same two curves are
            // intersected twice with their roles exchanged. With three they are (0, 1), (1, 2) and
            // (2, 0).
            const size_t j = (i + 1) % n;
            if (st_CalculateIntersectionPointOfIntersectionEdge(
                    dDistTol, vbFlexible[i], vbFlexible[j], vzExtended[i].get(), vdJunction[i], vzExtended[j].get(),
                    vdJunction[j], dWidth, vzTerminal[i].pzIntCrv, vzTerminal[j].pzIntCrv, &vzRecord[i],
                    &vbConnector[i], &vbConnector[j]) != 0)
                return ax_Fail(acName, 23, "st_CalculateIntersectionPointOfIntersectionEdge");
            if (vzRecord[i].iKind != SP_INTCRV_NO_INTERSECTION)
                ++nUsable;
        }
        if (nUsable == 0)
            return -1;
        // Only for two flexible curves whose meetings are both merely near ones. A failure here is
        // a warning, and the meetings are used as they stand.
        if (n == 2 && vbFlexible[0] != 0 && vbFlexible[1] != 0 && vzRecord[0].iKind == SP_INTCRV_NEAR_INTERSECTION &&
            vzRecord[1].iKind == SP_INTCRV_NEAR_INTERSECTION &&
            st_ExcludeFlexibleIntersectionOfZeroLength(vzTerminal[0].pzIntCrv, vzTerminal[1].pzIntCrv,
                                                       vzRecord.data()) != 0)
            ax_Warn(acName, 0, "st_ExcludeFlexibleIntersectionOfZeroLength");
        // The exclusion may leave no meeting at all: then nothing is to change.
        if (std::all_of(vzRecord.begin(), vzRecord.end(),
                        [](const SP_INTCRV_INTERSECTION& z) { return z.iKind == SP_INTCRV_NO_INTERSECTION; }))
            return -1;
        for (size_t t = 0; t < n; ++t) {
            // Adding n before subtracting keeps the unsigned index from wrapping below zero. For
            // terminal 0 of 4 this gives p = 3 and q = 1; with two terminals p and q are the same
            // one.
            const size_t p = (t + n - 1) % n, q = (t + 1) % n;
            if (st_ModifyExtendedIntersectionEdge(vzTerminal[t].pzIntCrv, vzTerminal[t].bAtStart, vzExtended[t].get(),
                                                  &vzRecord[p], &vzRecord[t], vbFlexible[p], vbFlexible[t],
                                                  vbFlexible[q], &viScore[t]) != 0)
                return ax_Fail(acName, 31, "st_ModifyExtendedIntersectionEdge");
        }
        int nMoved = 0;
        // Terminals flagged while the pairs were judged keep a connector of their own, which now
        // follows the new curve end. One that cannot be moved loses its flag and is treated below
        // like the unflagged ones.
        for (size_t t = 0; t < n; ++t) {
            if (vbConnector[t] == 0)
                continue;
            if (st_SetIntCrvTerminalAsConnectorCod(vzTerminal[t].pzIntCrv, vzTerminal[t].bAtStart, nullptr) != 0) {
                ax_Warn(acName, 0, "st_SetIntCrvTerminalAsConnectorCod");
                vbConnector[t] = 0;
            } else {
                ++nMoved;
            }
        }
        // Stays null when flagged terminals have supplied the connectors, so *ppzConnector is set
        // only if a single one was picked by score.
        mox::KxmAttribute* pzChosen = nullptr;
        if (nMoved == 0) {
            size_t iBest = n;
            // The highest score wins, and the first terminal among equals, because the comparison
            // is strict. The end with the most rigid meetings thus fixes the common point.
            for (size_t t = 0; t < n; ++t)
                if (viScore[t] > 0 && (iBest == n || viScore[t] > viScore[iBest]))
                    iBest = t;
            // No score above 0 leaves nothing to join the curves at.
            if (iBest == n)
                return ax_Fail(acName, 32, "no terminal to connect at");
            if (st_SetIntCrvTerminalAsConnectorCod(vzTerminal[iBest].pzIntCrv, vzTerminal[iBest].bAtStart,
                                                   &pzChosen) != 0)
                return ax_Fail(acName, 32, "st_SetIntCrvTerminalAsConnectorCod");
            vbConnector[iBest] = 1;
        }
        // Each unflagged terminal beside a touching meeting goes to the
        // nearer of the flagged connectors around it. Connectors are looked
        // up afresh: a merge may have taken one away.
        auto FlaggedFrom = [&](size_t iFrom) -> size_t {
            // Searches round the ring from iFrom, which is itself included and may equal n. At
            // least one flag is set by now, either by a successful move or by the choice above, so
            // the raise is not reached in normal running.
            for (size_t k = 0; k < n; ++k) {
                const size_t t = (iFrom + k) % n;
                if (vbConnector[t] != 0)
                    return t;
            }
            AX_RAISE("iIdNextCon >= 0");
        };
        // Around terminal t, iCurrent is the last flagged terminal before it in the ring and iNext
        // the first one after it. With five terminals and flags on 1 and 3, the loop starts with
        // iCurrent = 3 and iNext = 1, which is right for terminal 0. The scan runs down from n - 1
        // to find the flagged terminal that precedes index 0.
        size_t iCurrent = FlaggedFrom(0);
        for (size_t k = 0; k < n; ++k)
            if (vbConnector[(n - 1 + n - k) % n] != 0) {
                iCurrent = (n - 1 + n - k) % n;
                break;
            }
        size_t iNext = FlaggedFrom(0);
        for (size_t t = 0; t < n; ++t) {
            const size_t p = (t + n - 1) % n;
            // Passing a flagged terminal makes it the current one and looks for the next. In the
            // example, terminal 2 lies between 1 and 3, and terminal 4 between 3 and, round the
            // ring, 1. With a single flag both indices name the same terminal.
            if (vbConnector[t] != 0) {
                iCurrent = iNext;
                iNext = FlaggedFrom(t + 1);
                continue;
            }
            // With no touching meeting on either side the curve only comes near its neighbours, so
            // it keeps its own connector.
            if (vzRecord[t].iKind != SP_INTCRV_TOUCHING_INTERSECTION &&
                vzRecord[p].iKind != SP_INTCRV_TOUCHING_INTERSECTION)
                continue;
            mox::KxmAttribute* const pzCurrent =
                TerminalConnectorOf(vzTerminal[iCurrent].pzIntCrv, vzTerminal[iCurrent].bAtStart);
            mox::KxmAttribute* const pzNext =
                TerminalConnectorOf(vzTerminal[iNext].pzIntCrv, vzTerminal[iNext].bAtStart);
            mox::KxmAttribute* pzUse = pzNext;
            // Two flagged terminals can have the same connector, and then there is nothing to
            // choose. Otherwise the distance is taken from this terminal's own connector, which
            // has not been moved to the new curve end, and equal distances go to the next one.
            if (pzCurrent != pzNext) {
                double adOwn[3], adC[3], adN[3];
                PointOf(TerminalConnectorOf(vzTerminal[t].pzIntCrv, vzTerminal[t].bAtStart), adOwn);
                PointOf(pzCurrent, adC);
                PointOf(pzNext, adN);
                if (Distance(adOwn, adC) < Distance(adOwn, adN))
                    pzUse = pzCurrent;
            }
            if (st_ReplaceRelatedConnector(dDistTol, vzTerminal[t].pzIntCrv, vzTerminal[t].bAtStart, pzUse) != 0)
                return ax_Fail(acName, 33, "st_ReplaceRelatedConnector");
        }
        if (ppzConnector != nullptr)
            *ppzConnector = pzChosen;
        return 0;
    });
}
