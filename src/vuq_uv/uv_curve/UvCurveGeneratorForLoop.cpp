#include "vuq_uv/uv_curve/UvCurveGeneratorForLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_CalculateUVOfDegEdge.h"
#include "vuq_uv/ax_MaintainUVOfSeam.h"
#include "vuq_uv/ax_SaveVtxSrfGapByUv.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_uv/uv_repair/st_RecalcUvcToFillGap.h"
#include "vuq_uv/uv_repair/st_RecoverFailure.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

const char* const NAME_CTOR = "UvCurveGeneratorForLoop::UvCurveGeneratorForLoop";
const char* const NAME_PREPARE = "UvCurveGeneratorForLoop::Prepare";
const char* const NAME_UPDATE = "UvCurveGeneratorForLoop::UpdateResult";
const int RC_EXCEPTION = 99;

enum { FLAG_UNDECIDED = -1, FLAG_V_SEAM = 5, FLAG_U_SEAM = 6 };

[[noreturn]] void st_Throw(const char* acCall)
{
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
        if (ax_GetUvcBndFlag(pUvc, &iFlag) != 0 || (iFlag != FLAG_V_SEAM && iFlag != FLAG_U_SEAM))
            continue;
        if (ax_SetUvcBndFlag(pUvc, FLAG_UNDECIDED) != 0 || ax_RemoveUvc2DGeometry(pUvc) != 0)
            ax_Warn("st_ResetSeamUvcInLoop", 1, "ax_RemoveUvc2DGeometry");
    }
}

// Whether some UV curve of the loop lies on a seam whose side is open.
bool st_HasSeamFlag(AX_ELEMENT* pLoop)
{
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        st_Throw("ax_GetAllUvcInLoop");
    for (AX_ELEMENT* pUvc : v) {
        int iFlag = FLAG_UNDECIDED;
        if (ax_GetUvcBndFlag(pUvc, &iFlag) == 0 && (iFlag == FLAG_V_SEAM || iFlag == FLAG_U_SEAM))
            return true;
    }
    return false;
}

// The loop's seam index table, freed on every exit; empty when it cannot be
// built (no error: the gap filling then treats every edge as off seams).
struct st_SeamTable {
    int n = 0;
    int32_t* pi = nullptr;
    st_SeamTable(AX_ELEMENT* pLoop, int iPoleMode)
    {
        if (const int iRc = ax_CreateSeamIndexTable2(pLoop, 0, iPoleMode, &n, &pi)) {
            ax_Warn("st_SeamTable", iRc, "ax_CreateSeamIndexTable2");
            n = 0;
            ax_free(reinterpret_cast<void**>(&pi));
        }
    }
    ~st_SeamTable() { ax_free(reinterpret_cast<void**>(&pi)); }
    st_SeamTable(const st_SeamTable&) = delete;
    st_SeamTable& operator=(const st_SeamTable&) = delete;
};

} // namespace

