/*
 * Records edges that carry three or more UV curves, walking the body's edges through an adapter
 * into the element test. The check's switch is read first and, at 2, adds a second condition after
 * the count: at least one of the using faces must lie in no shell or in a shell not flagged
 * closed. The UV curves fetched for the count are passed on to that face search.
 */
#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgeManyFaces(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeManyFaces(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckEdgeManyFaces", iRc, "ck_CheckEdgeManyFaces", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// Under the milder rule an over-used edge stands only where one of its
// faces is outside a closed shell. *pbOpen 1 then.
int FaceOutsideClosedShell(const char* acName, const CkArray<AX_ELEMENT*>& zUvc, int* pbOpen)
{
    *pbOpen = 0;
    // The search stops at the first face that settles it. With three faces in shells flagged 1, 1
    // and 0, the third sets *pbOpen; with 1, 1 and 1 the loop runs out and it stays 0.
    for (int i = 0; i < zUvc.n; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc.p[i], &pzFace) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcFace");
        CkArray<AX_ELEMENT*> zShell;
        if (ax_GetFaceRelatedShell(pzFace, &zShell.n, &zShell.p) != 0)
            return ax_Fail(acName, 22, "ax_GetFaceRelatedShell");
        if (zShell.n == 0) {
            *pbOpen = 1;
            return 0;
        }
        // A face may belong to several shells; one that is not closed is enough, even when the
        // others are.
        for (int k = 0; k < zShell.n; ++k) {
            int iClosed = 0;
            if (ax_GetShellOpenClose(zShell.p[k], &iClosed) != 0)
                return ax_Fail(acName, 23, "ax_GetShellOpenClose");
            if (iClosed != 1) {
                *pbOpen = 1;
                return 0;
            }
        }
    }
    return 0;
}

} // namespace

// The caller must set *pbFound beforehand: it keeps its old value when the edge need not be
// checked, when the curve or its flag cannot be read, and when the switch at 2 finds no open face.
int ck_CheckEdgeManyFaces(AX_ELEMENT* pzEdge, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeManyFaces";
    int iSwitch = 0;
    // An unreadable switch falls back to 0, which leaves the plain rule: the edge is recorded on
    // its count alone.
    if (ck_GetCheckSwitch(AX_CHECK_EDGE_MANY_FACES, &iSwitch) != 0)
        iSwitch = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    // The order of the operands matters: || stops at the first true one, so a null curve does not
    // reach ax_GetCurveDegenFlag.
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0) {
        ax_ErrorClear(NAME, 0, "ax_GetCurveDegenFlag", __FILE__, __LINE__);
        return 0;
    }
    if (iDegen == 1) {
        if (pbFound != nullptr)
            *pbFound = 0;
        return 0;
    }
    CkArray<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    if (zUvc.n < 3) {
        if (pbFound != nullptr)
            *pbFound = 0;
        return 0;
    }
    if (iSwitch == 2) {
        int bOpen = 0;
        if (const int iRc = FaceOutsideClosedShell(NAME, zUvc, &bOpen))
            return iRc;
        // Every face inside closed shells: no verdict.
        if (bOpen == 0)
            return 0;
    }
    if (ck_SetErrorEdgeManyFaces(pzEdge, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorEdgeManyFaces");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckEdgeManyFacesInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeManyFaces, 0, 0, 100);
}
