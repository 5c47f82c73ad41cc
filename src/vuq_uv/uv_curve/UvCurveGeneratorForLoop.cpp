/*
 * Carries the UV curves of a loop from the model into a job and brings the job's 2D curves and
 * boundary flags back. A job goes through Prepare, Execute and UpdateResult in that order, and the
 * loop's UV curve list must stay the same meanwhile, because results are matched to UV curves by
 * position. Execute leaves in bFallback which of its two commands holds the results, and
 * UpdateResult reads them from there. The commands point to the generator's one settings object,
 * so the generator must outlive its jobs. Two arrays sized at construction and indexed by uIndex
 * record which loops are done and which were changed.
 */
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_CalculateUVOfDegEdge.h"
#include "vuq_uv/ax_MaintainUVOfSeam.h"
#include "vuq_uv/ax_SaveVtxSrfGapByUv.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_curve/UvCurveGeneratorForLoop.h"
#include "vuq_uv/uv_repair/st_RecalcUvcToFillGap.h"
#include "vuq_uv/uv_repair/st_RecoverFailure.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

const char* const NAME_CTOR = "UvCurveGeneratorForLoop::UvCurveGeneratorForLoop";
const char* const NAME_PREPARE = "UvCurveGeneratorForLoop::Prepare";
const char* const NAME_UPDATE = "UvCurveGeneratorForLoop::UpdateResult";
const char* const NAME_JOB = "UvcLoopJob::Execute";
// What the guards around Prepare and UpdateResult return when an exception ends the step.
const int RC_EXCEPTION = 99;

// Prepare has a flag decided when it finds -1. The values 5 and 6 both mean a seam and are handled
// alike here.
enum { FLAG_UNDECIDED = -1, FLAG_V_SEAM = 5, FLAG_U_SEAM = 6 };

[[noreturn]] void st_Throw(const char* acCall)
{
    // File and line are those of this helper, so the call name is what tells one failed step from
    // another.
    throw KxuRuntimeErrorWithMsg(acCall, __FILE__, __LINE__);
}

// Seam curves lose their flags and 2D geometry after a failed loop, so
// that they are decided again with the loop.
void st_ResetSeamUvcInLoop(AX_ELEMENT* pLoop)
{
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        st_Throw("ax_GetAllUvcInLoop");
    for (AX_ELEMENT* pUvc : v) {
        int iFlag = FLAG_UNDECIDED;
        // A UV curve whose flag cannot be read is passed over like one that is not on a seam.
        if (ax_GetUvcBndFlag(pUvc, &iFlag) != 0 || (iFlag != FLAG_V_SEAM && iFlag != FLAG_U_SEAM))
            continue;
        // The flag goes first: if it cannot be reset, the geometry stays too. A failure is just a
        // warning, since the callers are already returning an error for the loop.
        if (ax_SetUvcBndFlag(pUvc, FLAG_UNDECIDED) != 0 || ax_RemoveUvc2DGeometry(pUvc) != 0)
            ax_Warn("st_ResetSeamUvcInLoop", 1, "ax_RemoveUvc2DGeometry");
    }
}

// The length of the UV curve's edge curve. 0; 1 edge, 2 curve, 3 length.
int st_GetUvcLength(AX_ELEMENT* pUvc, double* pdLength)
{
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* pCurve = nullptr;
    // A missing edge or curve counts as a failure even when the call itself reports success, so
    // the length is set only on return 0.
    if (ax_GetUvcEdge(pUvc, &pEdge) != 0 || pEdge == nullptr)
        return ax_Fail("st_GetUvcLength", 1, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pEdge, &pCurve) != 0 || pCurve == nullptr)
        return ax_Fail("st_GetUvcLength", 2, "ax_GetEdgeCurve");
    if (const int iRc = ax_clcvln(pCurve, pdLength))
        return ax_Fail("st_GetUvcLength", 3, "ax_clcvln");
    return 0;
}

