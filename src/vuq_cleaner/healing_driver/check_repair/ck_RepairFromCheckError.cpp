/*
 * Repairs an edge curve with short segments and the faces on a self-intersecting surface, each
 * from one check record. Both functions run a lambda in the plain repair frame, which turns away
 * records of another check, and read the record and threshold before changing the model. The curve
 * repair has a fallback when its first method fails; the surface repair walks the faces of the
 * surface and recalculates them one at a time.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFromCheckError.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/approximation/ax_ApproximateCurve.h"
#include "vuq_apx/ax_RemoveSmallSegment.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/ck_RepairErrorRecords.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckRepairFrame.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalFace.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

// Gives the recalculation the one-argument form that the list walk calls. The four zeros switch
// off selection, healing, cleaning and the division fallback.
int st_RecalcFaceOfSelfIntersectingSurface(AX_ELEMENT* pzFace)
{
    return ax_RecalcIllegalFace2(pzFace, 0, 0, 0, 0);
}

}  // namespace

int ck_RepairCurveShortSeg(AX_ELEMENT* pzError)
{
    static const char* const acName = "ck_RepairCurveShortSeg";
    return st_RepairRecord(acName, pzError, AX_CHECK_CURVE_SHORT_SEG, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ck_GetErrorInfoCurveShortSeg(pzError, &pzEdge, nullptr, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoCurveShortSeg");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_CURVE_SHORT_SEG, &dThreshold))
            return iRc;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 23, iRc, "ax_GetTol");
        // Segments shorter than the check's threshold are what the check found.
        adTol[2] = std::max(adTol[2], dThreshold);
        // adTol is a local copy, so raising its last entry leaves the model's tolerance alone. A
        // tolerance of 0.001 with a threshold of 0.01 removes at 0.01; a tolerance of 0.02 stays
        // 0.02.
        const int iRemove = ax_RemoveSmallSegment(adTol, pzEdge);
        if (iRemove == 0)
            return 0;
        // The failed removal is logged and cleared before the fallback, so that a successful
        // approximation returns 0 without leaving an error behind. The approximation works with
        // the same raised tolerance.
        ax_ErrorClear(acName, iRemove, "ax_RemoveSmallSegment", __FILE__, __LINE__);
        if (const int iRc = ax_ApproximateCurve(adTol, 0, pzEdge))
            return st_StepFail(acName, 31, iRc, "ax_ApproximateCurve");
        return 0;
    });
}

int ck_RepairSurfaceSelfIntersect(AX_ELEMENT* pzError)
{
    static const char* const acName = "ck_RepairSurfaceSelfIntersect";
    return st_RepairRecord(acName, pzError, AX_CHECK_SURFACE_SELF_INTERSECT, [&]() -> int {
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ck_GetErrorInfoSurfaceSelfIntersect(pzError, &pzTSur, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoSurfaceSelfIntersect");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_SURFACE_SELF_INTERSECT, &dThreshold))
            return iRc;
        // Each face is looked up again before its turn, because recalculating one face may change
        // the list being walked. A face that fails is logged and the walk goes on to the next, so
        // 0 does not mean that every face was recalculated.
        if (const int iRc = ax_DoForAllByTableCheck(pzTSur, AX_LIST_TSUR_FACE, st_RecalcFaceOfSelfIntersectingSurface,
                                                    AX_WALK_GO_ON))
            return st_StepFail(acName, 31, iRc, "ax_DoForAllByTableCheck");
        return 0;
    });
}
