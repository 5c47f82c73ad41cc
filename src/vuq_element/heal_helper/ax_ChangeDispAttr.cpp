/*
 * Sets one display attribute, given by index and value, on single elements or on all of a kind
 * below a parent. Faces carry the attribute themselves; for edges, vertices and tsurs it goes to
 * the curve, point or surface behind them, which st_ChangeGeometry looks up. The walks pass a
 * visitor to ax_DoForAllWithData together with index and value packed into one integer, and each
 * visitor unpacks them or hands them on. The body-wide functions for curves, points and surfaces
 * can also select elements by whether their child list is empty.
 */
#include "vuq_element/heal_helper/ax_ChangeDispAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// Index and value travel through the walk's one integer of user data.
int64_t st_Pack(int iIndex, int iValue)
{
    // Value in the upper 32 bits, index in the lower: index 2 and value 5 give 5 * 2^32 + 2 =
    // 21474836482. The index goes through uint32_t first, as the sign bits of a negative one would
    // otherwise overwrite the value.
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(iValue)) << 32 |
                                static_cast<uint32_t>(iIndex));
}
int st_Index(int64_t l)
{
    // Keeps the lower half and turns it back into a signed number, so an index of -1 survives the
    // trip.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(l) & 0xffffffffu));
}
int st_Value(int64_t l)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(l) >> 32));
}

typedef int (*st_Getter)(AX_ELEMENT*, AX_ELEMENT**);
typedef int (*st_Setter)(AX_ELEMENT*, int, int);

// Common body of the edge, tsur and vertex functions. The code tells how far it got: 1 no element,
// 2 the lookup failed, 3 the lookup worked but there is no geometry, 4 the setter refused index or
// value. Codes 2 and 3 share one message, so only the number tells them apart.
int st_ChangeGeometry(const char* acName, const char* acMissing, AX_ELEMENT* pzElement, st_Getter pfGet,
                      st_Setter pfSet, int iIndex, int iValue)
{
    if (pzElement == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    AX_ELEMENT* pzGeometry = nullptr;
    if (pfGet(pzElement, &pzGeometry) != 0)
        return ax_Fail(acName, 2, acMissing);
    if (pzGeometry == nullptr)
        return ax_Fail(acName, 3, acMissing);
    if (pfSet(pzGeometry, iIndex, iValue) != 0)
        return ax_Fail(acName, 4, "display attribute not accepted");
    return 0;
}

// Last step of the walk from a face over its loops. An edge that a face uses through two uvcs is
// visited twice and simply gets the same setting again.
int st_ChangeUvcEdgeAttr(AX_ELEMENT* pzUvc, int64_t lData)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail("ax_ChangeCurveAttrInFace", 2, "Fail to Get Edge");
    return ax_ChangeCurveAttrInEdge(pzEdge, st_Index(lData), st_Value(lData));
}

int st_ChangeCurveAttrInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    if (pzLoop == nullptr)
        return ax_Fail("ax_ChangeCurveAttrInFace", 1, "NULL Input");
    // The packed integer goes on to the inner walk as it is, since both visitors read the same
    // layout.
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ChangeUvcEdgeAttr, 0, lData) != 0)
        return ax_Fail("ax_ChangeCurveAttrInFace", 2, "ax_DoForAllWithData");
    return 0;
}

int st_ChangeFaceAttr(AX_ELEMENT* pzFace, int64_t lData)
{
    return ax_SetFaceDispAttr(pzFace, st_Index(lData), st_Value(lData));
}

// A shell lists tfaces, not faces, so the face has to be fetched first; a tface without one ends
// the walk with an error.
int st_ChangeFaceAttrInTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail("ax_ChangeFaceDispAttrInShell", 2, "ax_GetTFaceFace");
    return st_ChangeFaceAttr(pzFace, lData);
}

int st_ChangeShellFaceAttr(AX_ELEMENT* pzShell, int64_t lData)
{
    // Unpacked here because the public function takes plain numbers; it packs them again for its
    // own walk over the shell.
    return ax_ChangeFaceDispAttrInShell(pzShell, st_Index(lData), st_Value(lData));
}

// The element is changed when its child list's emptiness fits the
// selection (1: in topology, 2: not).
template <int (*pfChange)(AX_ELEMENT*, int, int), int iChildList, int iSelection>
int st_ChangeSelected(AX_ELEMENT* pzElement, int64_t lData)
{
    if (iSelection != 0) {
        // Only the number of children matters, so no list is asked for.
        int nChild = 0;
        int rc = ax_GetAllElement(pzElement, iChildList, &nChild, nullptr);
        if (rc != 0)
            return rc;
        // Skips an element that doesn't fit. With two children, selection 1 compares true with
        // true and changes it, while selection 2 compares true with false and leaves it out; with
        // no children it is the other way round.
        if ((nChild > 0) != (iSelection == 1))
            return 0;
    }
    return pfChange(pzElement, st_Index(lData), st_Value(lData));
}

