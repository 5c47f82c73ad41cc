/*
 * Records trimmed surfaces that are shared by more than one face. The model walk calls the body
 * walk for each body, which calls a small adapter for each trimmed surface, and the adapter calls
 * the test itself. The test only counts the faces linked to the surface; their geometry plays no
 * part.
 */
#include "vuq_check/items/ck_CheckSurfaceManyFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Drops the found flag, which the walk cannot take, and turns any failure into 1 after logging the
// real code.
int st_CheckSurfaceManyFaces(AX_ELEMENT* pzTSur)
{
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceManyFaces(pzTSur, &bFound)) {
        ax_ErrorPush("st_CheckSurfaceManyFaces", iRc, "ck_CheckSurfaceManyFaces", __FILE__, __LINE__);
        return 1;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceManyFaces(AX_ELEMENT* pzTSur, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceManyFaces";
    if (pbFound != nullptr)
        *pbFound = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked(pzTSur, &bMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked");
    if (bMust == 0)
        return 0;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetTSurAllFace");
    // A surface with no face at all passes as well; two faces are the least that make a record.
    if (nFace <= 1)
        return 0;
    if (ck_SetErrorSurfaceManyFaces(pzTSur, nullptr) != 0)
        return ax_Fail(acName, 21, "ck_SetErrorSurfaceManyFaces");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceManyFacesInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceManyFaces, 0, 0, 100);
}

int ck_CheckSurfaceManyFacesInModel()
{
    return ax_DoForAll(ax_GetModel(), AX_LIST_MODEL_BODY, ck_CheckSurfaceManyFacesInBody, 0);
}