UvCurveGeneratorForLoop::UvCurveGeneratorForLoop(const double adTol[3], int bContinue, int iKeepMode, size_t nItem)
    : m_adTol{adTol[0], adTol[1], adTol[2]}, m_bContinue(bContinue != 0), m_iKeepMode(iKeepMode), m_dUvFactor(-1.0)
{
    try {
        const double dFactor = ax_GetTolFactor4CalculatingUvGeometry(ax_GetModel());
        m_dUvFactor = dFactor > 0.0 ? dFactor : -1.0;
        m_vChanged.assign(nItem, 0);
        m_vDone.assign(nItem, 0);
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(NAME_CTOR, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        throw;
    } catch (std::exception& e) {
        throw KxuRuntimeError(e.what(), __FILE__, __LINE__);
    } catch (...) {
        throw KxuRuntimeError("Unknown exception", __FILE__, __LINE__);
    }
}

bool UvCurveGeneratorForLoop::Done(size_t i) const
{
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

int UvCurveGeneratorForLoop::Prepare(uvc::UvcLoopItem& zItem, UvcLoopCommand& zCommand)
{
    return KXU_GUARD_RC(NAME_PREPARE, RC_EXCEPTION, [&] {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_uv::ListOf(zItem.pLoop, AX_LIST_LOOP_UVC, &vUvc))
            st_Throw("ax_GetLoopAllUVc");
        if (ax_GetDebugLevel() > 5) {
            const auto pzLoop = st_uv::ObjectOf<mox::KxmBrepLoop>(zItem.pLoop);
            const auto pzFace = pzLoop.IsNull() ? nullptr : pzLoop->GetFace();
            int32_t iFaceId = -1;
            if (!pzFace.IsNull())
                ax_getidx(st_uv::HandleOf(pzFace), &iFaceId);
            char ac[96];
            std::snprintf(ac, sizeof ac, "     Calc UV for an Loop In Face(%" PRId32 ")", iFaceId);
            ax_ShowMessageString(0, 6, ac);
        }
        // A factor widens only the tolerances of the boundary-flag decision.
        double adLocal[3] = {m_adTol[0], m_adTol[1], m_adTol[2]};
        if (m_dUvFactor > 0.0) {
            adLocal[0] *= m_dUvFactor;
            adLocal[2] *= m_dUvFactor;
        }
        for (AX_ELEMENT* pUvc : vUvc) {
            int iStatus = 0, iFlag = FLAG_UNDECIDED, bDegen = 0;
            if (ax_GetUvcGeomStatus(pUvc, &iStatus) != 0 || ax_GetUvcBndFlag(pUvc, &iFlag) != 0)
                st_Throw("ax_GetUvcBndFlag");
            if (ax_CheckUvcDegen(pUvc, &bDegen) != 0)
                st_Throw("ax_CheckUvcDegen");
            if (bDegen != 0 || iStatus == st_uv::UVC_GEOMETRY_NURBS || iFlag != FLAG_UNDECIDED)
                continue;
            if (const int iRc = ax_SetBoundaryFlagToUVCrv2(adLocal, -1.0, m_iKeepMode, pUvc))
                ax_Warn(NAME_PREPARE, iRc, "ax_SetBoundaryFlagToUVCrv2");
        }
        if (const int iRc = zCommand.Collect(zItem.pLoop, m_adTol, zItem.dLoopTol, m_bContinue))
            st_Throw(iRc == 2 ? "UvcLoopCommand::Collect" : "ax_GetLoopAllUVc");
        return 0;
    });
}

int UvCurveGeneratorForLoop::UpdateResult(uvc::UvcLoopItem& zItem, UvcLoopCommand& zCommand)
{
    return KXU_GUARD_RC(NAME_UPDATE, RC_EXCEPTION, [&] {
        const size_t i = static_cast<size_t>(zItem.uIndex);
        if (i >= m_vDone.size())
            throw KxuRuntimeError("i < m_nLoop", __FILE__, __LINE__);
        AX_ELEMENT* pLoop = zItem.pLoop;
        bool bStored = false;
        if (const int iRc = zCommand.Store(&bStored))
            return ax_Fail(NAME_UPDATE, iRc, "UvcLoopCommand::Store");
        int bChanged = bStored ? 1 : 0;
        if (const int nFailed = zCommand.FailureCount()) {
            m_vChanged[i] = static_cast<uint8_t>(bChanged);
            st_ResetSeamUvcInLoop(pLoop);
            return ax_Fail(NAME_UPDATE, nFailed, "failed to create uv for some uv curves");
        }
        if (zCommand.NothingToMake()) {
            m_vDone[i] = 1;
            return 0;
        }
        // The repairs, each on what the one before left: missing curves
        // between their neighbours, degenerate edges, seam sides, gaps
        // between consecutive curves, vertex-surface gaps.
        const auto Recover = [&] {
            int b = 0;
            if (const int iRc = st_RecoverFailure(m_adTol, pLoop, &b))
                ax_Warn(NAME_UPDATE, iRc, "st_RecoverFailure");
            bChanged |= b;
        };
        const auto Degenerate = [&](int bCheckStatus) {
            int b = 0;
            const int iRc = ax_CalculateUVOfDegEdge2(pLoop, bCheckStatus, &b);
            bChanged |= b;
            return iRc;
        };
        Recover();
        const bool bDegenerate = zCommand.DegenerateCount() > 0;
        if (bDegenerate) {
            if (const int iRc = Degenerate(1)) {
                st_ResetSeamUvcInLoop(pLoop);
                m_vChanged[i] = static_cast<uint8_t>(bChanged);
                return ax_Fail(NAME_UPDATE, iRc, "ax_CalculateUVOfDegEdge2");
            }
        }
        if (st_HasSeamFlag(pLoop)) {
            if (const int iRc = ax_MaintainUVOfSeam(pLoop, 1)) {
                st_ResetSeamUvcInLoop(pLoop);
                m_vChanged[i] = static_cast<uint8_t>(bChanged);
                return ax_Fail(NAME_UPDATE, iRc, "ax_MaintainUVOfSeam");
            }
            Recover();
        }
        if (bDegenerate) {
            if (const int iRc = Degenerate(0)) {
                m_vChanged[i] = static_cast<uint8_t>(bChanged);
                return ax_Fail(NAME_UPDATE, iRc, "ax_CalculateUVOfDegEdge2");
            }
        }
        {
            st_SeamTable zSeam(pLoop, m_iKeepMode);
            int b = 0;
            if (const int iRc = st_RecalcUvcToFillGap(m_adTol, zItem.dLoopTol, pLoop, zSeam.n, zSeam.pi, &b))
                ax_Warn(NAME_UPDATE, iRc, "st_RecalcUvcToFillGap");
            bChanged |= b;
        }
        m_vChanged[i] = static_cast<uint8_t>(bChanged);
        if (ax_GetModelFlagToSkipSavingVSGap(ax_GetModel()) == 0) {
            if (const int iRc = ax_SaveVtxSrfGapByUv(pLoop))
                return ax_Fail(NAME_UPDATE, iRc, "ax_SaveVtxSrfGapByUv");
        }
        m_vDone[i] = 1;
        return 0;
    });
}
