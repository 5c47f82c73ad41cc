/*
 * Fits a NURBS surface to its constraint curves by repeated local correction. The working surface
 * is refined once; each round then removes knots, moves a block of control points around the worst
 * place, measures the result again and inserts knots for the next round. Every round aims at the
 * worst points measured at the end of the previous one, so the steps depend on their order. A
 * separate record owns a copy of the best surface so far, and most endings short of success hand
 * that copy out. One entry point works on a bare surface; the other gathers curves and neighbours
 * from a face, runs the same fit and installs whatever surface comes back.
 */
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints.h"

#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints_internal.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"

#include <algorithm>
#include <map>
#include <memory>

using namespace hl_g1fit;

namespace {

constexpr int MAX_ROUNDS = 60;
// The window is compared within itself, so the first verdict needs one entry more than this: six
// tests.
constexpr int PROGRESS_WINDOW = 5;
constexpr double QUALITY_BEND_ANGLE = 40.0;
constexpr int INTERRUPT_REQUESTED = 1;
constexpr int INTERRUPT_ABORTED = 2;

// One entry is added per round, in round order. An angle that was not measured, or came back
// negative, is stored as 0.
struct ProgressEntry {
    double g0Gap;
    double g1Angle;
    int g0Count;
    int g1Count;
};

// The best surface seen and the values it was judged by.
struct BestRecord {
    // Owned copy, empty until a round beats the values below. Those values start as the input's
    // own, so an empty holder means that nothing better than the input has been found.
    na::SurfaceHolder surface;
    double g0Gap = 0;
    double g1Angle = 0;
    int g0Count = 0;
    int g1Count = 0;
};

// Whether the moved surface is worse than the one it came from: a bend of
// its control net, or a curvature beyond the model's limit where the
// original had none (that test is dropped once the original proves rough).
int st_CheckSurfaceQuality(const double adTol[3], const NF_SURFACE* pzOrg, const NF_SURFACE* pzBefore,
                           const NF_SURFACE* pzAfter, double dAngleLimit, int iMode, int* piState,
                           unsigned char* pbWorse)
{
    static const char* const acName = "st_CheckSurfaceQuality";
    *pbWorse = 0;
    int bBent = 0;
    if (gm_CheckSurfaceBendAngle(adTol, dAngleLimit, iMode, 1, pzBefore, pzAfter, &bBent) != 0)
        return ax_Fail(acName, 21, "gm_CheckSurfaceBendAngle");
    // A bend settles the matter at once and leaves the curvature state as it was.
    if (bBent) {
        *pbWorse = 1;
        return 0;
    }
    // The state belongs to the caller and lives across rounds: it starts at -1, and once the
    // curvature routine sets it above 0 this test is skipped for the rest of the fit.
    if (*piState <= 0) {
        int bWorse = 0;
        if (gm_IsWorseSurfaceInCurvature(1, pzOrg, pzAfter, &bWorse, piState) != 0)
            return ax_Fail(acName, 35, "gm_IsWorseSurfaceInCurvature");
        if (bWorse)
            *pbWorse = 1;
    }
    return 0;
}

// Keeps the new surface as the best when it improves on it, records the
// values, and tells whether the last five tests brought any progress.
int st_CheckProgress2(const double adFitTol[3], const NF_SURFACE* pzNew, const Continuity& zNow, bool bHasG1,
                      std::vector<ProgressEntry>* pzHistory, unsigned char* pbProgress, BestRecord* pzBest)
{
    static const char* const acName = "st_CheckProgress2";
    const double t0 = adFitTol[FIT_G0];
    // A gain must exceed one percent of the tolerance to count, which keeps numerical noise from
    // passing as progress. With a G0 tolerance of 0.01 the gap has to shrink by more than 0.0001.
    const double e0 = 0.01 * t0, e1 = 0.01 * adFitTol[FIT_G1];
    const double g = zNow.g0Gap, th = zNow.g1Angle;
    const int c = zNow.g0Count, d = zNow.g1Count;
    const double gB = pzBest->g0Gap, thB = pzBest->g1Angle;
    const int cB = pzBest->g0Count, dB = pzBest->g1Count;
    // The rule for replacing the best depends on where both gaps lie. Coming inside the tolerance
    // wins outright; with both inside, gap, angle and counts are weighed; with both outside, only
    // gap and G0 count matter, because the angle is normally not measured there.
    const bool bNewlyWithin = g < t0 && t0 < gB;
    const bool bBothWithin = g < t0 && gB < t0;
    const bool bBothOutside = g > t0 && gB > t0;
    // Without G1 curves the angle conditions count as met, so gap and G0 count decide alone.
    const auto G1Or = [&](bool b) { return !bHasG1 || b; };
    // k1 to k4 each ask for a real gain in one value (gap, angle, G0 count, G1 count) while the
    // others get no worse. The test th > 0 shuts out angles that stand for no measurement: 0 when
    // the G1 check was skipped, -1 when it found nothing to measure.
    const bool k1 = g < gB - e0 && c <= cB && G1Or(d <= dB && th <= thB && th > 0);
    const bool k2 = g <= gB && c <= cB && G1Or(d <= dB && th < thB - e1 && th > 0);
    const bool k3 = g <= gB && c < cB && G1Or(d <= dB && th <= thB && th > 0);
    const bool k4 = g <= gB && c <= cB && G1Or(d < dB && th <= thB && th > 0);
    // k5 and k6 do not look at the gap: with both gaps inside the tolerance, a larger gap is
    // accepted for an angle that is no worse, or clearly better.
    const bool k5 = bHasG1 && d <= dB && th <= thB && th > 0;
    const bool k6 = bHasG1 && th <= thB - e1 && th > 0;
    const bool m1 = g < gB - e0 && c <= cB;
    const bool m2 = g <= gB && c < cB;
    if (bNewlyWithin || (bBothWithin && (k1 || k2 || k3 || k4 || k5 || k6)) || (bBothOutside && (m1 || m2))) {
        // The best needs its own copy, since the working surface goes on changing in later rounds.
        NF_SURFACE* pzCopy = nullptr;
        if (nfCpyNbf(pzNew, &pzCopy) != 0)
            return ax_Fail(acName, 25, "nfCpyNbf");
        pzBest->surface.Reset(pzCopy);
        pzBest->g0Gap = g;
        pzBest->g0Count = c;
        if (bHasG1) {
            pzBest->g1Angle = th > 0 ? th : 0;
            pzBest->g1Count = d;
        }
    }
    pzHistory->push_back(ProgressEntry{g, bHasG1 && th > 0 ? th : 0.0, c, bHasG1 ? d : 0});
    const size_t n = pzHistory->size();
    // The first five tests report progress without comparing anything. This also keeps n -
    // PROGRESS_WINDOW below from wrapping around, as the index is unsigned.
    if (n < PROGRESS_WINDOW + 1) {
        *pbProgress = 1;
        return 0;
    }
    *pbProgress = 0;
    // Any later entry that beats any earlier one in the window is enough, even if the last entry
    // is no better. With a G0 tolerance of 0.01, the gaps 0.05, 0.05, 0.0498, 0.05, 0.05 still
    // count as progress, because 0.0498 lies below 0.05 - 0.0001.
    for (size_t i = n - PROGRESS_WINDOW; i < n; ++i)
        for (size_t j = n - PROGRESS_WINDOW; j < i; ++j) {
            const ProgressEntry& zNew = (*pzHistory)[i];
            const ProgressEntry& zOld = (*pzHistory)[j];
            if (zNew.g0Gap < zOld.g0Gap - e0 || (bHasG1 && zNew.g1Angle < zOld.g1Angle - e1))
                *pbProgress = 1;
        }
    return 0;
}

// Work copies of the caller's curves and neighbour surfaces: the fit
// normalises what it measures, and never the caller's records.
struct WorkInputs {
    // The two holders own the copies; the three pointer lists only borrow from them. g1[i] and
    // g1Neighbour[i] belong together, and one curve copy may stand in both g0 and g1.
    na::CurveVector curves;
    std::vector<std::unique_ptr<na::SurfaceHolder>> neighbours;
    std::vector<NW_CURVE*> g0;
    std::vector<NW_CURVE*> g1;
    std::vector<NF_SURFACE*> g1Neighbour;
};

int st_CopyInputs(int nCurve, NW_CURVE* const* apzCurve, int nG1, NW_CURVE* const* apzG1,
                  NF_SURFACE* const* apzNeighbour, WorkInputs* pz)
{
    // Maps each caller's curve to its copy, so a curve that is both a G0 and a G1 constraint is
    // copied and normalised once and keeps one identity in both lists.
    std::map<const NW_CURVE*, NW_CURVE*> zCopied;
    const auto Copy = [&](NW_CURVE* pzCurve) -> NW_CURVE* {
        const auto it = zCopied.find(pzCurve);
        if (it != zCopied.end())
            return it->second;
        NW_CURVE* pzCopy = nullptr;
        if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return nullptr;
        // Handed to the owner before normalising, so the copy still has an owner if that step
        // fails.
        pz->curves.v.push_back(pzCopy);
        if (ax_NormalizeCurve(pzCopy) != 0)
            return nullptr;
        zCopied.emplace(pzCurve, pzCopy);
        return pzCopy;
    };
    for (int i = 0; i < nCurve; ++i) {
        NW_CURVE* p = apzCurve[i] != nullptr ? Copy(apzCurve[i]) : nullptr;
        if (p == nullptr)
            return 1;
        pz->g0.push_back(p);
    }
    for (int i = 0; i < nG1; ++i) {
        NW_CURVE* p = apzG1[i] != nullptr ? Copy(apzG1[i]) : nullptr;
        auto zNb = std::make_unique<na::SurfaceHolder>();
        // A null curve or a null neighbour fails the whole copy. The lists are extended only after
        // all steps succeeded, which keeps their indices in step.
        if (p == nullptr || apzNeighbour[i] == nullptr || nfCpyNbf(apzNeighbour[i], zNb->Out()) != 0 ||
            ax_NormalizeSurface(zNb->Get()) != 0)
            return 1;
        pz->g1.push_back(p);
        pz->g1Neighbour.push_back(zNb->Get());
        pz->neighbours.push_back(std::move(zNb));
    }
    return 0;
}

struct FitOptions {
    // Affects only the measurements made before the first round; the rounds themselves use the
    // caller's tolerances.
    int bRelax = 0;
    // Passed on to the bend test: 0 for a bare surface, 2 for a face.
    int iQualityMode = 0;
    bool bProgressAndInterrupt = true;
};

// The fit on a bare surface; *ppzResult is written on status 0 and on
// 100 and above.
int st_FitCurves(const char* acName, const double adTol[3], const double adFitTol[3], const FitOptions& zOpt,
                 const NF_SURFACE* pzInput, int nCurve, NW_CURVE* const* apzCurve, int nG1, NW_CURVE* const* apzG1,
                 NF_SURFACE* const* apzNeighbour, NF_SURFACE** ppzResult, int* piStatus)
{
    // Sets the status, if the caller wants one, and passes the return code through, so that no
    // ending forgets either.
    const auto Done = [&](int iStatus, int iRc) {
        if (piStatus != nullptr)
            *piStatus = iStatus;
        return iRc;
    };
    double adLocal[3] = {adFitTol[0], adFitTol[1], adFitTol[2]};
    // Doubles the G0 tolerance and the upper limit, then lifts a small limit to 30 degrees. A G0
    // tolerance of 0.01, a G1 tolerance of 1 and a limit of 10 become 0.02, 1 and 30; a limit of
    // 20 becomes 40 and stays there.
    if (zOpt.bRelax) {
        adLocal[FIT_G0] *= 2.0;
        adLocal[FIT_UPPER] *= 2.0;
        if (adLocal[FIT_UPPER] < 30.0 && adLocal[FIT_G1] < 30.0)
            adLocal[FIT_UPPER] = 30.0;
    }
    // Only this copy is changed. The input itself stays available as the reference for the
    // curvature test in every round.
    na::SurfaceHolder zWork;
    if (nfCpyNbf(pzInput, zWork.Out()) != 0 || ax_NormalizeSurface(zWork.Get()) != 0)
        return Done(HL_G1FIT_STOPPED, ax_Fail(acName, 15, "nfCpyNbf"));
    int aiFlags[4] = {0, 0, 0, 0};
    // Read once from the input and set again on each surface that is rebuilt, so a result carries
    // the input's flags.
    if (st_GetNbfFlags_2(pzInput, aiFlags) != 0)
        return Done(HL_G1FIT_STOPPED, ax_Fail(acName, 19, "st_GetNbfFlags_2"));
    WorkInputs zIn;
    if (st_CopyInputs(nCurve, apzCurve, nG1, apzG1, apzNeighbour, &zIn) != 0)
        return Done(HL_G1FIT_STOPPED, ax_Fail(acName, 15, "nwCpyNbs"));
    G1CurveList zList;
    // The list points into zIn, which is declared first and therefore outlives it.
    if (st_GetG1Curves(nG1, zIn.g1.data(), zIn.g1Neighbour.data(), &zList) != 0)
        return Done(HL_G1FIT_STOPPED, ax_Fail(acName, 23, "st_GetG1Curves"));
    NW_CURVE* const* apzG0 = zIn.g0.data();

    unsigned char bContinuous = 0;
    int nG0Count = 0, nG1Count = 0;
    // A quick test that stops at the first discontinuous curve. It yields neither an angle nor a
    // worst point, so a full measurement has to follow when it does not pass.
    if (st_CheckContinuityOriginal_2(adTol, adLocal, zWork.Get(), nCurve, apzG0, &zList, &nG0Count, &nG1Count,
                                     &bContinuous) != 0)
        return Done(HL_G1FIT_STOPPED, ax_Fail(acName, 25, "st_CheckContinuityOriginal_2"));
    if (bContinuous)
        return Done(HL_G1FIT_ALREADY, 0);
    Continuity zFirst;
    if (st_CheckContinuity_2(adTol, adLocal, zWork.Get(), nCurve, apzG0, &zList, 0, &zFirst) != 0)
        return Done(HL_G1FIT_STOPPED, ax_Fail(acName, 31, "st_CheckContinuity_2"));
    // The full check can still pass where the quick one did not: if the angle routine cannot
    // compare the surfaces, the quick test reports failure, while this one falls back on sampled
    // normals.
    if (zFirst.continuous)
        return Done(HL_G1FIT_ALREADY, 0);
    BestRecord zBest;
    zBest.g0Gap = zFirst.g0Gap;
    zBest.g1Angle = zFirst.g1Angle;
    zBest.g0Count = zFirst.g0Count;
    zBest.g1Count = zFirst.g1Count;

    // From here every ending hands out the best surface when there is one.
    const auto End = [&](int iStatus, int iRc) {
        // Adds 100 or 1100 to the reason for ending. Running out of rounds (3) gives 103 when the
        // best gap is at most adTol[2] and 1103 when it is larger. Without a best, or if its flags
        // cannot be set, the plain reason stays and nothing is handed out.
        if (zBest.surface.Get() != nullptr) {
            if (st_SetNbfFlags_2(adTol, zBest.surface.Get(), aiFlags) == 0) {
                iStatus += zBest.g0Gap > adTol[2] ? HL_G1FIT_BEST_OFF_FIT_TOL : HL_G1FIT_BEST;
                *ppzResult = zBest.surface.Release();
            }
        }
        return Done(iStatus, iRc);
    };
    const auto Fail = [&](int iCode, const char* acStep) { return End(HL_G1FIT_STOPPED, ax_Fail(acName, iCode, acStep)); };

    {
        // The callee may replace the surface through the pointer, so the holder gives it up first
        // and takes back whatever is there afterwards. That happens before the return code is
        // tested, so a failing step does not lose the surface.
        NF_SURFACE* pzRefined = zWork.Release();
        const int iRc = st_RefineBaseSurface_2(adTol, &pzRefined, 1, nullptr);
        zWork.Reset(pzRefined);
        if (iRc != 0)
            return Fail(35, "st_RefineBaseSurface_2");
    }
    if (st_SetNbfFlags_2(adTol, zWork.Get(), aiFlags) != 0)
        return Fail(40, "st_SetNbfFlags_2");
    Continuity zNow;
    // The only check in the fit with bFine set: it measures angles even when the gap is too large,
    // and switches off G1 curves whose angle reaches the upper limit. Those creases stay out of
    // all later rounds.
    if (st_CheckContinuity_2(adTol, adLocal, zWork.Get(), nCurve, apzG0, &zList, 1, &zNow) != 0)
        return Fail(45, "st_CheckContinuity_2");
    if (zNow.continuous) {
        *ppzResult = zWork.Release();
        return Done(HL_G1FIT_CONTINUOUS, 0);
    }
    // With a large gap the first check may have skipped the angles and left 0 there, which no
    // later angle could beat. The refined surface's values take their place.
    if (zFirst.g0Gap > adFitTol[FIT_G0]) {
        zBest.g1Angle = zNow.g1Angle;
        zBest.g1Count = zNow.g1Count;
    }
    const bool bHasG1 = !zList.empty();

    std::vector<ProgressEntry> zHistory;
    int nRemovedKnots = 0, iQualityState = -1;
    bool bFineOk = false;
    // The loop is left only through a return. The fine check sets bFineOk and continues, and the
    // test at the top comes before the round limit, so a success in the last round still counts as
    // one.
    for (int iRound = 0;; ++iRound) {
        if (bFineOk) {
            *ppzResult = zWork.Release();
            return Done(HL_G1FIT_CONTINUOUS, 0);
        }
        if (iRound >= MAX_ROUNDS)
            return End(HL_G1FIT_ROUNDS, 0);
        // Integer percent: round 30 shows 50, and round 59, the last one, shows 98.
        if (zOpt.bProgressAndInterrupt)
            ax_ShowProgressInRange(iRound * 100 / MAX_ROUNDS);
        int nRemU = 0, nRemV = 0;
        {
            NF_SURFACE* pz = zWork.Release();
            const int iRc = st_RemoveKnots_2(adTol, iRound, &nRemovedKnots, &pz, &nRemU, &nRemV);
            zWork.Reset(pz);
            if (iRc != 0)
                return Fail(85, "st_RemoveKnots_2");
        }
        std::vector<NW_CURVE*> zNear;
        if (st_GetCurvesCloseToDiscontinuity(adTol, adFitTol, zWork.Get(), nCurve, apzG0,
                                             static_cast<int>(zIn.g1.size()), zIn.g1.data(), zNow.g0Gap,
                                             zNow.g1Angle, zNow.g0Worst, zNow.g1Worst, &zNear) != 0)
            return Fail(88, "st_GetCurvesCloseToDiscontinuity");
        int aiSpan[2] = {0, 0}, bG1 = 0;
        std::vector<int> zMove;
        if (st_CalcCptMoveIndex(adTol, adFitTol, zNow.g0Gap, zNow.g1Angle, zNow.g0Worst, zNow.g1Worst, zWork.Get(),
                                aiSpan, &zMove, &bG1) != 0)
            return Fail(90, "st_CalcCptMoveIndex");
        na::SurfaceHolder zNew;
        // The sign tells the endings apart: a positive code is an error, a negative one means that
        // the equation system was refused, which is a regular outcome with return code 0.
        const int iMove = st_MoveControlPoints_2(adTol, adFitTol, zWork.Get(), bG1, aiSpan, zMove, nCurve, apzG0,
                                                 zList, zNear, zNew.Out());
        if (iMove > 0)
            return Fail(91, "st_MoveControlPoints_2");
        if (iMove < 0)
            return End(HL_G1FIT_TOO_LARGE, 0);
        if (st_SetNbfFlags_2(adTol, zNew.Get(), aiFlags) != 0)
            return Fail(49, "st_SetNbfFlags_2");
        // Overwrites zNow, whose gap, angle and worst points steer the next round's knots and
        // control points.
        if (st_CheckContinuity_2(adTol, adFitTol, zNew.Get(), nCurve, apzG0, &zList, 0, &zNow) != 0)
            return Fail(95, "st_CheckContinuity_2");
        unsigned char bWorse = 0;
        // Bend is judged against the surface before this move, curvature against the input. zWork
        // must therefore keep the old surface until this test is done.
        if (st_CheckSurfaceQuality(adTol, pzInput, zWork.Get(), zNew.Get(), QUALITY_BEND_ANGLE, zOpt.iQualityMode,
                                   &iQualityState, &bWorse) != 0)
            return Fail(107, "st_CheckSurfaceQuality");
        if (bWorse)
            return End(HL_G1FIT_WORSE, 0);
        zWork.Reset(zNew.Release());
        unsigned char bProgress = 0;
        // Runs before the interrupt test, so a user who stops the fit still gets this round's
        // surface if it is the best.
        if (st_CheckProgress2(adFitTol, zWork.Get(), zNow, bHasG1, &zHistory, &bProgress, &zBest) != 0)
            return Fail(109, "st_CheckProgress2");
        if (!bProgress)
            return End(HL_G1FIT_NO_PROGRESS, 0);
        if (zOpt.bProgressAndInterrupt && ax_CheckInterrupt() == INTERRUPT_REQUESTED) {
            ax_SetInterruptStatus(INTERRUPT_ABORTED);
            return End(HL_G1FIT_STOPPED, -99);
        }
        // The check above ignores angles at or beyond the upper limit. This stricter one raises
        // that limit; if it fails, its angle and worst point replace the old ones and guide the
        // knot insertion below.
        if (zNow.continuous) {
            zNow.g1Worst = Uv{};
            unsigned char bFine = 0;
            double dAngle = zNow.g1Angle;
            int nCount = 0;
            if (st_CheckFineG1_2(adTol, adFitTol, zWork.Get(), &zList, &bFine, &dAngle, &zNow.g1Worst, &nCount) != 0)
                return Fail(115, "st_CheckFineG1_2");
            zNow.continuous = bFine;
            zNow.g1Angle = dAngle;
            bFineOk = bFine != 0;
            if (bFineOk)
                continue;
        }
        NF_SURFACE* pz = zWork.Release();
        const int iRc = st_InsertKnots2(adTol, adFitTol, &pz, zNow.g0Gap, zNow.g1Angle, zNow.g0Worst, zNow.g1Worst);
        zWork.Reset(pz);
        if (iRc != 0)
            return Fail(127, "st_InsertKnots2");
    }
}

// The face's constraints as curves: every edge curve of its loops, and the
// edges shared with one other face with that face's surface across them.
int st_CollectFaceConstraints(AX_ELEMENT* pzFace, std::vector<NW_CURVE*>* pzCurves, std::vector<NW_CURVE*>* pzG1,
                              std::vector<std::unique_ptr<na::SurfaceHolder>>* pzNeighbours)
{
    G1EdgeList zG1Edges;
    if (st_GetG1Edges(pzFace, &zG1Edges) != 0)
        return 23;
    int nLoop = 0;
    st_CollectedElementArray zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.ap) != 0)
        return 23;
    for (int i = 0; i < nLoop && zLoops.ap != nullptr; ++i) {
        int nEdge = 0;
        st_CollectedElementArray zEdges;
        if (ax_GetLoopAllEdge(zLoops.ap[i], &nEdge, &zEdges.ap) != 0)
            return 23;
        for (int j = 0; j < nEdge && zEdges.ap != nullptr; ++j) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(zEdges.ap[j], &pzCurve) != 0)
                return 23;
            // An edge curve met twice in the loops is taken once. The pointers stay the model's
            // own; the fit copies them before changing anything.
            if (pzCurve != nullptr && std::find(pzCurves->begin(), pzCurves->end(), pzCurve) == pzCurves->end())
                pzCurves->push_back(pzCurve);
        }
    }
    for (const G1Edge& z : zG1Edges) {
        NW_CURVE* pzCurve = nullptr;
        int nFace = 0;
        st_CollectedElementArray zFaces;
        if (ax_GetEdgeGeometryPtr(z.edge, &pzCurve) != 0 || ax_GetEdgeAllFace(z.edge, &nFace, &zFaces.ap) != 0)
            return 23;
        // Edges without a curve, or without exactly two faces, carry no tangent condition; their
        // curves, if any, remain position constraints.
        if (pzCurve == nullptr || nFace != 2 || zFaces.ap == nullptr)
            continue;
        AX_ELEMENT* pzOther = zFaces.ap[0] == pzFace ? zFaces.ap[1] : zFaces.ap[0];
        auto zNb = std::make_unique<na::SurfaceHolder>();
        if (ax_CopyFaceSurfGeometry(pzOther, zNb->Out()) != 0 || zNb->Get() == nullptr)
            return 23;
        // Curve and neighbour are added together, because the fit pairs the two lists by index.
        pzG1->push_back(pzCurve);
        pzNeighbours->push_back(std::move(zNb));
    }
    return 0;
}

} // namespace

