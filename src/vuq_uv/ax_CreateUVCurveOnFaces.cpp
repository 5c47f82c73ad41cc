/*
 * Computes UV curves for the loops of one or more faces. The public calls differ in tolerances,
 * failure handling and retries, and lead to st_CreateUVCurvesOnFaces, directly or through one
 * another. That body prepares the faces one after another, collects the loops to compute into a
 * single item list, runs the list once, and then folds the results per loop back into one flag and
 * at most one error record per face. The link between the passes is the item index: it ties a loop
 * to its face through vStart and to its result through the policy object.
 */
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_curve/UvCurveGeneratorForLoop.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const NAME = "ax_CreateUVCurveOnFaces";
const char* const NAME_BODY = "st_CreateUVCurvesOnFaces";
const int RC_EXCEPTION = 99;
// Used both as the code of the record left for a face that is not done and as the answer of the
// one-face call.
const int RC_NOT_DONE = 4;

// What the pre-processing steps decide for one face before its loops run.
enum class FaceState { Compute, Precise, Skipped };

// Decides whether the loops of a face go into the run and fills pvLoop for the caller. Unreadable
// loops or a missing surface throw, which ends the whole call before a loop has been computed,
// while a failed precise check or pole edge step gives up this face alone and lets the others go
// on.
FaceState st_PrepareFace(const double adTol[3], int iKeepMode, AX_ELEMENT* pFace, std::vector<AX_ELEMENT*>* pvLoop)
{
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_uv::ObjectOf<mox::KxmBrepFace>(pFace);
    if (pzFace.IsNull() || !st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, pvLoop))
        throw KxuRuntimeErrorWithMsg("ax_GetFaceAllLoop", __FILE__, __LINE__);
    if (ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1) {
        int fPrecise = 0;
        if (ax_CheckPreciseUVCurveIsSet(pFace, &fPrecise) != 0) {
            // Not known to be precise, and not computed: not done.
            ax_ErrorClearHere(NAME_BODY, 2, "ax_CheckPreciseUVCurveIsSet");
            return FaceState::Skipped;
        }
        if (fPrecise != 0)
            return FaceState::Precise;
    }
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzFace->GetTSurface();
    if (pzTSur.IsNull())
        throw KxuRuntimeErrorWithMsg("ax_GetFaceTSur", __FILE__, __LINE__);
    // Loops through a pole get their degenerate edges first.
    (void)iKeepMode;
    const int iRc = ax_CreateDgnCrvOnSurface(adTol, st_uv::HandleOf(pzTSur));
    // A negative code is no failure: the face is handled like a precise one, so it adds no loops
    // to the run and still counts as done.
    if (iRc < 0)
        return FaceState::Precise;
    if (iRc > 0) {
        ax_ErrorClearHere(NAME_BODY, iRc, "ax_CreateDgnCrvOnSurface2");
        return FaceState::Skipped;
    }
    return FaceState::Compute;
}

// The shared body of the face operations. acDone (optional) [i] 1 when
// every loop of face i was completed; faces skipped after a failed step get
// 0, faces without loops to compute 1.
int st_CreateUVCurvesOnFaces(const double adTol[3], int bContinue, int iKeepMode, int iErrorMode, int nFace,
                             AX_ELEMENT** apFace, const double* adFaceTol, char* acDone)
{
    return KXU_GUARD_RC(NAME_BODY, RC_EXCEPTION, [&] {
        std::vector<uvc::UvcLoopItem> vItem;
        // vStart[i] is the index of the first item of face i. With three faces of 4, 0 and 2 loops
        // to compute it holds 0, 4, 4, and the total 6 is appended after the run, so face i owns
        // the items from vStart[i] up to but not including vStart[i + 1], an empty range for the
        // middle face.
        std::vector<size_t> vStart;
        std::vector<bool> vbSkipped;
        for (int i = 0; i < nFace; ++i) {
            vStart.push_back(vItem.size());
            std::vector<AX_ELEMENT*> vLoop;
            const FaceState e = st_PrepareFace(adTol, iKeepMode, apFace[i], &vLoop);
            vbSkipped.push_back(e == FaceState::Skipped);
            if (e != FaceState::Compute)
                continue;
            // The last member is the item's own position in the list, read before the item is
            // added. The results are asked for by the same position later, so the list must not be
            // reordered.
            for (AX_ELEMENT* pLoop : vLoop)
                vItem.push_back({pLoop, adFaceTol[i], static_cast<uint64_t>(vItem.size())});
        }
        // The loops' own records are logged and cleared by the run; one
        // record per face that is not done stays for the caller.
        const auto Report = [&](int i, bool bDone) {
            // With an empty item list a done face leaves its flag untouched, so a caller that
            // wants to read the flag then has to set it beforehand.
            if (acDone != nullptr && (!bDone || !vItem.empty()))
                acDone[i] = bDone ? 1 : 0;
            if (!bDone)
                ax_ErrorPush(NAME_BODY, RC_NOT_DONE, "UV curves of the face not computed", __FILE__, __LINE__);
        };
        if (vItem.empty()) {
            // Nothing computed: a face skipped after a failed step is still
            // reported as not done.
            for (int i = 0; i < nFace; ++i)
                if (vbSkipped[static_cast<size_t>(i)])
                    Report(i, false);
            return 0;
        }
        UvCurveGeneratorForLoop zPolicy(adTol, bContinue, iKeepMode, vItem.size());
        const int nItem = static_cast<int>(vItem.size());
        const int iRc = nFace < 2
                            ? ax_DoForAllSequential(nItem, vItem.data(), zPolicy, iErrorMode)
                            : ax_DoForAllParallel2(nItem, vItem.data(), zPolicy, UvcGroupBySurface(), iErrorMode, 0,
                                                   100);
        // This return comes before the reporting below, so acDone stays as the caller set it.
        if (iRc != 0)
            return ax_Fail(NAME_BODY, iRc, nFace < 2 ? "ax_DoForAllSequential" : "ax_DoForAllParallel2");
        vStart.push_back(vItem.size());
        for (int i = 0; i < nFace; ++i) {
            // A face without items keeps this start value: a precise face stays done and a skipped
            // one not done. Otherwise the first loop that is not done settles the face.
            bool bDone = !vbSkipped[static_cast<size_t>(i)];
            for (size_t k = vStart[static_cast<size_t>(i)]; bDone && k < vStart[static_cast<size_t>(i) + 1]; ++k)
                bDone = zPolicy.Done(k);
            Report(i, bDone);
        }
        return 0;
    });
}

} // namespace

