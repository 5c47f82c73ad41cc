/*
 * Converts the surface behind each trimmed surface of a body, or of the loaded bodies, with
 * ax_ConvertSurfIntoBezier. The reset flag goes down by address: each level copies it into a local
 * int and passes that address in the data word, and st_Modify1TSur reads it at the end. Each copy
 * must live until its walk has returned.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_isktsf.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/bezier/ax_ConvertSurfIntoBezier.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_Modify1TSur(AX_ELEMENT* pzTSur, int64_t lMode)
{
    static const char* const acName = "st_Modify1TSur";
    const int* piMode = reinterpret_cast<const int*>(lMode);
    if (piMode == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    AX_ELEMENT* pzSurface = nullptr;
    // The conversion works on the surface element, so it is fetched from the trimmed surface
    // first.
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
        return ax_Fail(acName, iRc, "ax_GetTSurSurface");
    if (const int iRc = ax_ConvertSurfIntoBezier(adTol, *piMode, pzSurface))
        return ax_Fail(acName, iRc, "ax_ConvertSurfIntoBezier");
    return 0;
}

int ax_ConvertSurfIntoBezierInBody(AX_ELEMENT* pzBody, int bResetKnot)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_ConvertSurfIntoBezierInBody", 1, "NULL input");
    int iMode = bResetKnot;
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_Modify1TSur, AX_WALK_GO_ON,
                                 reinterpret_cast<int64_t>(&iMode), 0, 100);
}

int ax_isktsf(int bResetKnot)
{
    int iMode = bResetKnot;
    // The lambda captures nothing and gets the flag through lMode. The body function it calls
    // makes its own copy, so the two walks do not share an address.
    return ax_DoForAllLoadedBodyInModelWithData(
        ax_GetModel(),
        [](AX_ELEMENT* pzBody, int64_t lMode) {
            return ax_ConvertSurfIntoBezierInBody(pzBody, *reinterpret_cast<const int*>(lMode));
        },
        AX_WALK_GO_ON, reinterpret_cast<int64_t>(&iMode));
}
