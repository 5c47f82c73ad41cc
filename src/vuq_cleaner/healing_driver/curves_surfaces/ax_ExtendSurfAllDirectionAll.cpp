/*
 * Extends surfaces by working on a copy of their geometry and putting the result back only if it
 * was made and accepted, so a refused extension leaves the model's surface as it was. Two
 * single-surface forms exist: one reports step codes and whether anything changed, the other uses
 * the retrying extension and returns callee codes unaltered. The body and model walks use the
 * retrying form, after a filter on the surface type. Type and distance reach the callbacks as the
 * address of a request on the caller's stack.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfAllDirectionAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <memory>

namespace {

// The free routine wants the address of a pointer, and here that is the deleter's own copy.
// unique_ptr does not call the deleter for a null pointer.
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// Extends *pzSurface in place through the extension routine; the caller
// keeps owning whatever surface it holds afterwards.
template <class Extend>
int st_ExtendInPlace(SurfacePtr* pzSurface, Extend fnExtend)
{
    // Ownership is given up before the call because the routine may replace the surface behind pz;
    // a pointer still held here could then be freed a second time. The reset takes back whatever
    // pz holds, also when the routine returns a failure code.
    NF_SURFACE* pz = pzSurface->release();
    const int iRc = fnExtend(&pz);
    pzSurface->reset(pz);
    return iRc;
}

// Passed through the walks as an address cast to an integer, so the object must live until the
// walk returns. Both entry points keep it as a local and return the walk's result directly.
struct StExtendRequest {
    int iType;
    double dDistance;
};

int st_ExtendOneTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_ExtendOneTSur";
    const StExtendRequest* pz = reinterpret_cast<const StExtendRequest*>(lData);
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetTSurGeometryPtr");
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, 12, iRc, "ac_GetNbfType");
    // A surface of another type counts as success, not failure. The pointer fetched above serves
    // only to read the type; the copy to be extended is made in the retrying form.
    if (iType != pz->iType)
        return 0;
    return st_ExtendSurfAllDirectionRetry(pzTSur, pz->dDistance);
}

int st_ExtendOfBody(AX_ELEMENT* pzBody, int64_t lData)
{
    const StExtendRequest* pz = reinterpret_cast<const StExtendRequest*>(lData);
    return ax_ExtendSurfAllDirectionInBody(pzBody, pz->iType, pz->dDistance);
}

} // namespace

int ax_ExtendSurfAllDirection2(AX_ELEMENT* pzTSur, double dDistance, int bCheckSelfInt, int* pbChanged)
{
    static const char* const acName = "ax_ExtendSurfAllDirection2";
    // Cleared before the null test, so the caller reads 0 on every path that does not replace the
    // surface, failures included.
    if (pbChanged != nullptr)
        *pbChanged = 0;
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 10, iRc, "ax_GetTol");
        NF_SURFACE* pzRaw = nullptr;
        const int iCopy = ax_CopyTSurGeometry(pzTSur, &pzRaw);
        // The raw pointer is wrapped before the return code is looked at, so a surface delivered
        // along with a failure code is still freed.
        SurfacePtr zCopy(pzRaw);
        if (iCopy != 0 || !zCopy)
            return st_StepFail(acName, 11, iCopy, "ax_CopyTSurGeometry");
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 12, iRc, "ax_GetTSurSurface");
        int bExtended = 0, bOk = 0;
        if (const int iRc = st_ExtendInPlace(&zCopy, [&](NF_SURFACE** pp) {
                return gm_ExtendNbfAllDirection2(pp, dDistance, bCheckSelfInt, &bExtended, &bOk);
            }))
            return st_StepFail(acName, 13, iRc, "gm_ExtendNbfAllDirection2");
        if (!bExtended || !bOk || !zCopy)
            return 0;
        // The copy stays owned by zCopy and is freed when the lambda ends, so the callee must not
        // hold on to this pointer. Only a positive code is a failure; a negative one returns 0 and
        // leaves *pbChanged at 0.
        const int iRc = ax_ReplaceSurfaceGeometry(pzSurface, zCopy.get());
        if (iRc > 0)
            return st_StepFail(acName, 32, iRc, "ax_ReplaceSurfaceGeometry");
        if (iRc == 0 && pbChanged != nullptr)
            *pbChanged = 1;
        return 0;
    });
}

int ax_ExtendSurfAllDirection(AX_ELEMENT* pzTSur, double dDistance, int* pbChanged)
{
    return ax_ExtendSurfAllDirection2(pzTSur, dDistance, 1, pbChanged);
}

int st_ExtendSurfAllDirectionRetry(AX_ELEMENT* pzTSur, double dDistance)
{
    return KXU_GUARD_RC("st_ExtendSurfAllDirectionRetry", static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return iRc;
        NF_SURFACE* pzRaw = nullptr;
        const int iCopy = ax_CopyTSurGeometry(pzTSur, &pzRaw);
        SurfacePtr zCopy(pzRaw);
        if (iCopy != 0)
            return iCopy;
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
            return iRc;
        // Unlike ax_ExtendSurfAllDirection2, a missing copy or surface element with return code 0
        // is treated as nothing to do, and 0 is returned.
        if (!zCopy || pzSurface == nullptr)
            return 0;
        int bExtended = 0, bOk = 0;
        if (const int iRc = st_ExtendInPlace(&zCopy, [&](NF_SURFACE** pp) {
                return gm_ExtendNbfAllDirectionWithRetly(pp, dDistance, &bExtended, &bOk, nullptr);
            }))
            return iRc;
        if (!bExtended || !bOk || !zCopy)
            return 0;
        const int iRc = ax_ReplaceSurfaceGeometry(pzSurface, zCopy.get());
        // Negative codes are folded into 0, so callers of this form cannot tell an unreplaced
        // surface from a replaced one.
        return iRc > 0 ? iRc : 0;
    });
}

int ax_ExtendSurfAllDirectionInBody(AX_ELEMENT* pzBody, int iType, double dDistance)
{
    static const char* const acName = "ax_ExtendSurfAllDirectionInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const StExtendRequest zRequest{iType, dDistance};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_ExtendOneTSur, AX_WALK_GO_ON,
                                 reinterpret_cast<int64_t>(&zRequest), 0, 100);
}

int ax_ExtendSurfAllDirectionAll(int iType, double dDistance)
{
    // This request serves the body callback, which unpacks it and calls the body entry point; that
    // one builds its own request for its walk over the trimmed surfaces.
    const StExtendRequest zRequest{iType, dDistance};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ExtendOfBody, AX_WALK_GO_ON,
                                                reinterpret_cast<int64_t>(&zRequest));
}
