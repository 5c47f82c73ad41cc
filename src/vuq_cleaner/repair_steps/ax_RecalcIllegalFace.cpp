/*
 * Repairs a single face whose base surface is judged illegal. The surface is first trimmed; then
 * the switch bits choose between two ways on. The break path cuts off or breaks up a
 * self-intersecting portion and ends without a new fit, while the other path divides a closed
 * surface and computes a new base surface for each piece. The test st_IsFace4Recalc is asked again
 * after steps that may have cured the face, and each answer overwrites the mode and reason used
 * later. Optional steps that fail are cleared and passed over; the rest end the repair with a
 * numbered code.
 */
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_cleaner/face_surface_repair/ax_CheckSurfaceUvParallelAtCorner.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_SetSwitchByConfigFile.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/extension_pole/hl_ExtendSurfWithEdgesNearBnd.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak2.h"
#include "vuq_topology/face_division/ax_CutOffFaceSelfIntPortion.h"
#include "vuq_topology/face_division/ax_IsFaceWithG1Conntinuity.h"
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/uv/uvCpPass.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum : int32_t { AX_DST_CAD_VIDOR = 147 };
enum : int { AX_FACE_CREATED_BY_MERGE = 3 };

// An array from ax_calloc, freed on every way out.
template <class T>
struct CallocArray {
    // Library calls fill p through its address, and the destructor hands the same address to
    // ax_free. Only the array is owned; the elements its entries point to are left alone.
    T* p = nullptr;
    ~CallocArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// The library's point recalculation for self-intersecting surfaces,
// switched off again on every way out when this call switched it on.
class SelfIntRecalcGuard {
public:
    SelfIntRecalcGuard() = default;
    // A copy would carry m_bOn with it and switch the setting off while the first guard still
    // relies on it.
    SelfIntRecalcGuard(const SelfIntRecalcGuard&) = delete;
    SelfIntRecalcGuard& operator=(const SelfIntRecalcGuard&) = delete;
    ~SelfIntRecalcGuard()
    {
        if (m_bOn)
            uvSetSelfIntRecalc(0);
    }
    void SwitchOn()
    {
        // A setting found already on belongs to an outer user, so m_bOn stays false and the
        // destructor does not touch it.
        if (uvGetSelfIntRecalc() == 0) {
            uvSetSelfIntRecalc(1);
            m_bOn = true;
        }
    }

private:
    bool m_bOn = false;
};

// 5, replaced by model tolerance 3 when readable and by
// Tol4ExtendUvParallelSurf when that is positive.
double CornerTolerance()
{
    double dTol = 5.0, dValue = 0.0;
    if (ax_GetTolByIndex(3, &dValue) == 0)
        dTol = dValue;
    // The model value counts only when positive: with tolerance 3 read as 2 and a model value of
    // 0, the result is 2; with a model value of 0.5 it is 0.5.
    double dModel = -1.0;
    if (ax_GetTol4ExtendUvParallelSurf(ax_GetModel(), &dModel) == 0 && dModel > 0.0)
        dTol = dModel;
    return dTol;
}

// Parallel corners of a surface on both sides of 90 degrees; iSite and
// iSite + 1 the codes of the two counts.
int CountParallelCorners(const char* acName, double dTol, const NF_SURFACE* pzSurface, int iSite, int* pnCount)
{
    // An iSite of 5 reports failures as 5 and 6, an iSite of 13 as 13 and 14, so callers must keep
    // the following number free. The count is written only when both calls succeed.
    int nMinus = 0, nPlus = 0;
    if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(dTol, -1, pzSurface, &nMinus))
        return st_StepFail(acName, iSite, iRc, "ax_CheckSurfaceUvParallelAtCorner");
    if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(dTol, 1, pzSurface, &nPlus))
        return st_StepFail(acName, iSite + 1, iRc, "ax_CheckSurfaceUvParallelAtCorner");
    *pnCount = nMinus + nPlus;
    return 0;
}

}  // namespace

int ax_RecalcIllegalFace(AX_ELEMENT* pzFace)
{
    // The plain form: test the face first, with no healing, no cleaning of new faces and no
    // fallback when the division fails.
    return ax_RecalcIllegalFace2(pzFace, 1, 0, 0, 0);
}