int hl_FitSurfToG1Constraints2(const double adTol[3], const double adFitTol[3], int bRelax,
                               const NF_SURFACE* pzSurface, int nCurve, NW_CURVE* const* apzCurve, int nG1,
                               NW_CURVE* const* apzG1, NF_SURFACE* const* apzNeighbour, NF_SURFACE** ppzResult,
                               int* piStatus)
{
    static const char* const acName = "hl_FitSurfToG1Constraints2";
    // Arrays may be null when their count is 0. These failures return before the status is
    // touched.
    if (adTol == nullptr || adFitTol == nullptr || pzSurface == nullptr || ppzResult == nullptr ||
        (nCurve > 0 && apzCurve == nullptr) || (nG1 > 0 && (apzG1 == nullptr || apzNeighbour == nullptr)))
        return ax_Fail(acName, 11, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        FitOptions zOpt;
        zOpt.bRelax = bRelax;
        return st_FitCurves(acName, adTol, adFitTol, zOpt, pzSurface, nCurve, apzCurve, nG1, apzG1, apzNeighbour,
                            ppzResult, piStatus);
    });
}

int hl_FitSurfToG1Constraints(const double adTol[3], const double adFitTol[3], AX_ELEMENT* pzFace, int* piStatus)
{
    static const char* const acName = "hl_FitSurfToG1Constraints";
    if (adTol == nullptr || adFitTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const auto Stop = [&](int iCode, const char* acStep) {
            if (piStatus != nullptr)
                *piStatus = HL_G1FIT_STOPPED;
            return ax_Fail(acName, iCode, acStep);
        };
        int aiFlags[4];
        if (st_GetNbfFlags(pzFace, aiFlags) != 0)
            return Stop(19, "ac_GetNbfFlags");
        na::SurfaceHolder zOriginal;
        if (ax_CopyFaceSurfGeometry(pzFace, zOriginal.Out()) != 0 || zOriginal.Get() == nullptr)
            return Stop(21, "ax_CopyFaceSurfGeometry");
        std::vector<NW_CURVE*> zCurves, zG1;
        std::vector<std::unique_ptr<na::SurfaceHolder>> zNeighbours;
        if (st_CollectFaceConstraints(pzFace, &zCurves, &zG1, &zNeighbours) != 0)
            return Stop(23, "st_GetG1Edges");
        // Borrowed pointers: zNeighbours keeps the surfaces alive until the fit has returned.
        std::vector<NF_SURFACE*> zNb;
        for (const auto& p : zNeighbours)
            zNb.push_back(p->Get());
        FitOptions zOpt;
        // The face variant uses another bend mode and neither shows progress nor polls for an
        // interrupt.
        zOpt.iQualityMode = 2;
        zOpt.bProgressAndInterrupt = false;
        // The face keeps its surface until the fit has a result to install.
        na::SurfaceHolder zResult;
        int iStatus = HL_G1FIT_STOPPED;
        const int iRc = st_FitCurves(acName, adTol, adFitTol, zOpt, zOriginal.Get(), static_cast<int>(zCurves.size()),
                                     zCurves.data(), static_cast<int>(zG1.size()), zG1.data(), zNb.data(),
                                     zResult.Out(), &iStatus);
        // Depends on the surface, not on the return code: a fit that failed midway can still hand
        // out its best, which is then installed while the error code goes back to the caller.
        if (zResult.Get() != nullptr && st_ReplaceFaceSurfaceGeometry(pzFace, zResult.Get()) != 0)
            return Stop(40, "st_ReplaceFaceSurfaceGeometry");
        if (piStatus != nullptr)
            *piStatus = iStatus;
        return iRc;
    });
}
