/*
 * Repairs a run of UV curves at the start of a loop walk that hang together but do not meet the
 * end of the curve before them. The walk callback gathers that run in WalkData and notes whether
 * the gap is large, meaning more than half the surface's parameter range. Each curve of the run is
 * then recomputed from its 3D curve, with the end of its predecessor as reference point. A small
 * gap is repaired for the whole run or not at all, while a large one is repaired curve by curve
 * with closer checks of each result. Positive codes are failures; negative ones mean that the run
 * was left or abandoned without error. The same connection test also serves the check for a closed
 * loop.
 */
#include "vuq_uv/uv_repair/st_RevocerUnstableResultAtFirstOfLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_repair/ax_IsCoincidentUv.h"
#include "vuq_uv/uv_repair/st_RecalcUvcToFillGap.h"
#include "vuq_uv/uv_repair/st_UvRepairSupport.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "gr_geometry/routines/intersection/GrgCalcUvcInLoopCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "gr_geometry/routines/intersection/gr_UvReference.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/uv/uvUv3dc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_RevocerUnstableResultAtFirstOfLoop";
enum : int { AX_RC_EXCEPTION = 99 };

// State shared between the list walk and its callback. vSequence holds the run in loop order, and
// bLarge selects the routine that will repair it.
struct WalkData {
    double adTol[3] = {0, 0, 0};
    unsigned char bLarge = 0;
    std::vector<AX_ELEMENT*> vSequence;
};

// Called for one UV curve after another. If c0 is off its predecessor, c1 meets c0 and c2 is off
// c1, the run becomes c0, c1. The caller takes only positive codes as failures, so the negative
// ones simply mark where the run ends.
int FindGapBetweenPreviousUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    WalkData& w = *reinterpret_cast<WalkData*>(lData);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail("st_FindGapBetweenPreviousUvc", 1, "ax_CheckUvcDegen");
    if (bDegen == 1) {
        // A degenerate curve discards what was gathered so far, and the empty run makes the caller
        // return without any repair.
        w.vSequence.clear();
        return -1;
    }
    int bConnected = 0, bLarge = 0;
    if (st_IsUvcConnectedWithPreviousUvc(w.adTol, w.adTol[2], pzUvc, 1, &bConnected, &bLarge) != 0)
        return ax_Fail("st_FindGapBetweenPreviousUvc", 1, "st_IsUvcConnectedWithPreviousUvc");
    if (w.vSequence.empty()) {
        // The first curve already meets its predecessor, so there is no run to repair.
        if (bConnected != 0)
            return -11;
        // The size of the gap in front of the first curve decides the kind of repair.
        w.bLarge = bLarge != 0 ? 1 : 0;
        w.vSequence.push_back(pzUvc);
        return 0;
    }
    // Has to come before the test of bConnected: a large gap also reports "not connected", and
    // would otherwise fall into the next branch and reset w.bLarge.
    if (bLarge != 0)
        return -21;
    if (bConnected == 0) {
        // A small gap behind the run sends it to the small-gap routine, whatever the gap in front
        // of it was.
        w.bLarge = 0;
        return -22;
    }
    w.vSequence.push_back(pzUvc);
    return 0;
}

// Reads that must not fail inside the recomputations.
void Check(int iRc, const char* acCall)
{
    // Throwing lets the helpers below return plain values; KXU_GUARD_RC in the recovery routines
    // encloses their calls.
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCall, __FILE__, __LINE__);
}

struct UvcData {
    NF_SURFACE* s = nullptr;
    NW_CURVE* pz3D = nullptr;
    int iDir = 0;
};

