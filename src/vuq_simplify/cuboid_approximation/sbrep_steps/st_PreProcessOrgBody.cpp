/*
 * Runs five healing steps on one body in a fixed order, each on what the step before it left, and
 * reports success even when steps fail.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_PreProcessOrgBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_TrimBaseSrfAll2.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_DivideClosedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_PreProcessOrgBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_PreProcessOrgBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody);
        AX_ELEMENT* const pzElem = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // The line comes in as an argument because __LINE__ inside the lambda would give the same
        // number for all five steps. A step's code ends here in the log, so the return value does
        // not tell the caller that a step failed.
        const auto Logged = [&](int iRc, const char* acCallee, int iLine) {
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, acCallee, __FILE__, iLine);
        };
        Logged(ax_ChecknutPreProcessInBody(pzElem), "ax_ChecknutPreProcessInBody", __LINE__);
        Logged(st_TrimBaseSrfInBody(pzElem, 2, 0), "st_TrimBaseSrfInBody", __LINE__);
        Logged(ax_DivideClosedFaceInBody(pzElem, 1, 1), "ax_DivideClosedFaceInBody", __LINE__);
        Logged(ax_DeleteShortCurveInBody(pzElem, 1, 1, 0, 0), "ax_DeleteShortCurveInBody", __LINE__);
        Logged(ax_RemoveSliverFaceInBody(pzElem), "ax_RemoveSliverFaceInBody", __LINE__);
        return 0;
    });
}