// A UV curve is computed unless its edge is shorter than the fine
// tolerance or it already holds precise geometry.
int st_UvcMustBeCalculated(const double adTol[3], AX_ELEMENT* pUvc, int* pbMust)
{
    *pbMust = 0;
    double dLength = 0.0;
    if (const int iRc = st_GetUvcLength(pUvc, &dLength))
        return iRc;
    // A short edge is a success with *pbMust left at 0. With adTol[0] = 0.01, an edge of length
    // 0.004 is not computed, while one of exactly 0.01 goes on to the geometry test.
    if (dLength < adTol[0])
        return 0;
    int iStatus = 0;
    AX_ELEMENT* pGeom = nullptr;
    // Status and curve must agree: a NURBS status without a curve still means the UV curve has to
    // be computed.
    if (ax_GetUvcGeomStatus(pUvc, &iStatus) != 0 || ax_GetUvcGeom(pUvc, &pGeom) != 0)
        return ax_Fail("st_UvcMustBeCalculated", 4, "ax_GetUvcGeom");
    *pbMust = iStatus == st_uv::UVC_GEOMETRY_NURBS && pGeom != nullptr ? 0 : 1;
    return 0;
}

// Whether some UV curve lies on a seam whose side is still open.
bool st_HasSeamFlag(const std::vector<AX_ELEMENT*>& vUvc)
{
    for (AX_ELEMENT* pUvc : vUvc) {
        int iFlag = FLAG_UNDECIDED;
        // An unreadable flag counts as no seam here, not as an error.
        if (ax_GetUvcBndFlag(pUvc, &iFlag) == 0 && (iFlag == FLAG_V_SEAM || iFlag == FLAG_U_SEAM))
            return true;
    }
    return false;
}

} // namespace

