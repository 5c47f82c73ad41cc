/*
 * Groups the faces of a volume's shell by connection and records the shell when two or more groups
 * result. The body entry runs this for each shell through a callback that drops the found flag and
 * turns a failure into 1.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckShellDisconnected(AX_ELEMENT* pzShell)
{
    int bFound = 0;
    if (const int iRc = ck_CheckShellDisconnected(pzShell, &bFound)) {
        ax_ErrorPush("st_CheckShellDisconnected", iRc, "ck_CheckShellDisconnected", __FILE__, __LINE__);
        return 1;
    }
    return 0;
}

} // namespace

int ck_CheckShellDisconnected(AX_ELEMENT* pzShell, int* pbFound)
{
    static const char* const NAME = "ck_CheckShellDisconnected";
    if (pbFound != nullptr)
        *pbFound = 0;
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
        return ax_Fail(NAME, 1, "ax_GetShellVolume");
    // A shell without a volume passes unrecorded.
    if (pzVolume == nullptr)
        return 0;
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetShellAllFace(pzShell, &zFace.n, &zFace.p) != 0)
        return ax_Fail(NAME, 2, "ax_GetShellAllFace");
    // Two groups need at least two faces, so the grouping is skipped here.
    if (zFace.n < 2)
        return 0;
    int nGroup = 0;
    // Just the number of groups matters, so both other outputs are declined with null.
    if (ax_ClassifyFacesIntoConnectedFaces2(1, zFace.n, zFace.p, &nGroup, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 3, "ax_ClassifyFacesIntoConnectedFaces2");
    if (nGroup < 2)
        return 0;
    if (ck_SetErrorShellDisconnected(pzShell, nullptr) != 0)
        return ax_Fail(NAME, 4, "ck_SetErrorShellDisconnected");
    // Set after the record is stored, so a failure there returns 4 with the flag still 0.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckShellDisconnectedInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_SHELL, st_CheckShellDisconnected, 0, 0, 100);
}