UvcData DataOf(AX_ELEMENT* pzUvc)
{
    UvcData z;
    Check(ax_GetUvcSurfaceGeometryPtr(pzUvc, &z.s), "ax_GetUvcSurfaceGeometryPtr");
    Check(ax_GetUvc3DCurveGeometryPtr(pzUvc, &z.pz3D), "ax_GetUvc3DCurveGeometryPtr");
    Check(ax_GetUvcDirectionFlag(pzUvc, &z.iDir), "ax_GetUvcDirectionFlag");
    // A read may report 0 and still deliver no geometry; that counts as a failed read here, so
    // users of UvcData need no null checks.
    if (z.s == nullptr || z.pz3D == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_GetUvc3DCurveGeometryPtr", __FILE__, __LINE__);
    return z;
}

st_uvr::Uv PreviousEnd(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzPrev = nullptr;
    Check(ax_GetUvcPrevInLoop(pzUvc, &pzPrev), "ax_GetUvcPrevInLoop");
    st_uvr::Uv uv{};
    // A missing predecessor is treated like a failing read, because without its end there is no
    // reference point.
    Check(pzPrev == nullptr ? 1 : ax_GetUvValue(1, pzPrev, uv.data()), "ax_GetUvValue");
    return uv;
}

// The new curve's ends in loop order.
void LoopEnds(const NW_CURVE* pz, int iDir, st_uvr::Uv* pa, st_uvr::Uv* pb)
{
    if (!st_uvr::ControlEndOf(pz, false, pa) || !st_uvr::ControlEndOf(pz, true, pb))
        throw KxuRuntimeErrorWithMsg("ac_GetNbcCptOrd", __FILE__, __LINE__);
    // The control points follow the geometry's direction; for a curve used backwards the last one
    // is where the loop enters it.
    if (iDir != 1)
        std::swap(*pa, *pb);
}

bool Coincide(const double adTol[3], NF_SURFACE* s, const st_uvr::Uv& a, const st_uvr::Uv& b)
{
    int bC = 0;
    Check(st_IsCoincidentUv(adTol, adTol[2], s, a.data(), b.data(), nullptr, nullptr, &bC), "st_IsCoincidentUv");
    return bC != 0;
}

// Builds all new curves first and attaches them only when every joint has passed, so the returns
// -1, -2 and -3 leave the loop as it was.
int RecoverSmallGappedUvcSequence(const double adTol[3], const std::vector<AX_ELEMENT*>& vSeq)
{
    static const char* const NAME_SMALL = "st_RecoverSmallGappedUvcSequence";
    return KXU_GUARD_RC(NAME_SMALL, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // Constructed before the reference surface and point are set, and alive until the routine
        // returns.
        const st_uvr::RefForNextGuard zGuard;
        const GrgGeometryRoutines zCtx(ax_GetModel());
        st_uvr::Uv p = PreviousEnd(vSeq.front());
        uvSetRefSurface(DataOf(vSeq.front()).s);
        std::vector<st_uv::CurvePtr> vNew;
        for (AX_ELEMENT* c : vSeq) {
            const UvcData z = DataOf(c);
            // The reference point moves along with the run: p is the end of the new curve before
            // this one, not of the geometry still attached to it.
            uvSetRefUvPoint(p[0], p[1]);
            NW_CURVE* pzNew = nullptr;
            if (ax_mkuvc2(&zCtx, adTol, adTol[2], 1, z.iDir, 0, z.pz3D, z.s, &pzNew, nullptr, nullptr, nullptr) != 0 ||
                pzNew == nullptr) {
                nwFreNbs(&pzNew);
                return ax_Fail(NAME_SMALL, 1, "ax_mkuvc2");
            }
            vNew.emplace_back(pzNew);
            st_uvr::Uv a{}, b{}, old{};
            LoopEnds(pzNew, z.iDir, &a, &b);
            Check(ax_GetUvValue(1, c, old.data()), "ax_GetUvValue");
            // The new curve must begin where the previous one ends.
            if (!Coincide(adTol, z.s, a, p))
                return -1;
            // An end that has not moved from the old one means that the recomputation did not
            // shift this curve, so the run is given up.
            if (Coincide(adTol, z.s, b, old))
                return -2;
            p = b;
        }
        AX_ELEMENT* pzAfter = nullptr;
        st_uvr::Uv after{};
        Check(ax_GetUvcNextInLoop(vSeq.back(), &pzAfter), "ax_GetUvcNextInLoop");
        Check(pzAfter == nullptr ? 1 : ax_GetUvValue(0, pzAfter, after.data()), "ax_GetUvValue");
        // The far joint: the last new end has to meet the curve that follows the run. The caller
        // sends no run here that fills the whole loop, so that curve is not part of it.
        if (!Coincide(adTol, DataOf(vSeq.back()).s, p, after))
            return -3;
        for (size_t i = 0; i < vSeq.size(); ++i)
            Check(st_AttachUvcGeometryWithoutBndFlag(vSeq[i], vNew[i].get()), "st_AttachUvcGeometryWithoutBndFlag");
        return 0;
    });
}

