/*
 * Finds the parameter lines at which a trimmed surface has to be split for G2 gaps, and runs the
 * splitting rounds over a body. The parameter search clears old records, runs the patch check, and
 * sorts the lines of the single record it left into u and v arrays. The body entry makes the body
 * current, removes its old records and then starts the rounds. Failures inside travel as
 * exceptions and become a return code at the guard of each public function, so the records on the
 * surface are the state that both parts share.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousSurfaceAll.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCreaseSrfAll.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The largest G2 gap the healing breaks at.
constexpr double ST_G2_GAP_UPPER_BOUND = 2.1;

// Call this only inside a KXU_GUARD_RC lambda, which turns the exception into the return code; the
// local blocks are unwound on the way out.
[[noreturn]] void st_Raise(const char* acWhat)
{
    throw KxuRuntimeError(acWhat, __FILE__, __LINE__);
}

// The trimmed surface's check-138 records as a list of attributes.
void st_G2Records(AX_ELEMENT* pzTSur, int* pn, KutAxBlock<AX_ELEMENT*>* pzRecords)
{
    // The count is forced to 0 when the surface has no such record, so callers can loop over *pn
    // without testing the block itself.
    int bHas = 0;
    if (ck_GetElementError(pzTSur, AX_CHECK_SURFACE_PATCH_G2, &bHas, pn, pzRecords->Out()) != 0)
        st_Raise("ck_GetElementError");
    if (!bHas)
        *pn = 0;
}

int st_BreakG2OfBody(AX_ELEMENT* pzBody) { return ax_BreakG2DiscontinuousSurfaceInBody(pzBody); }

} // namespace

int st_CalcG2DiscontinuousParameters(AX_ELEMENT* pzTSur, int* pnU, double** ppdU, int* pnV, double** ppdV)
{
    static const char* const acName = "st_CalcG2DiscontinuousParameters";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzTSur == nullptr || pnU == nullptr || ppdU == nullptr || pnV == nullptr || ppdV == nullptr)
            st_Raise("NULL pointer");
        *pnU = *pnV = 0;
        *ppdU = *ppdV = nullptr;
        // A record of an earlier computation on this trimmed surface (it was
        // not broken, or trimming kept it) would make the patch check's new
        // record the second one, and a second record gives no lines.
        int nOld = 0;
        KutAxBlock<AX_ELEMENT*> zOld;
        st_G2Records(pzTSur, &nOld, &zOld);
        for (int i = 0; i < nOld; ++i) {
            // ax_delatr takes the address of a pointer, so it gets a local copy. The entry in zOld
            // keeps the old address and must not be used after this.
            AX_ELEMENT* pzAttr = zOld[static_cast<size_t>(i)];
            if (ax_delatr(&pzAttr) != 0)
                st_Raise("ax_delatr");
        }
        // Slots 0 and 1 are placeholders until tolerances 0 and 3 are read into them below; slots
        // 2 and 3 hold the lower and upper limit of the gap.
        double adThreshold[4] = {0.0, 0.0, ax_GetMinG2GapSrfPatch(ax_GetModel()), ST_G2_GAP_UPPER_BOUND};
        if (ax_GetTolByIndex(0, &adThreshold[0]) != 0 || ax_GetTolByIndex(3, &adThreshold[1]) != 0)
            st_Raise("ax_GetTolByIndex");
        int bFound = 0;
        if (ck_CheckSurfacePatchG2(pzTSur, adThreshold, &bFound) != 0)
            st_Raise("ck_CheckSurfacePatchG2");
        if (!bFound)
            return 0;
        int nRecord = 0;
        KutAxBlock<AX_ELEMENT*> zRecord;
        st_G2Records(pzTSur, &nRecord, &zRecord);
        // With no record or several, the call still succeeds: the counts stay 0 and the arrays
        // null, as set at the start.
        if (nRecord != 1)
            return 0;
        AX_ELEMENT* pzTSurError = nullptr;
        int n = 0;
        KutAxBlock<int> zDirection;
        KutAxBlock<double> zParam;
        if (ck_GetErrorInfoSurfacePatchG2(zRecord[0], &pzTSurError, &n, zDirection.Out(), zParam.Out(), nullptr) !=
            0)
            st_Raise("ck_GetErrorInfoSurfacePatchG2");
        if (n <= 0)
            return 0;
        // The parameters mean something only on the surface they were computed for, so a record
        // that names another one is a failure.
        if (pzTSurError != pzTSur)
            st_Raise("pzTSurError == pzTSur");
        // Each array gets room for all n lines, since they may all run in one direction. The
        // blocks own the memory until Detach, after the last step that can raise. If all lines are
        // in u, nV is 0 but the v array is still handed out and has to be freed.
        KutAxBlock<double> zU, zV;
        for (KutAxBlock<double>* pz : {&zU, &zV}) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(n), sizeof(double), &pv) != 0 || pv == nullptr)
                st_Raise("ax_calloc");
            *pz->Out() = static_cast<double*>(pv);
        }
        // Direction 0 goes to u, anything else to v, and the order within each is kept. Directions
        // 0, 1, 0 with parameters 0.25, 0.5, 0.75 give u = {0.25, 0.75} and v = {0.5}.
        int nU = 0, nV = 0;
        for (int i = 0; i < n; ++i) {
            if (zDirection[static_cast<size_t>(i)] == 0)
                zU[static_cast<size_t>(nU++)] = zParam[static_cast<size_t>(i)];
            else
                zV[static_cast<size_t>(nV++)] = zParam[static_cast<size_t>(i)];
        }
        *pnU = nU;
        *pnV = nV;
        *ppdU = zU.Detach();
        *ppdV = zV.Detach();
        return 0;
    });
}

int ax_BreakG2DiscontinuousSurfaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_BreakG2DiscontinuousSurfaceInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzBody == nullptr)
            st_Raise("NULL pointer");
        // Comes before the cleaning and the rounds, so a body that cannot be made current is left
        // before any of its records are removed.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            st_Raise("ax_SetCurrentBody");
        if (ax_CleanErrorInBody(pzBody, AX_CHECK_SURFACE_PATCH_G2) != 0)
            st_Raise("ax_CleanErrorInBody");
        // The rounds name the callee that failed through this pointer, and that name becomes the
        // text of the exception.
        const char* acCallee = nullptr;
        if (st_BreakTSurInRounds(pzBody, AX_BREAK_AT_G2_DISCONTINUITY, &acCallee) != 0)
            st_Raise(acCallee);
        return 0;
    });
}

int ax_BreakG2DiscontinuousSurfaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_BreakG2OfBody, AX_WALK_GO_ON);
}
