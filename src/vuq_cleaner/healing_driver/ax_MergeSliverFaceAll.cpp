/*
 * Tests the faces of a body against one width limit and refuses at the first sliver; a body that
 * has none succeeds. The model-wide form hands the body form to the walk over loaded bodies as its
 * callback.
 */
#include "vuq_cleaner/healing_driver/ax_MergeSliverFaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_MergeSliverFaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MergeSliverFaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    const _AX_MODEL* pzModel = ax_GetModel();
    double dWidth = 0.0;
    if (ax_GetModelTolerance(pzModel, 6, &dWidth) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    // The larger of the two tolerances is the limit: 0.01 and 0.05 give 0.05, while 0.05 and 0.01
    // stay at 0.05.
    const double dMerging = ax_GetTol4MergingSmallFace(pzModel);
    if (dMerging > dWidth)
        dWidth = dMerging;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    // Faces after the first sliver are not tested, so a test failure among them goes unreported.
    for (int i = 0; i < nFace; ++i) {
        int bSliver = 0;
        if (ax_IsSliverFace(dWidth, zFace[static_cast<size_t>(i)], &bSliver) != 0)
            return ax_Fail(acName, 13, "ax_IsSliverFace");
        if (bSliver != 0)
            return AX_NOT_AVAILABLE(acName);
    }
    // A body with an empty face list also ends here as done.
    return 0;
}

int ax_MergeSliverFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MergeSliverFaceInBody, 0);
}
