/*
 * Marks the small free-edge loops of the model's bodies as sheet holes. The entry point walks the
 * body list and hands the size limit to the callback as an address packed into an integer. For one
 * body the callback gathers the faces, then their free edges, sorts these into loops, measures
 * each loop and creates the attribute on those within the limit. Each stage needs the result of
 * the one before, and an empty stage leaves no loops to measure.
 */
#include "vuq_simplify/hole_recognition/sp_CheckAllSheetHole.h"

#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// The loops handed out by the classification, freed on every way out.
class st_EdgeLoops {
public:
    st_EdgeLoops() = default;
    // A copy would free the same arrays a second time.
    st_EdgeLoops(const st_EdgeLoops&) = delete;
    st_EdgeLoops& operator=(const st_EdgeLoops&) = delete;
    ~st_EdgeLoops()
    {
        // The inner arrays go first, because their addresses are held in the outer one.
        for (int i = 0; m_apzLoop != nullptr && i < m_nLoop; ++i) {
            void* pv = m_apzLoop[i];
            ax_free(&pv);
        }
        void* pv = m_apzLoop;
        ax_free(&pv);
        pv = m_anSize;
        ax_free(&pv);
    }
    int m_nLoop = 0;
    int* m_anSize = nullptr;
    AX_ELEMENT*** m_apzLoop = nullptr;
};

} // namespace

int st_CheckSheetHoleInOneBody(AX_ELEMENT* pzBody, int64_t lUserData)
{
    static const char* const acName = "st_CheckSheetHoleInOneBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const double* const pdMaxSize = reinterpret_cast<const double*>(lUserData);
        AX_CHECK(pdMaxSize);
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetAllFaceInBody(pzBody, &nFace, zFace.Out()) != 0)
            return ax_Fail(acName, 10, "ax_GetAllFaceInBody");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (nFace > 0 &&
            ax_CollectAllFreeEdgeInFaces2(nFace, zFace.Get(), 1, 0, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 20, "ax_CollectAllFreeEdgeInFaces2");
        // Declared ahead of the call that fills it, so that each later return, including the one
        // on a failed classification, releases the arrays.
        st_EdgeLoops zLoops;
        if (nEdge > 0 && ax_ClassifyEdgesIntoEdgeLoops(nEdge, zEdge.Get(), 1, &zLoops.m_nLoop, &zLoops.m_anSize,
                                                       &zLoops.m_apzLoop) != 0)
            return ax_Fail(acName, 30, "ax_ClassifyEdgesIntoEdgeLoops");
        // If either array is null the count is taken as 0, so the loop below never indexes a null
        // pointer.
        const int nLoop = zLoops.m_apzLoop != nullptr && zLoops.m_anSize != nullptr ? zLoops.m_nLoop : 0;
        if (ax_UpdateProgressOfList(0, nLoop, 0, 100) != 0)
            return 99;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 31, "ax_GetTolByIndex");
        for (int i = 0; i < nLoop; ++i) {
            double dLength = 0.0;
            // The 50 goes into the parameter that sp_CalcHoleLength does not read, so it has no
            // effect on the length.
            if (sp_CalcHoleLength(zLoops.m_anSize[i], zLoops.m_apzLoop[i], reinterpret_cast<void*>(50), &dLength) !=
                0)
                return ax_Fail(acName, 35, "sp_CalcHoleLength");
            // A nonzero result ends this body before loop i is marked; loops marked earlier keep
            // their attributes.
            if (ax_UpdateProgressOfList(i + 1, nLoop, 0, 100) != 0)
                return 99;
            // The limit is widened by the tolerance: with a limit of 5 and a tolerance of 0.01, a
            // length of 5.005 is marked and 5.02 is passed over without an error.
            if (dLength <= *pdMaxSize + dTol0 &&
                sp_CreateSheetHoleAttr(zLoops.m_anSize[i], zLoops.m_apzLoop[i], nullptr) != 0)
                return ax_Fail(acName, 40, "sp_CreateSheetHoleAttr");
        }
        return 0;
    });
}

int sp_CheckAllSheetHole(double dMaxSize)
{
    static const char* const acName = "sp_CheckAllSheetHole";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The address is that of this function's own parameter, so it must not be used after the
        // walk returns.
        return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                                   st_CheckSheetHoleInOneBody, 0, reinterpret_cast<int64_t>(&dMaxSize));
    });
}