// Turns the selection from a run-time number into a template argument, because the visitor is a
// plain function pointer and its one integer is already filled by index and value.
template <int (*pfChange)(AX_ELEMENT*, int, int), int iChildList>
int st_ChangeInBody(const char* acName, AX_ELEMENT* pzBody, int iBodyList, int iIndex, int iValue, int iSelection)
{
    if (pzBody == nullptr)
        return 1;
    AX_LIST_VISITOR_WITH_DATA pfStep = nullptr;
    switch (iSelection) {
    case 0: pfStep = st_ChangeSelected<pfChange, iChildList, 0>; break;
    case 1: pfStep = st_ChangeSelected<pfChange, iChildList, 1>; break;
    case 2: pfStep = st_ChangeSelected<pfChange, iChildList, 2>; break;
    // An unknown selection is refused before the walk begins, so nothing has been changed at that
    // point.
    default: return ax_Fail(acName, 2, "Invalid flag");
    }
    if (ax_DoForAllWithData(pzBody, iBodyList, pfStep, 0, st_Pack(iIndex, iValue)) != 0)
        return ax_Fail(acName, 3, "ax_DoForAllWithData");
    return 0;
}

// Runs one visitor over a list of the parent. A null parent gives 1 without a message; a failure
// in the walk gives the code the caller chose, 2 for the curves of a face and 3 for the face
// walks.
int st_Walk(const char* acName, AX_ELEMENT* pzParent, int iList, AX_LIST_VISITOR_WITH_DATA pfStep, int iIndex,
            int iValue, int iFailCode)
{
    if (pzParent == nullptr)
        return 1;
    if (ax_DoForAllWithData(pzParent, iList, pfStep, 0, st_Pack(iIndex, iValue)) != 0)
        return ax_Fail(acName, iFailCode, "ax_DoForAllWithData");
    return 0;
}

} // namespace

int ax_ChangeCurveAttrInEdge(AX_ELEMENT* pzEdge, int iIndex, int iValue)
{
    return st_ChangeGeometry("ax_ChangeCurveAttrInEdge", "Fail to Get Curve", pzEdge, ax_GetEdgeCurve,
                             ax_SetCurveDispAttr, iIndex, iValue);
}

int ax_ChangeSurfAttrInTSur(AX_ELEMENT* pzTSur, int iIndex, int iValue)
{
    return st_ChangeGeometry("ax_ChangeSurfAttrInTSur", "Fail to Get Surface", pzTSur, ax_GetTSurSurface,
                             ax_SetSurfDispAttr, iIndex, iValue);
}

int ax_ChangePointAttrInVertex(AX_ELEMENT* pzVertex, int iIndex, int iValue)
{
    return st_ChangeGeometry("ax_ChangePointAttrInVertex", "Fail to Get Point", pzVertex, ax_GetVertexPoint,
                             ax_SetPointDispAttr, iIndex, iValue);
}

// Reaches the curves in three steps, from face to loop, loop to uvc and uvc to edge, with one
// visitor for each list.
int ax_ChangeCurveAttrInFace(AX_ELEMENT* pzFace, int iIndex, int iValue)
{
    return st_Walk("ax_ChangeCurveAttrInFace", pzFace, AX_LIST_FACE_LOOP, st_ChangeCurveAttrInLoop, iIndex, iValue, 2);
}

int ax_ChangeFaceDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue)
{
    return st_Walk("ax_ChangeFaceDispAttrInBody", pzBody, AX_LIST_BODY_FACE, st_ChangeFaceAttr, iIndex, iValue, 3);
}

int ax_ChangeFaceDispAttrInShell(AX_ELEMENT* pzShell, int iIndex, int iValue)
{
    return st_Walk("ax_ChangeFaceDispAttrInShell", pzShell, AX_LIST_SHELL_TFACE, st_ChangeFaceAttrInTFace, iIndex,
                   iValue, 3);
}

// Nested walks: each shell of the volume starts its own walk over its tfaces, and a failure in one
// of them comes back here as 3.
int ax_ChangeFaceDispAttrInVolume(AX_ELEMENT* pzVolume, int iIndex, int iValue)
{
    return st_Walk("ax_ChangeFaceDispAttrInVolume", pzVolume, AX_LIST_VOLUME_SHELL, st_ChangeShellFaceAttr, iIndex,
                   iValue, 3);
}

// The uvc list decides the selection: 1 takes edges that have at least one uvc, 2 those without, 0
// all of them.
int ax_ChangeCurveDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue, int iSelection)
{
    return st_ChangeInBody<ax_ChangeCurveAttrInEdge, AX_LIST_EDGE_UVC>("ax_ChangeCurveDispAttrInBody", pzBody,
                                                                        AX_LIST_BODY_EDGE, iIndex, iValue, iSelection);
}

// Works like the curve version, with the vxe list of a vertex deciding whether it is in use.
int ax_ChangePointDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue, int iSelection)
{
    return st_ChangeInBody<ax_ChangePointAttrInVertex, AX_LIST_VERTEX_VXE>(
        "ax_ChangePointDispAttrInBody", pzBody, AX_LIST_BODY_VERTEX, iIndex, iValue, iSelection);
}

// Selection 1 takes tsurs with at least one face and 2 those without; the attribute goes to the
// surface and not to the faces.
int ax_ChangeSurfDispAttrInBody(AX_ELEMENT* pzBody, int iIndex, int iValue, int iSelection)
{
    return st_ChangeInBody<ax_ChangeSurfAttrInTSur, AX_LIST_TSUR_FACE>("ax_ChangeSurfDispAttrInBody", pzBody,
                                                                      AX_LIST_BODY_TSUR, iIndex, iValue, iSelection);
}