int ax_CreateUVCurveOnFaces(const double adTol[3], int iKeepFncUvCalc, int iUvOption, int nFace,
                            AX_ELEMENT** apFace, const double* adFaceTol, char* acDone)
{
    // The arrays may be null when nFace is 0; the call then answers 0.
    if (adTol == nullptr || nFace < 0 || (nFace > 0 && (apFace == nullptr || adFaceTol == nullptr)))
        return ax_Fail(NAME, 1, "NULL pointer");
    return st_CreateUVCurvesOnFaces(adTol, iKeepFncUvCalc, iUvOption, 0, nFace, apFace, adFaceTol, acDone);
}

int ax_CreateUVCurveOnFace2(const double adTol[3], double dFitTol, int iContinue, AX_ELEMENT* pFace)
{
    static const char* const acName = "ax_CreateUVCurveOnFace2";
    if (adTol == nullptr || pFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Starts at 1 because the shared body does not write the flag of a face that had nothing to
    // compute, and such a face counts as done.
    char cDone = 1;
    const int iRc = st_CreateUVCurvesOnFaces(adTol, iContinue, 0, 1, 1, &pFace, &dFitTol, &cDone);
    // A failed loop stops the face; its code (the count of UV curves it
    // could not make) is on the error stack.
    if (iRc == RC_EXCEPTION || iRc == uvc::FORALL_RC_PARALLEL_EXCEPTION || iRc < 0)
        return iRc;
    // Other positive codes of the run are replaced by the single code 4, as is a run that answered
    // 0 but left the face not done.
    return iRc == 0 && cDone ? 0 : ax_Fail(acName, RC_NOT_DONE, "st_CreateUVCurvesOnFaces");
}

int ax_CreateUVCurveOnFace(const double adTol[3], double dFitTol, AX_ELEMENT* pFace)
{
    return ax_CreateUVCurveOnFace2(adTol, dFitTol, 1, pFace);
}

int ax_CreateUVCurveInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_CreateUVCurveInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, RC_EXCEPTION, "ax_GetTol");
    std::vector<AX_ELEMENT*> vFace;
    if (!st_uv::ListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &vFace))
        return ax_Fail(acName, RC_EXCEPTION, "ax_GetAllFaceInBody");
    // The fit tolerance is passed per face, so the one distance tolerance is repeated for each.
    const std::vector<double> vdTol(vFace.size(), adTol[2]);
    return ax_CreateUVCurveOnFaces(adTol, 1, 0, static_cast<int>(vFace.size()), vFace.data(), vdTol.data(),
                                   nullptr);
}

int ax_CreateUVCurveOnFaceRetry(AX_ELEMENT* pFace, int nAttempt, int iFactor)
{
    static const char* const acName = "ax_CreateUVCurveOnFaceRetry";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dFitTol = adTol[2];
    int nFailed = 0;
    for (int i = 0; i < nAttempt; ++i) {
        const int iRc = ax_CreateUVCurveOnFace(adTol, dFitTol, pFace);
        if (iRc == 0)
            break;
        ax_ErrorClearHere(acName, iRc, "ax_CreateUVCurveOnFace");
        ++nFailed;
        // From 0.001 with iFactor 10 and three attempts, the tries use 0.001, 0.01 and 0.1.
        dFitTol *= static_cast<double>(iFactor);
    }
    // The two counts are equal when no try succeeded, since a success leaves the loop before
    // nFailed is raised. For nAttempt 0 both are 0, which gives 11; a negative nAttempt cannot
    // equal the count, which gives 0.
    return nFailed == nAttempt ? ax_Fail(acName, 11, "ax_CreateUVCurveOnFace") : 0;
}