int ax_RecalcIllegalFace2(AX_ELEMENT* pzFace, int bCheck, int bHeal, int bClean, int bDivideFallback)
{
    // Without a counter, the number of pieces that failed is lost to the caller, since the return
    // code does not show it.
    return st_RecalcIllegalFace3(pzFace, bCheck, bHeal, bClean, bDivideFallback, nullptr);
}

// A return of 0 does not mean that the surface was replaced: it also covers faces that need
// nothing and pieces whose fit failed. Those failed fits are told only through pnFailed. With
// bCheck 0 the first test is skipped and the face goes straight to trimming.
int st_RecalcIllegalFace3(AX_ELEMENT* pzFace, int bCheck, int bHeal, int bClean, int bDivideFallback, int* pnFailed)
{
    // Errors are reported under the name of the public entry point, not of this function.
    static const char* const acName = "ax_RecalcIllegalFace2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int nFailedLocal = 0;
        // Refers to the caller's counter when there is one and to a local otherwise, so the code
        // below counts without asking. It is zeroed before the null check, so an early exit never
        // leaves an old count behind.
        int& nFailed = pnFailed != nullptr ? *pnFailed : nFailedLocal;
        nFailed = 0;
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        int iStatus = 0;
        if (const int iRc = ax_GetFaceCreateStatus(pzFace, &iStatus))
            return st_StepFail(acName, 1, iRc, "ax_GetFaceCreateStatus");
        if (iStatus == AX_FACE_CREATED_BY_MERGE)
            return 0;
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(pzFace, &bForbid))
            return st_StepFail(acName, 2, iRc, "ax_FaceIsForbidChange");
        // A face that must not change gets its own code, so the caller can tell it from one that
        // needed no work.
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);

        // These values stand when bCheck is 0: no reason, so the self-intersection setting stays
        // off, and mode 0, which rules out the retry in mode 0 unless a later test raises the
        // mode.
        int iReason = AX_RECALC_REASON_NONE, iMode = 0, bSmall = 0;
        if (bCheck) {
            int bRecalc = 0;
            if (const int iRc = st_IsFace4Recalc(pzFace, &bRecalc, &iMode, &bSmall, &iReason))
                return st_StepFail(acName, 3, iRc, "st_IsFace4Recalc");
            if (!bRecalc)
                return 0;
        }
        // Kept apart because later tests overwrite iReason, while the log line at the end depends
        // on why the face was taken in the first place.
        const int iFirstReason = iReason;
        const int iBits = st_RepairSwitch(AX_SW_RECALC_ILLEGAL_SURFACE);
        const bool bBreak = (iBits & AX_RECALC_BREAK_AND_TRIM) != 0;
        const bool bGuardParallel = st_RepairSwitch(AX_SW_EXTEND_SURF_UV_PARALLEL) != 0;

        NfCachedDataGuard zUntrimmed;
        int nCornerBefore = 0;
        // The copy and its corner count must be taken before the trim changes the surface. They
        // allow the untrimmed geometry to be put back if trimming creates a parallel corner.
        if (bGuardParallel) {
            const double dCornerTol = CornerTolerance();
            if (const int iRc = ax_CopyFaceSurfGeometry(pzFace, zUntrimmed.Out()))
                return st_StepFail(acName, 4, iRc, "ax_CopyFaceSurfGeometry");
            if (const int iRc = CountParallelCorners(acName, dCornerTol, zUntrimmed.Get(), 5, &nCornerBefore))
                return iRc;
        }

        SelfIntRecalcGuard zSelfIntRecalc;
        // Switched on ahead of the trim and kept until the lambda returns, so it covers the trim,
        // the break and the fit.
        if (iReason == AX_RECALC_REASON_SELF_INTERSECTING)
            zSelfIntRecalc.SwitchOn();

        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 7, iRc, "ax_GetTol");

        bool bRecalculate = false;
        // A failed trim is not fatal. Without the break bit it sends the face straight to the fit,
        // past the extension and the second test; with the bit set, bRecalculate stays false and
        // the break is still tried.
        if (const int iRc = ax_trmsrf2(pzFace, AX_TRMSRF_MODE_FINISH)) {
            ax_ErrorClear(acName, iRc, "ax_trmsrf", __FILE__, __LINE__);
            bRecalculate = !bBreak;
        }

        if (!bRecalculate && bBreak) {
            int bRecalc = 0;
            // Trimming may have cut the self-intersecting part away, so the face is judged again.
            // Only the new reason matters here; bRecalc is not looked at.
            if (const int iRc = st_IsFace4Recalc(pzFace, &bRecalc, &iMode, &bSmall, &iReason))
                return st_StepFail(acName, 11, iRc, "st_IsFace4Recalc");
            if (iReason == AX_RECALC_REASON_SELF_INTERSECTING) {
                // The untrimmed surface is worth going back to only if it had no parallel corner
                // itself. A count of 0 before and 1 after brings it back; 1 before leaves the
                // trimmed one in place.
                if (bGuardParallel && zUntrimmed.Get() != nullptr && nCornerBefore == 0) {
                    const double dCornerTol = CornerTolerance();
                    NF_SURFACE* pzTrimmed = nullptr;
                    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzTrimmed))
                        return st_StepFail(acName, 12, iRc, "ax_GetFaceSurfGeometryPtr");
                    int nCornerAfter = 0;
                    if (const int iRc = CountParallelCorners(acName, dCornerTol, pzTrimmed, 13, &nCornerAfter))
                        return iRc;
                    if (nCornerAfter > 0) {
                        // Trimming made a parallel corner the break would keep.
                        AX_ELEMENT *pzTSur = nullptr, *pzSurface = nullptr;
                        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
                            return st_StepFail(acName, 15, iRc, "ax_GetFaceTSur");
                        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
                            return st_StepFail(acName, 16, iRc, "ax_GetTSurSurface");
                        if (const int iRc = ax_ReplaceSurfaceGeometry(pzSurface, zUntrimmed.Get()))
                            return st_StepFail(acName, 17, iRc, "ax_ReplaceSurfaceGeometry");
                    }
                }
                double dThreshold = 0.0;
                // Uses the threshold of the self-intersection check itself, so the break works to
                // the same limit as the check that reports it.
                if (const int iRc = ck_GetThresholdDouble(AX_CHECK_SURFACE_SELF_INTERSECT, &dThreshold))
                    return st_StepFail(acName, 21, iRc, "ck_GetThresholdDouble");
                double adParam[4] = {0, 0, 0, 0};
                // Needs a recorded self-intersection on the trimmed surface; without one it
                // answers -1, which ends the repair with code 22.
                if (const int iRc = st_GetSelfIntParameter(pzFace, adParam))
                    return st_StepFail(acName, 22, iRc, "st_GetSelfIntParameter");
                int bDone = 0;
                // Cutting the portion off comes first, and the break into several faces follows
                // only when this reports that it did nothing.
                if (const int iRc = ax_CutOffFaceSelfIntPortion(pzFace, &bDone, bHeal))
                    return st_StepFail(acName, 23, iRc, "ax_CutOffFaceSelfIntPortion");
                if (bDone)
                    return 0;
                // Only a switch value of 2 selects style 1; every other value, 0 included, gives
                // style 0.
                const int iStyle = st_RepairSwitch(AX_SW_BREAK_SELFINT_SURFACE) == 2 ? 1 : 0;
                int nNew = 0;
                CallocArray<AX_ELEMENT*> zNew;
                // The face is passed by address and may come back null, so pzFace must not be used
                // before the test further down.
                if (const int iRc = ax_AvoidSelfIntSurfaceByBreak2(adTol, dThreshold, &pzFace, adParam, iStyle, 1,
                                                                   &bDone, &nNew, &zNew.p))
                    return st_StepFail(acName, 24, iRc, "ax_AvoidSelfIntSurfaceByBreak2");
                if (bClean && nNew > 0 && zNew.p != nullptr) {
                    // Ids first: fitting and removal may free faces of the list.
                    CallocArray<int32_t> zIds;
                    void* pv = nullptr;
                    if (ax_calloc(nNew, sizeof(int32_t), &pv) != 0 || pv == nullptr)
                        return st_StepFail(acName, 25, 0, "ax_calloc");
                    zIds.p = static_cast<int32_t*>(pv);
                    // All ids are collected before the first face is touched, since handling one
                    // entry may invalidate the pointers of later ones.
                    for (int i = 0; i < nNew; ++i)
                        if (const int iRc = ax_getidx(zNew.p[i], &zIds.p[i]))
                            return st_StepFail(acName, 26, iRc, "ax_getidx");
                    for (int i = 0; i < nNew; ++i) {
                        AX_ELEMENT* pzNew = nullptr;
                        // An id that no longer leads to an element means the face went away while
                        // an earlier one was handled, so it is skipped and not treated as an
                        // error.
                        if (ax_cmoxid(zIds.p[i], &pzNew) != 0 || pzNew == nullptr)
                            continue;
                        if (const int iRc = hl_FitEdgeTermsInFace(pzNew))
                            return st_StepFail(acName, 27, iRc, "hl_FitEdgeTermsInFace");
                        int bRemoved = 0;
                        if (const int iRc = ax_RemoveDegeneratedFace(pzNew, &bRemoved))
                            return st_StepFail(acName, 28, iRc, "ax_RemoveDegeneratedFace");
                    }
                }
                // If the break did nothing and the face still exists, control goes on to the
                // extension below.
                if (bDone || pzFace == nullptr)
                    return 0;
            }
        }

        if (!bRecalculate) {
            if (st_RepairSwitch(AX_SW_EXTEND_SURF_NEAR_EDGE) != 0) {
                double dNear = 0.0;
                if (const int iRc = ax_GetTolByIndex(6, &dNear))
                    return st_StepFail(acName, 31, iRc, "ax_GetTolByIndex");
                // The extension is an extra: its failure is cleared, and the face goes on with the
                // surface it has.
                if (const int iRc = hl_ExtendSurfWithEdgesNearBnd(adTol, dNear, pzFace, nullptr))
                    ax_ErrorClear(acName, iRc, "hl_ExtendSurfWithEdgesNearBnd", __FILE__, __LINE__);
            }
            // The break path ends here, so a face handled with that bit is never given a newly
            // fitted surface.
            if (bBreak)
                return 0;
            int bRecalc = 0;
            // With this bit a face that is already G1 continuous keeps its surface, even if the
            // test would have asked for a new one.
            if (iBits & AX_RECALC_KEEP_G1) {
                int bG1 = 0;
                if (const int iRc = ax_IsFaceWithG1Conntinuity(pzFace, &bG1))
                    return st_StepFail(acName, 32, iRc, "ax_IsFaceWithG1Conntinuity");
                if (bG1)
                    return 0;
                if (const int iRc = st_IsFace4Recalc(pzFace, &bRecalc, &iMode, &bSmall, &iReason))
                    return st_StepFail(acName, 33, iRc, "st_IsFace4Recalc");
                if (!bRecalc)
                    return 0;
            } else {
                if (const int iRc = st_IsFace4Recalc(pzFace, &bRecalc, &iMode, &bSmall, &iReason))
                    return st_StepFail(acName, 34, iRc, "st_IsFace4Recalc");
                // A second chance to find fault with a face that passed the test: its surface is
                // measured against the model's own coincidence tolerance. A tolerance that is
                // unreadable, zero or negative skips this, and the face is left as it is.
                double dCoinc = -1.0;
                if (!bRecalc && (iBits & AX_RECALC_SELF_INTERSECTING) &&
                    ax_GetTolPointCoincOrg4RecalcIllegalSurface(ax_GetModel(), &dCoinc) == 0 && dCoinc > 0.0) {
                    NF_SURFACE* pzSurface = nullptr;
                    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
                        return st_StepFail(acName, 35, iRc, "ax_GetFaceSurfGeometryPtr");
                    int bGood = 1;
                    if (const int iRc = hl_IsGoodSurfaceForFace(adTol, dCoinc, pzFace, pzSurface, &bGood))
                        return st_StepFail(acName, 36, iRc, "hl_IsGoodSurfaceForFace");
                    bRecalc = !bGood;
                }
                if (!bRecalc)
                    return 0;
            }
        }

        int nPiece = 0;
        CallocArray<AX_ELEMENT*> zPieces;
        if (const int iRc = st_DivideClosedSurf(adTol, pzFace, &nPiece, &zPieces.p)) {
            // Falling back to the undivided face is possible only while nothing has been divided.
            // A positive nPiece means pieces exist, so the error is returned.
            if (!bDivideFallback || nPiece > 0)
                return st_StepFail(acName, 41, iRc, "st_DivideClosedSurf");
            ax_ErrorClear(acName, iRc, "st_DivideClosedSurf", __FILE__, __LINE__);
            // The holder keeps a single pointer, so whatever the failed division left there is
            // freed before the new array takes its place.
            ax_free(reinterpret_cast<void**>(&zPieces.p));
            void* pv = nullptr;
            if (ax_calloc(1, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return st_StepFail(acName, 42, 0, "ax_calloc");
            zPieces.p = static_cast<AX_ELEMENT**>(pv);
            zPieces.p[0] = pzFace;
            nPiece = 1;
        }
        for (int i = 0; i < nPiece; ++i) {
            AX_ELEMENT* pzPiece = zPieces.p[i];
            if (pzPiece == nullptr)
                continue;
            // A single piece is covered by the decision made above. Two or more are each judged
            // anew, which also sets iMode for that piece; a half that is now good is left alone.
            if (nPiece >= 2) {
                int bRecalc = 0;
                if (const int iRc = st_IsFace4Recalc(pzPiece, &bRecalc, &iMode, &bSmall, &iReason)) {
                    ax_ErrorClear(acName, iRc, "st_IsFace4Recalc", __FILE__, __LINE__);
                    continue;
                }
                if (!bRecalc)
                    continue;
            }
            int bDone = 0;
            int iRc = ax_RecalcBaseSurfaceOfFaceInBatchMode(adTol, pzPiece, iMode, 0, &bDone);
            // The retry also covers a call that returned 0 without doing anything. If mode 2 fails
            // and mode 0 succeeds, iRc ends at 0 and the piece is not counted as failed.
            if ((iRc != 0 || !bDone) && iMode > 0 && (iBits & AX_RECALC_RETRY_MODE_0)) {
                if (iRc != 0)
                    ax_ErrorClear(acName, iRc, "ax_RecalcBaseSurfaceOfFaceInBatchMode", __FILE__, __LINE__);
                bDone = 0;
                iRc = ax_RecalcBaseSurfaceOfFaceInBatchMode(adTol, pzPiece, 0, 0, &bDone);
            }
            // Logged after the retry, so the line tells the final outcome and not that of the
            // first attempt.
            if ((iBits & AX_RECALC_SMALL_PATCH_PARALLEL) && iFirstReason == AX_RECALC_REASON_UV_PARALLEL)
                st_WriteLogForBdfAboutFace(pzPiece, iRc == 0 && bDone);
            // One failed piece does not stop the others. A piece with code 0 but bDone 0 is not
            // counted.
            if (iRc != 0) {
                ++nFailed;
                ax_ErrorClear(acName, iRc, "ax_RecalcBaseSurfaceOfFaceInBatchMode", __FILE__, __LINE__);
            }
        }
        return 0;
    });
}

