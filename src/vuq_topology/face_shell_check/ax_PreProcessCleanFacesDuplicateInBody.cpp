/*
 * Prepares a body for duplicate-face cleaning by running edge, face and surface repairs in a fixed
 * order under temporary tolerances. Each stage is a walk over one kind of element that carries on
 * past single failures; a walk that fails as a whole is raised and ends the call with 99. Shell
 * states are stored last, since the stages before may remove or divide faces.
 */
#include "vuq_topology/face_shell_check/ax_PreProcessCleanFacesDuplicateInBody.h"

#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int ERROR_MODE_GO_ON = 0;
enum : int { TOL_DISTANCE = 0, TOL_EDIT = 5, TOL_MERGE = 6 };
enum : int { SHELL_OPEN = 0, SHELL_CLOSED = 1 };

// Turns the return code of a walk into a raised error, so the stages can be listed without a check
// after each.
void st_ForAll(AX_ELEMENT* pzBody, int iListType, AX_LIST_VISITOR pfStep)
{
    if (ax_DoForAllByTableCheck(pzBody, iListType, pfStep, ERROR_MODE_GO_ON) != 0)
        AX_RAISE("ax_DoForAllByTableCheck");
}

} // namespace

int ax_PreProcessCleanFacesDuplicateInBody(AX_ELEMENT* pzBody, int bSetShellState, int* pnRemovedFace)
{
    return KXU_GUARD_RC("ax_PreProcessCleanFacesDuplicateInBody", 99, [&] {
        AX_CHECK(pzBody != 0);
        // Must be read before the tolerances are initialized below, which would replace the
        // caller's value.
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(TOL_DISTANCE, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Its destructor puts the tolerances back, also when a later stage raises.
        vuq::KevAutoRestoreTolerance zSaved(true);
        _AX_MODEL* pzModel = ax_GetModel();
        if (ax_InitializeModelTolerance(pzModel) != 0)
            AX_RAISE("ax_InitializeModelTolerance");
        // A tolerance 0 of 0.01 at the call, for instance, puts 0.01 into entries 0, 5 and 6; the
        // rest keep their initial values.
        for (int iIndex : {TOL_DISTANCE, TOL_EDIT, TOL_MERGE})
            if (ax_SetModelTolerance(pzModel, iIndex, dTol0) != 0)
                AX_RAISE("ax_SetModelTolerance");

        st_ForAll(pzBody, AX_LIST_BODY_EDGE, st_HealGapBetweenEdgeAndRemoveShortEdge);
        // The visitor's data word is an integer, so the counter travels as its address. The
        // caller's variable is written only once the walk has succeeded.
        int nRemoved = 0;
        if (ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_FACE, st_RemoveTempDegenEdgeAndSliverFaceWithCount,
                                            ERROR_MODE_GO_ON, reinterpret_cast<int64_t>(&nRemoved)) != 0)
            AX_RAISE("ax_DoForAllWithDataByTableCheck");
        if (pnRemovedFace != nullptr)
            *pnRemovedFace = nRemoved;
        st_ForAll(pzBody, AX_LIST_BODY_EDGE, st_RemoveIsolatedDegenEdge);
        st_ForAll(pzBody, AX_LIST_BODY_TSUR, st_AdjustSeamOfRevSrf);
        if (st_DivideClosedFaceInBody(pzBody) != 0)
            AX_RAISE("st_DivideClosedFaceInBody");

        if (bSetShellState != 0) {
            int nShell = 0;
            AX_ELEMENT** apzShell = nullptr;
            if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &nShell, &apzShell) != 0)
                AX_RAISE("ax_GetAllElement");
            // Copied so that the C array can be freed before the loop, whose raises would
            // otherwise leak it. A null array gives an empty vector.
            std::vector<AX_ELEMENT*> vShell(apzShell, apzShell + (apzShell != nullptr ? nShell : 0));
            void* pv = apzShell;
            ax_free(&pv);
            for (AX_ELEMENT* pzShell : vShell) {
                int bClosed = 0;
                if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0)
                    AX_RAISE("ax_IsClosedShellFromTopology");
                if (ax_SetShellOpenClose(pzShell, bClosed == 1 ? SHELL_CLOSED : SHELL_OPEN) != 0)
                    AX_RAISE("ax_SetShellOpenClose");
            }
        }
        return 0;
    });
}