// Returns 0 with *pbRecovered 0 when the new curve is computed but rejected, and a positive code
// when a call fails. The curve is attached here at once, so the next one of the run reads its
// reference point from the new geometry.
int RecoverOneBadUvc(const double adTol[3], AX_ELEMENT* c, int nSeam, const int32_t* aiSeam, int* pbRecovered)
{
    static const char* const NAME_ONE = "st_RecoverOneBadUvc";
    *pbRecovered = 0;
    const double D = adTol[2];
    const UvcData z = DataOf(c);
    const st_uvr::Uv p = PreviousEnd(c);
    const st_uvr::RefForNextGuard zGuard;
    uvSetRefUvPoint(p[0], p[1]);
    uvSetRefSurface(z.s);
    const GrgGeometryRoutines zCtx(ax_GetModel());
    NW_CURVE* pzNew = nullptr;
    double dGap = 0.0;
    int32_t iSeamCode = 0;
    if (ax_mkuvc2(&zCtx, adTol, D, 1, z.iDir, 0, z.pz3D, z.s, &pzNew, &dGap, nullptr, &iSeamCode) != 0 ||
        pzNew == nullptr) {
        nwFreNbs(&pzNew);
        return ax_Fail(NAME_ONE, 23, "ax_mkuvc2");
    }
    const st_uv::CurvePtr zNew(pzNew);
    _AX_MODEL* pzModel = ax_GetModel();
    // A gap of up to 100 times the tolerance passes without further questions; beyond that the
    // reason for it has to be found.
    if (dGap > 100.0 * D) {
        if (iSeamCode == 0) {
            // Only a 3D curve that is itself that far off the surface may
            // keep such a gap.
            double dOff = 0.0;
            if (gm_CheckCurveSurfMaxGap3(adTol, 100.0 * D, -1.0, z.pz3D, z.s, nullptr, 0, &dOff, nullptr, nullptr,
                                         nullptr) != 0)
                return ax_Fail(NAME_ONE, 31, "gm_CheckCurveSurfMaxGap3");
            // With D = 0.001 the limit is 0.1. For a gap of 0.15, a 3D curve 0.2 off the surface
            // explains it and the result is kept, while one only 0.12 off does not and the result
            // is rejected.
            if (!(dOff >= 100.0 * D && dOff >= dGap))
                return 0;
        } else {
            double d0 = 0.0, d3 = 0.0, d11 = 0.0, dUv = 0.0;
            if (ax_GetModelTolerance(pzModel, 0, &d0) != 0 || ax_GetModelTolerance(pzModel, 3, &d3) != 0 ||
                ax_GetModelTolerance(pzModel, 11, &d11) != 0 || ax_GetModelUVTolerance(pzModel, 0, &dUv) != 0)
                return ax_Fail(NAME_ONE, 32, "ax_GetModelTolerance");
            AX_ELEMENT* pzEdge = nullptr;
            int32_t iId = -1;
            int bOnSeam = 0, bWrong = 0;
            if (ax_GetUvcEdge(c, &pzEdge) != 0 || ax_getidx(pzEdge, &iId) != 0)
                return ax_Fail(NAME_ONE, 32, "ax_GetUvcEdge");
            // Whether the edge is listed among the caller's seams goes into the judgement of a
            // result that came back with a seam code.
            ax_CheckSeamID(iId, nSeam, aiSeam, &bOnSeam);
            if (st_IsOnSeamWrongly(adTol, d0, d3, d11, dUv, D, z.s, pzNew, iSeamCode, 1, z.iDir, dGap, bOnSeam,
                                   &bWrong) != 0)
                return ax_Fail(NAME_ONE, 33, "st_IsOnSeamWrongly");
            if (bWrong != 0)
                return 0;
        }
    }
    // Results with a seam code skip this comparison and go straight to the check of their start
    // point.
    if (iSeamCode == 0) {
        // The image of the new curve must follow the 3D curve.
        NW_CURVE* pzImage = nullptr;
        const double adPair[2] = {adTol[0], adTol[1]};
        if (uvUv3dcStd(adPair, D, z.s, pzNew, &pzImage) != 0 || pzImage == nullptr) {
            nwFreNbs(&pzImage);
            return ax_Fail(NAME_ONE, 41, "ax_CalculateUV3DGeometryFromUV");
        }
        const st_uv::CurvePtr zImage(pzImage);
        double T = 0.0;
        if (ax_GetModelTolerance(pzModel, 0, &T) != 0)
            return ax_Fail(NAME_ONE, 42, "ax_GetModelTolerance");
        // The comparison must allow for the gap already accepted. With D = 0.01 and T read as 0.1,
        // a gap of 0.3 raises T to 0.6, and a gap of 0.8 raises it to the cap of 1.0.
        if (dGap > T)
            T = std::min(2.0 * dGap, 100.0 * D);
        int bDuplicate = 0;
        if (gm_CheckDuplicateNbs2(adTol, T, pzImage, z.pz3D, &bDuplicate) != 0)
            return ax_Fail(NAME_ONE, 43, "gm_CheckDuplicateNbs2");
        if (bDuplicate == 0)
            return 0;
    }
    st_uvr::Uv a{}, b{};
    LoopEnds(pzNew, z.iDir, &a, &b);
    int bLarge = 0;
    // Guards against a curve placed on the far side of the parameter range. Only a distance of
    // more than half the range, or a failing test, rejects it; exact coincidence with p is not
    // asked for.
    if (st_IsLargeGapInUvc(z.s, a.data(), p.data(), &bLarge) != 0 || bLarge != 0)
        return 0;
    if (st_AttachUvcGeometryWithoutBndFlag(c, pzNew) != 0)
        return ax_Fail(NAME_ONE, 51, "st_AttachUvcGeometryWithoutBndFlag");
    *pbRecovered = 1;
    return 0;
}