UvCurveGeneratorForLoop::UvCurveGeneratorForLoop(const double adTol[3], int bContinue, int iKeepMode, size_t nItem)
    : m_adTol{adTol[0], adTol[1], adTol[2]}, m_iKeepMode(iKeepMode), m_bContinue(bContinue != 0),
      m_zRoutines(ax_GetModel())
{
    try {
        _AX_MODEL* pzModel = ax_GetModel();
        UvcGeneratorSettings& z = m_zSettings;
        // The settings point into this object, which is one reason why the class cannot be copied:
        // a copy's settings would still refer to the routines of the first generator.
        z.pzContext = &m_zRoutines;
        for (int k = 0; k < 3; ++k)
            z.adTol[k] = adTol[k];
        if (ax_GetTolByIndex(0, &z.dModelTol0) != 0 || ax_GetTolByIndex(3, &z.dModelTol3) != 0 ||
            ax_GetTolByIndex(11, &z.dModelTol11) != 0)
            st_Throw("ax_GetTolByIndex");
        // The coincidence tolerance serves only while it can be read and is not below adTol[1].
        // With adTol[1] = 0.02, a coincidence tolerance of 0.05 is kept, but 0.01 is replaced by
        // model tolerance 0.
        if (ax_GetModelTolCoincOrg(pzModel, &z.dCoincTol) != 0 || adTol[1] > z.dCoincTol)
            z.dCoincTol = z.dModelTol0;
        if (ax_GetModelUVTolerance(pzModel, 0, &z.dUvTol) != 0)
            st_Throw("ax_GetModelUVTolerance");
        const double dFactor = ax_GetTolFactor4CalculatingUvGeometry(pzModel);
        // A factor of zero or less becomes -1, which Prepare takes as "do not scale".
        z.dUvFactor = dFactor > 0.0 ? dFactor : -1.0;
        z.bSeamFlag = iKeepMode != 0 ? 1 : 0;
        z.bRetry = bContinue != 0 ? 1 : 0;
        // The length of these arrays is the number of loops in the run, and the index checks below
        // rely on it. Both start at 0, so a loop that never reaches UpdateResult reads as neither
        // done nor changed.
        m_vChanged.assign(nItem, 0);
        m_vDone.assign(nItem, 0);
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(NAME_CTOR, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        throw;
    } catch (std::exception& e) {
        // Exceptions of other kinds leave as KxuRuntimeError and are not pushed on the error log
        // here.
        throw KxuRuntimeError(e.what(), __FILE__, __LINE__);
    } catch (...) {
        throw KxuRuntimeError("Unknown exception", __FILE__, __LINE__);
    }
}

bool UvCurveGeneratorForLoop::Done(size_t i) const
{
    // Valid indices end at size - 1: in a run of 3 loops, index 3 throws.
    if (i >= m_vDone.size())
        throw KxuRuntimeError("i < m_nLoop", __FILE__, __LINE__);
    return m_vDone[i] != 0;
}

bool UvCurveGeneratorForLoop::Changed(size_t i) const
{
    if (i >= m_vChanged.size())
        throw KxuRuntimeError("i < m_nLoop", __FILE__, __LINE__);
    return m_vChanged[i] != 0;
}

int UvcLoopJob::Execute()
{
    // OnPlane is known only after Prepare, whose Collect call reads the surface.
    if (!zFallback.OnPlane()) {
        const int iRc = zGeometry.Execute();
        // A nonzero code ends the job without the fallback. The fallback is for a command that ran
        // through but left some UV curves without a result.
        if (iRc != 0 || zGeometry.m_nFailed == 0)
            return iRc;
        // The geometry layer's failures stay on this thread's stack only.
        ax_ErrorClear(NAME_JOB, zGeometry.m_nFailed, "geometry command left UV curves; the loop is mapped again",
                      __FILE__, __LINE__);
    }
    // Set before the fallback runs, so that UpdateResult stores its curves. What the geometry
    // command made for this loop is then not stored, as the whole loop is mapped again.
    bFallback = true;
    // Returns 0 even when curves fail. Their number is read later through FailureCount.
    return zFallback.Execute();
}

int UvCurveGeneratorForLoop::Prepare(uvc::UvcLoopItem& zItem, UvcLoopJob& zJob)
{
    return KXU_GUARD_RC(NAME_PREPARE, RC_EXCEPTION, [&] {
        GrgCalcUvcInLoopCommand& zCommand = zJob.zGeometry;
        zCommand.m_pzConfig = &m_zSettings;
        // UpdateResult uses this same tolerance again when it fills the gaps between curves.
        zCommand.m_dTolerance = zItem.dLoopTol;
        std::vector<AX_ELEMENT*> vUvc;
        // The order of this list is the order of the command's items: item i belongs to UV curve
        // i.
        if (!st_uv::ListOf(zItem.pLoop, AX_LIST_LOOP_UVC, &vUvc))
            st_Throw("ax_GetLoopAllUVc");
        AX_ELEMENT* pFace = nullptr;
        if (ax_GetLoopFace(zItem.pLoop, &pFace) != 0 || pFace == nullptr)
            st_Throw("ax_GetLoopFace");
        int32_t iFaceId = -1;
        if (ax_getidx(pFace, &iFaceId) != 0)
            st_Throw("ax_getidx");
        zCommand.m_uFaceId = static_cast<uint32_t>(iFaceId);
        // This pointer is also the key by which UvcGroupBySurface groups the jobs.
        if (ax_GetFaceSurfGeometryPtr(pFace, &zCommand.m_pzSurface) != 0 || zCommand.m_pzSurface == nullptr)
            st_Throw("ax_GetFaceSurfGeometryPtr");
        if (ax_GetDebugLevel() > 5) {
            char ac[96];
            std::snprintf(ac, sizeof ac, "     Calc UV for an Loop In Face(%" PRId32 ")", iFaceId);
            ax_ShowMessageString(0, 6, ac);
        }
        {
            // Without a table no edge counts as a seam; no error.
            int n = 0;
            int32_t* pi = nullptr;
            const int iRc = ax_CreateSeamIndexTable2(zItem.pLoop, 0, m_iKeepMode, &n, &pi);
            if (iRc != 0)
                ax_Warn(NAME_PREPARE, iRc, "ax_CreateSeamIndexTable2");
            else if (n > 0 && pi != nullptr) {
                // The job gets its own array because the table is freed below, and UpdateResult
                // still needs the ids for the gap repair.
                zCommand.m_piSeamIds = new int32_t[static_cast<size_t>(n)];
                std::copy(pi, pi + n, zCommand.m_piSeamIds);
                zCommand.m_nSeam = n;
            }
            ax_free(reinterpret_cast<void**>(&pi));
        }
        // Must come before the loop below, which fills m_pzItems in place.
        if (zCommand.AllocateItems(static_cast<int32_t>(vUvc.size())) != 0)
            st_Throw("GrgCalcUvcInLoopCommand::AllocateItems");
        // A factor widens only the tolerances of the boundary-flag decision.
        double adLocal[3] = {m_adTol[0], m_adTol[1], m_adTol[2]};
        // The middle tolerance is not scaled. With a factor of 2, {0.01, 0.02, 0.03} becomes
        // {0.02, 0.02, 0.06}. The test for whether a curve must be computed keeps using m_adTol.
        if (m_zSettings.dUvFactor > 0.0) {
            adLocal[0] *= m_zSettings.dUvFactor;
            adLocal[2] *= m_zSettings.dUvFactor;
        }
        for (size_t i = 0; i < vUvc.size(); ++i) {
            AX_ELEMENT* pUvc = vUvc[i];
            UvcLoopItem& it = zCommand.m_pzItems[i];
            if (ax_GetUvc3DCurveGeometry(pUvc, &it.pz3DCurve) != 0)
                st_Throw("ax_GetUvc3DCurveGeometry");
            int iDir = 0, iFlag = FLAG_UNDECIDED, iStatus = 0, bDegen = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_getdir(pUvc, &iDir) != 0)
                st_Throw("ax_getdir");
            if (ax_GetUvcBndFlag(pUvc, &iFlag) != 0)
                st_Throw("ax_GetUvcBndFlag");
            if (ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D) != 0)
                st_Throw("ax_GetUvc2DCurveGeometryPtr");
            double dLength = -1.0;
            if (st_GetUvcLength(pUvc, &dLength) != 0)
                st_Throw("st_GetUvcLength");
            AX_ELEMENT* pEdge = nullptr;
            int32_t iEdgeId = -1;
            if (ax_GetUvcEdge(pUvc, &pEdge) != 0 || ax_getidx(pEdge, &iEdgeId) != 0)
                st_Throw("ax_getidx");
            if (ax_CheckUvcDegen(pUvc, &bDegen) != 0)
                st_Throw("ax_CheckUvcDegen");
            // These values are filled in before any of the skips below, because UpdateResult
            // writes the boundary flag of every item back and reads the geometry status of items
            // without a new curve.
            it.iDirection = iDir;
            it.iBoundaryFlag = iFlag;
            it.iGeomStatus = iStatus;
            it.pzUvCurve = pz2D;
            it.dLength = dLength;
            it.uEdgeId = static_cast<uint32_t>(iEdgeId);
            it.bDegenerate = bDegen != 0 ? 1 : 0;
            // A degenerate edge has no curve to compute from. Its 2D curve is made from the loop
            // later, in UpdateResult or by the fallback.
            if (bDegen != 0)
                continue;
            int bMust = 0;
            if (st_UvcMustBeCalculated(m_adTol, pUvc, &bMust) != 0)
                st_Throw("st_UvcMustBeCalculated");
            it.bMustCalculate = bMust != 0 ? 1 : 0;
            if (bMust == 0)
                continue;
            int bOnSeam = 0;
            ax_CheckSeamID(iEdgeId, zCommand.m_nSeam, zCommand.m_piSeamIds, &bOnSeam);
            it.bOnSeam = bOnSeam != 0 ? 1 : 0;
            if (iFlag == FLAG_UNDECIDED) {
                // This writes the flag into the model, so it belongs on the calling thread and not
                // in the job. If it fails, the flag is read back all the same and may still be
                // undecided.
                if (const int iRc = ax_SetBoundaryFlagToUVCrv2(adLocal, -1.0, m_iKeepMode, pUvc))
                    ax_Warn(NAME_PREPARE, iRc, "ax_SetBoundaryFlagToUVCrv2");
                if (ax_GetUvcBndFlag(pUvc, &iFlag) != 0)
                    st_Throw("ax_GetUvcBndFlag");
                it.iBoundaryFlag = iFlag;
            }
        }
        // Done for every loop, even if the fallback is never used, because the worker cannot go
        // back to the model once the geometry command has failed. The tolerances passed are the
        // unscaled ones.
        if (const int iRc = zJob.zFallback.Collect(zItem.pLoop, m_adTol, zItem.dLoopTol, m_bContinue))
            st_Throw(iRc == 2 ? "UvcLoopCommand::Collect" : "ax_GetLoopAllUVc");
        return 0;
    });
}