// On success the caller owns the array and frees it with ax_free. Both outputs are cleared right
// after the argument check, so a count of 0 after a later failure tells the caller that no pieces
// were handed over.
int st_DivideClosedSurf(const double adTol[3], AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "st_DivideClosedSurf";
    if (adTol == nullptr || pzFace == nullptr || pnFace == nullptr || papzFace == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pnFace = 0;
    *papzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV))
        return st_StepFail(acName, 12, iRc, "gm_CheckNbfOpnCls");
    // Codes 1 and 2 both mark a direction to be divided; any other code leaves that direction
    // whole.
    const bool bU = iU == 1 || iU == 2, bV = iV == 1 || iV == 2;
    if (bU || bV) {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
            return st_StepFail(acName, 21, iRc, "gm_GetSurfParamRange");
        // Breaks at the middle of the parameter range: with u from 0 to 4 and only bU set, the cut
        // is at u = 2. The middle of v is passed as well, but its flag is false.
        if (const int iRc = ax_BreakFace2(pzFace, bU, 0.5 * (u0 + u1), bV, 0.5 * (v0 + v1), pnFace, papzFace))
            return st_StepFail(acName, 22, iRc, "ax_BreakFace2");
        return 0;
    }
    void* pv = nullptr;
    // The undivided face also goes into an allocated array, so the caller loops over it and frees
    // it the same way in both cases.
    if (ax_calloc(1, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return st_StepFail(acName, 31, 0, "ax_calloc");
    *papzFace = static_cast<AX_ELEMENT**>(pv);
    (*papzFace)[0] = pzFace;
    *pnFace = 1;
    return 0;
}

int st_GetSelfIntParameter(AX_ELEMENT* pzFace, double adParam[4])
{
    static const char* const acName = "st_GetSelfIntParameter";
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
        return st_StepFail(acName, 1, iRc, "ax_GetFaceTSur");
    int bHas = 0, nRecord = 0;
    CallocArray<AX_ELEMENT*> zRecords;
    if (const int iRc = ck_GetElementError(pzTSur, AX_CHECK_SURFACE_SELF_INTERSECT, &bHas, &nRecord, &zRecords.p))
        return st_StepFail(acName, 11, iRc, "ck_GetElementError");
    // No record gives a bare -1 without a report of its own; the caller adds the code and the
    // message. adParam is left untouched on every failure.
    if (!bHas || nRecord <= 0 || zRecords.p == nullptr)
        return -1;
    // The places of the record's first self-intersection.
    AX_ELEMENT* pzRecordTSur = nullptr;
    int nPlace = 0;
    CallocArray<double> zValue;
    // Takes the last entry of the list when the surface has several records.
    if (const int iRc = ck_GetErrorInfoSurfaceSelfIntersect(zRecords.p[nRecord - 1], &pzRecordTSur, &nPlace, &zValue.p))
        return st_StepFail(acName, 12, iRc, "ck_GetErrorInfoSurfaceSelfIntersect");
    if (nPlace < 1 || zValue.p == nullptr)
        return st_StepFail(acName, 12, 0, "ck_GetErrorInfoSurfaceSelfIntersect");
    // Copies the first four values only, so any further places in the record are ignored.
    for (int k = 0; k < 4; ++k)
        adParam[k] = zValue.p[k];
    return 0;
}

// Logging must not disturb the repair: each failure is cleared, a substitute value is used where
// one is needed, and the result is 0 in every case.
int st_WriteLogForBdfAboutFace(AX_ELEMENT* pzFace, int bRecalculated)
{
    static const char* const acName = "st_WriteLogForBdfAboutFace";
    int32_t iCad = 0;
    if (const int iRc = ax_GetCurrentModelDstCadId(&iCad)) {
        ax_ErrorClear(acName, iRc, "ax_GetCurrentModelDstCadId", __FILE__, __LINE__);
        return 0;
    }
    if (iCad != AX_DST_CAD_VIDOR)
        return 0;
    char acTop[256] = "";
    if (const int iRc = ax_GetModelTopFuncName(ax_GetModel(), acTop)) {
        ax_ErrorClear(acName, iRc, "ax_GetModelTopFuncName", __FILE__, __LINE__);
        acTop[0] = '\0';
    }
    // Ends the name inside the buffer even if the call filled all 256 characters, since it is
    // printed with %s below.
    acTop[sizeof acTop - 1] = '\0';
    double adPoint[3] = {0, 0, 0}, adUv[2] = {0, 0};
    int nPoint = 0;
    if (const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, 1, adPoint, adUv, &nPoint)) {
        ax_ErrorClear(acName, iRc, "ax_GenerateSamplingPointsOnFace2", __FILE__, __LINE__);
        // Resets the point in case the failed call wrote part of it, so the line shows 0,0,0 and
        // not a mixture.
        adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
    }
    std::string strId;
    if (const int iRc = ax_GetPersistentIdForBDFLog(pzFace, &strId))
        ax_ErrorClear(acName, iRc, "ax_GetPersistentIdForBDFLog", __FILE__, __LINE__);
    char acLine[1024];
    // Both formats take the same arguments in the same order, so a field added to one must be
    // added to the other. snprintf cuts a line that is too long at 1023 characters and still
    // terminates it.
    std::snprintf(acLine, sizeof acLine,
                  bRecalculated ? "LogForBDF,RecalcFaceUvParallel,%s,%s,%lf,%lf,%lf"
                                : "LogForBDF,FailedToRecalcFaceUvParallel,%s,%s,%lf,%lf,%lf",
                  acTop, strId.c_str(), adPoint[0], adPoint[1], adPoint[2]);
    ax_ShowMessageString(1, 1, acLine);
    return 0;
}
