// Test support of face merging: the checks of geometry and topology that a
// merged or simplified body must pass.
//
//   CheckFindings(body)  the ids of the checks (free edges, gaps between
//                        edges, uv-curves, vertices and surfaces, loop
//                        gaps, crossings and directions, edges without
//                        uv-curves) that record something on the body, each
//                        run on its own through the body check; a check
//                        whose item is not built counts as finding nothing.
#ifndef FACE_MERGE_TEST_SUPPORT_H
#define FACE_MERGE_TEST_SUPPORT_H

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_CheckBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace fmtest {

// The ids of the geometry and topology checks that find something in
// the body; a check whose item is not built counts as finding nothing.
inline std::vector<int32_t> CheckFindings(AX_ELEMENT* pzBody)
{
    static const int32_t aiCheck[] = {AX_CHECK_EDGE_FREE,          AX_CHECK_EDGE_SURFACE_GAP,
                                      AX_CHECK_UV_CURVE_GAP,       AX_CHECK_EDGE_VERTEX_GAP,
                                      AX_CHECK_LOOP_GAP,           AX_CHECK_VERTEX_SURFACE_GAP,
                                      AX_CHECK_LOOP_SELF_INTERSECT, AX_CHECK_LOOPS_INTERSECT,
                                      AX_CHECK_LOOP_DIRECTION,     AX_CHECK_EDGE_WITHOUT_UV};
    vuq::KevAutoRestoreSpecialToleranceAndFlag zRestore(true);
    zRestore.Store();
    const int iSavedLevel = ax_GetCheckedModifyNum();
    ax_SetCheckedModifyNum(-1);
    std::vector<int32_t> vFound;
    for (int32_t iCheck : aiCheck) {
        EXPECT_EQ(0, ck_InitControlData2(1));
        EXPECT_EQ(0, ck_SetCheckSwitch(iCheck, 1));
        const int iRc = ck_CheckBody(pzBody);
        erClear();
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iCheck, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        if ((iRc != 0 && iRc != 90) || n > 0)
            vFound.push_back(iCheck);
    }
    ck_InitControlData2(1);
    ax_SetCheckedModifyNum(iSavedLevel);
    return vFound;
}

}  // namespace fmtest

#endif