int RecoverLargeGappedUvcSequence(const double adTol[3], const std::vector<AX_ELEMENT*>& vSeq, int nSeam,
                                  const int32_t* aiSeam)
{
    static const char* const NAME_LARGE = "st_RecoverLargeGappedUvcSequence";
    return KXU_GUARD_RC(NAME_LARGE, 1, [&] {
        // Order matters, since each curve starts from the end of the one before. The first
        // rejected curve stops the run, and those attached earlier keep their new geometry.
        for (AX_ELEMENT* c : vSeq) {
            int bRecovered = 0;
            if (RecoverOneBadUvc(adTol, c, nSeam, aiSeam, &bRecovered) != 0)
                return ax_Fail(NAME_LARGE, 1, "st_RecoverOneBadUvc");
            if (bRecovered == 0)
                return -1;
        }
        return 0;
    });
}

} // namespace

int st_IsLargeGapInUvc(const NF_SURFACE* pzSurface, const double adA[2], const double adB[2], int* pbLarge)
{
    // Lower and upper u, then lower and upper v.
    double r[4];
    *pbLarge = 0;
    if (gm_GetSurfParamRange(pzSurface, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail("st_IsLargeGapInUvc", 1, "gm_GetSurfParamRange");
    *pbLarge = std::fabs(adA[0] - adB[0]) > 0.5 * (r[1] - r[0]) || std::fabs(adA[1] - adB[1]) > 0.5 * (r[3] - r[2])
                   ? 1
                   : 0;
    return 0;
}

// Compares the end of the previous UV curve with the start of this one. Both results are 0 on
// failure of a read, so they mean something only together with a return of 0.
int st_IsUvcConnectedWithPreviousUvc(const double adTol[3], double dDist, AX_ELEMENT* pzUvc, int bCheckLarge,
                                     int* pbConnected, int* pbLarge)
{
    static const char* const NAME_CONN = "st_IsUvcConnectedWithPreviousUvc";
    *pbConnected = 0;
    *pbLarge = 0;
    NF_SURFACE* s = nullptr;
    AX_ELEMENT* pzPrev = nullptr;
    st_uvr::Uv a{}, b{};
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_CONN, 1, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(NAME_CONN, 11, "ax_GetUvcPrevInLoop");
    if (ax_GetUvValue(1, pzPrev, a.data()) != 0)
        return ax_Fail(NAME_CONN, 12, "ax_GetUvValue");
    if (ax_GetUvValue(0, pzUvc, b.data()) != 0)
        return ax_Fail(NAME_CONN, 13, "ax_GetUvValue");
    // With bCheckLarge set, a large gap is reported as not connected without testing coincidence.
    // For a u range of 0 to 6.28, points at u = 0 and u = 6.28 differ by more than 3.14 and stop
    // here.
    if (bCheckLarge != 0) {
        if (st_IsLargeGapInUvc(s, a.data(), b.data(), pbLarge) != 0)
            return ax_Fail(NAME_CONN, 14, "st_IsLargeGapInUvc");
        if (*pbLarge != 0)
            return 0;
    }
    if (st_IsCoincidentUv(adTol, dDist, s, a.data(), b.data(), nullptr, nullptr, pbConnected) != 0)
        return ax_Fail(NAME_CONN, 15, "st_IsCoincidentUv");
    return 0;
}

// The seam list is needed only for large gaps; it is handed through to the check of results with a
// seam code.
int st_RevocerUnstableResultAtFirstOfLoop(AX_ELEMENT* pzLoop, int nSeam, const int32_t* aiSeam)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        WalkData w;
        if (ax_GetTol(w.adTol) != 0)
            return ax_Fail(NAME, 10, "ax_GetTol");
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, FindGapBetweenPreviousUvc, 1,
                                reinterpret_cast<int64_t>(&w)) > 0)
            return ax_Fail(NAME, 11, "ax_DoForAllWithData");
        // Empty when the first curve meets its predecessor or a degenerate one cleared the run.
        if (w.vSequence.empty())
            return 0;
        int nUvc = 0;
        AX_ELEMENT** apUvc = nullptr;
        // Only the count is needed, so the array is released at once, ahead of the error check,
        // and no return path has to deal with it.
        const int iRc = ax_GetLoopAllUVc(pzLoop, &nUvc, &apUvc);
        void* p = apUvc;
        ax_free(&p);
        if (iRc != 0)
            return ax_Fail(NAME, 12, "ax_GetLoopAllUVc");
        // The run fills the whole loop, so no curve outside it gives a fixed position to line up
        // with. A small gap is then left alone.
        if (static_cast<int>(w.vSequence.size()) == nUvc) {
            if (w.bLarge == 0)
                return 0;
            // The walk stopped at the large gap before testing coincidence, so that test is made
            // up for here with the large check switched off. If the ends coincide on the surface,
            // the loop needs no repair.
            int bConnected = 0, bLarge = 0;
            if (st_IsUvcConnectedWithPreviousUvc(w.adTol, w.adTol[2], w.vSequence.front(), 0, &bConnected,
                                                 &bLarge) != 0)
                return ax_Fail(NAME, 13, "st_IsUvcConnectedWithPreviousUvc");
            if (bConnected != 0)
                return 0;
        }
        // Only positive results are passed on as failures; a run given up with a negative code
        // still returns 0.
        if (w.bLarge != 0) {
            if (RecoverLargeGappedUvcSequence(w.adTol, w.vSequence, nSeam, aiSeam) > 0)
                return ax_Fail(NAME, 21, "st_RecoverLargeGappedUvcSequence");
        } else if (RecoverSmallGappedUvcSequence(w.adTol, w.vSequence) > 0) {
            return ax_Fail(NAME, 31, "st_RecoverSmallGappedUvcSequence");
        }
        return 0;
    });
}