int UvCurveGeneratorForLoop::UpdateResult(uvc::UvcLoopItem& zItem, UvcLoopJob& zJob)
{
    return KXU_GUARD_RC(NAME_UPDATE, RC_EXCEPTION, [&] {
        GrgCalcUvcInLoopCommand& zCommand = zJob.zGeometry;
        // The item's own index picks the result slot, so loops may be finished in any order.
        const size_t i = static_cast<size_t>(zItem.uIndex);
        if (i >= m_vDone.size())
            throw KxuRuntimeError("i < m_nLoop", __FILE__, __LINE__);
        AX_ELEMENT* pLoop = zItem.pLoop;
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            st_Throw("ax_GetLoopAllUVc");
        // Results are paired with UV curves by position, so a list of another length cannot be
        // matched and the loop is given up with code 99.
        if (static_cast<int32_t>(vUvc.size()) != zCommand.m_nItems)
            st_Throw("ax_GetLoopAllUVc");
        int bChanged = 0;
        int nFailed = 0;
        bool bSeam = false;
        if (zJob.bFallback) {
            bool bStored = false;
            // Store attaches the curves that were made even if others failed, so a loop can be
            // changed and still end as a failure.
            if (const int iRc = zJob.zFallback.Store(&bStored))
                return ax_Fail(NAME_UPDATE, iRc, "UvcLoopCommand::Store");
            bChanged = bStored ? 1 : 0;
            nFailed = zJob.zFallback.FailureCount();
            // The fallback does not touch the flags. They stand in the model as Prepare left them,
            // and are read from there.
            bSeam = st_HasSeamFlag(vUvc);
        } else {
            for (int32_t k = 0; k < zCommand.m_nItems; ++k) {
                AX_ELEMENT* pUvc = vUvc[static_cast<size_t>(k)];
                const UvcLoopItem& it = zCommand.m_pzItems[k];
                // A null result means that the command has no new curve for this item, for
                // instance because its precise curve was kept.
                if (const st_uv::CurvePtr pzNew{zCommand.TakeResult(k)}) {
                    if (ax_AttachUvcGeometry(pUvc, pzNew.get(), st_uv::UVC_GEOMETRY_NURBS) != 0)
                        st_Throw("ax_AttachUvcGeometry");
                    bChanged = 1;
                } else if (it.iGeomStatus == st_uv::UVC_GEOMETRY_NURBS) {
                    if (ax_SetUvcGeomStatus(pUvc, st_uv::UVC_GEOMETRY_NURBS) != 0)
                        st_Throw("ax_SetUvcGeomStatus");
                }
                // Written for every item, with or without a new curve, since the command may have
                // reclassified the flag. The seam repair below depends on these values.
                if (ax_SetUvcBndFlag(pUvc, it.iBoundaryFlag) != 0)
                    st_Throw("ax_SetUvcBndFlag");
            }
            nFailed = zCommand.m_nFailed;
            bSeam = zCommand.m_nReclassified > 0;
        }
        // The returns from here on go through Finish, so Changed is recorded for a failed loop
        // too. Done is set separately, at the very end.
        const auto Finish = [&](int iRc) {
            m_vChanged[i] = static_cast<uint8_t>(bChanged);
            return iRc;
        };
        // One failed UV curve is enough to skip all repairs, and the failure count becomes the
        // return code.
        if (nFailed > 0) {
            st_ResetSeamUvcInLoop(pLoop);
            return Finish(ax_Fail(NAME_UPDATE, nFailed, "failed to create uv for some uv curves"));
        }
        // The repairs, each on what the one before left: missing curves
        // between their neighbours, degenerate edges, seam sides, gaps
        // between consecutive curves, vertex-surface gaps.
        const auto Recover = [&] {
            int b = 0;
            // A failure here is just a warning, and the later steps still run on the loop as it
            // is.
            if (const int iRc = st_RecoverFailure(m_adTol, pLoop, &b))
                ax_Warn(NAME_UPDATE, iRc, "st_RecoverFailure");
            bChanged |= b;
        };
        const auto Degenerate = [&](int bCheckStatus) {
            int b = 0;
            const int iRc = ax_CalculateUVOfDegEdge2(pLoop, bCheckStatus, &b);
            // The change is noted before the code is looked at, so a step that failed halfway
            // still marks the loop as changed.
            bChanged |= b;
            return iRc;
        };
        // Runs ahead of the degenerate edges because their curves depend on the neighbours being
        // there.
        Recover();
        if (zCommand.m_nDegenerate > 0) {
            if (const int iRc = Degenerate(1)) {
                st_ResetSeamUvcInLoop(pLoop);
                return Finish(ax_Fail(NAME_UPDATE, iRc, "ax_CalculateUVOfDegEdge2"));
            }
        }
        // Loops without a seam curve skip this and the second recovery. With one, curves may have
        // been moved to the other side, so missing ones are looked for again.
        if (bSeam) {
            if (const int iRc = ax_MaintainUVOfSeam(pLoop, 1)) {
                st_ResetSeamUvcInLoop(pLoop);
                return Finish(ax_Fail(NAME_UPDATE, iRc, "ax_MaintainUVOfSeam"));
            }
            Recover();
        }
        // The second pass, now with the status check off, because the seam and recovery steps may
        // have changed the neighbours since the first. A failure from here on leaves the seam
        // curves as they are.
        if (zCommand.m_nDegenerate > 0) {
            if (const int iRc = Degenerate(0))
                return Finish(ax_Fail(NAME_UPDATE, iRc, "ax_CalculateUVOfDegEdge2"));
        }
        {
            int b = 0;
            // Failing to close a gap does not fail the loop: it is a warning, and the loop can
            // still be marked done.
            if (const int iRc = st_RecalcUvcToFillGap(m_adTol, zCommand.m_dTolerance, pLoop, zCommand.m_nSeam,
                                                      zCommand.m_piSeamIds, &b))
                ax_Warn(NAME_UPDATE, iRc, "st_RecalcUvcToFillGap");
            bChanged |= b;
        }
        // A nonzero model flag leaves out the vertex-surface gaps, and the loop still counts as
        // done.
        if (ax_GetModelFlagToSkipSavingVSGap(ax_GetModel()) == 0) {
            if (const int iRc = ax_SaveVtxSrfGapByUv(pLoop))
                return Finish(ax_Fail(NAME_UPDATE, iRc, "ax_SaveVtxSrfGapByUv"));
        }
        // Reached only when no step returned early, so a done loop has all its UV curves computed
        // and its repairs run.
        m_vDone[i] = 1;
        return Finish(0);
    });
}