// Each UV curve is tested against its predecessor, and the first one against the last, so one
// round covers every joint. The walk stops at the first open joint and reports the curve behind
// it.
int ax_IsClosedLoopInUvSpace(const double adTol[3], double dDist, AX_ELEMENT* pzLoop, int* pbClosed,
                             AX_ELEMENT** ppzFirstOpen)
{
    static const char* const NAME_CLOSED = "ax_IsClosedLoopInUvSpace";
    return KXU_GUARD_RC(NAME_CLOSED, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pbClosed != nullptr)
            *pbClosed = 0;
        if (ppzFirstOpen != nullptr)
            *ppzFirstOpen = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        if (pzLoop == nullptr || ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            return ax_Fail(NAME_CLOSED, 1, "ax_GetLoopFirstUvc");
        AX_ELEMENT* c = pzFirst;
        for (int k = 0; c != nullptr && k < 1000000; ++k) {
            int bConnected = 0, bLarge = 0;
            // Large gaps are checked too, so a jump of more than half the parameter range counts
            // as open even where the two points coincide on the surface.
            if (st_IsUvcConnectedWithPreviousUvc(adTol, dDist, c, 1, &bConnected, &bLarge) != 0)
                return ax_Fail(NAME_CLOSED, 11, "st_IsUvcConnectedWithPreviousUvc");
            if (bConnected == 0) {
                if (ppzFirstOpen != nullptr)
                    *ppzFirstOpen = c;
                return 0;
            }
            if (ax_GetUvcNextInLoop(c, &c) != 0)
                return ax_Fail(NAME_CLOSED, 12, "ax_GetUvcNextInLoop");
            if (c == pzFirst)
                break;
        }
        // A loop without UV curves is not reported as closed, although the return code is 0.
        if (pbClosed != nullptr && pzFirst != nullptr)
            *pbClosed = 1;
        return 0;
    });
}
