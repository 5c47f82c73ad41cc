/*
 * Walks from the loaded bodies through their primitives down to single faces and splits those
 * whose surface is closed in u or v. Primitives are filtered by type, then by whether their
 * associated element is a shell; the face uses of such a shell are collected into one array. That
 * array is the state shared by st_DivideSurfaceInShell and st_CheckTFace: the latter nulls the
 * entries it has dealt with, the former skips them. A division needs its body to be current, which
 * ax_DividePrimitiveSurfaceInBody arranges; the functions below it rely on that.
 */
#include "vuq_cleaner/topology_repair/ax_DividePrimitiveSurfaceAll.h"

#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// On a failed read the count handed to st_Take is 0, so *pv ends up without elements and the
// caller only has to look at the code.
int st_ListOf(AX_ELEMENT* pzParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pzParent, iList, &n, &ap);
    *pv = st_Take(iRc == 0 ? n : 0, ap);
    return iRc;
}

}  // namespace

// *pbSolid is cleared before the type is read, so a failure with code 2 leaves it 0.
int st_CheckPrimitiveType(AX_ELEMENT* pzPrimitive, int* pbSolid)
{
    static const char* const NAME = "st_CheckPrimitiveType";
    if (pzPrimitive == nullptr || pbSolid == nullptr)
        return ax_Fail(NAME, 1, "NULL Pointer");
    *pbSolid = 0;
    int iType = 0;
    if (ax_GetPrimitiveType(reinterpret_cast<_AX_PRIMITIVE*>(pzPrimitive), &iType) != 0)
        return ax_Fail(NAME, 2, "ax_GetPrimitiveType");
    *pbSolid = iType == 13 || iType == 15 || iType == 17;
    return 0;
}

int st_CheckTFace(AX_ELEMENT* pzTFace, int nTFace, AX_ELEMENT** apzTFace)
{
    static const char* const NAME = "st_CheckTFace";
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0)
        return ax_Fail(NAME, 2, "ax_GetTFaceFace");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return ax_Fail(NAME, 3, "ax_GetFaceTSur");
    // Every face use of a face on this trimmed surface is handled now.
    std::vector<AX_ELEMENT*> vFace;
    if (st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace) != 0)
        return ax_Fail(NAME, 4, "ax_DoForAllWithData");
    // The entries are struck before the closure test and the division. A face with uses at entries
    // 0 and 3 is handled at entry 0, both become null, and the shell's loop passes over 3. Uses
    // that belong to another shell match no entry and change nothing.
    for (AX_ELEMENT* pzOn : vFace) {
        std::vector<AX_ELEMENT*> vUse;
        if (st_ListOf(pzOn, AX_LIST_FACE_TFACE, &vUse) != 0)
            return ax_Fail(NAME, 4, "ax_DoForAllWithData");
        for (AX_ELEMENT* pzUse : vUse)
            for (int i = 0; i < nTFace; ++i)
                if (apzTFace[i] == pzUse)
                    apzTFace[i] = nullptr;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0)
        return ax_Fail(NAME, 5, "ax_GetTSurGeometryPtr");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 6, "ax_GetTol");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adTol, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 7, "gm_CheckNbfOpnClsForDiv");
    // Both flags 0 means the surface is open in both directions: a normal end, not an error, and
    // its other face uses are already struck out.
    if (iU == 0 && iV == 0)
        return 0;
    int nDivided = 0;
    if (ax_devfac(pzFace, &nDivided, nullptr) != 0)
        return ax_Fail(NAME, 8, "ax_devfac");
    return 0;
}

// The face uses are listed once, before the first division, so uses created by a division are not
// visited here. The vector keeps its size throughout; st_CheckTFace writes into its storage and
// only sets entries to null. The first failure ends the work on this shell.
int st_DivideSurfaceInShell(AX_ELEMENT* pzShell)
{
    static const char* const NAME = "st_DivideSurfaceInShell";
    std::vector<AX_ELEMENT*> vUse;
    if (st_ListOf(pzShell, AX_LIST_SHELL_TFACE, &vUse) != 0)
        return ax_Fail(NAME, 1, "ax_GetAllElement");
    for (size_t i = 0; i < vUse.size(); ++i) {
        if (vUse[i] == nullptr)
            continue;
        if (st_CheckTFace(vUse[i], static_cast<int>(vUse.size()), vUse.data()) != 0)
            return ax_Fail(NAME, 2, "st_CheckTFace");
    }
    return 0;
}

int st_CheckSurfaceInPrimitive(AX_ELEMENT* pzPrimitive)
{
    static const char* const NAME = "st_CheckSurfaceInPrimitive";
    AX_ELEMENT* pzElement = nullptr;
    if (ax_GetPrmAssociatedElement(reinterpret_cast<_AX_PRIMITIVE*>(pzPrimitive), &pzElement) != 0)
        return ax_Fail(NAME, 1, "ax_GetPrmAssociatedElement");
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(NAME, 2, "ax_GetElementType");
    // A primitive may be associated with something other than a shell; that counts as success with
    // nothing to do.
    if (cType != AX_TYPE_SHELL)
        return 0;
    if (st_DivideSurfaceInShell(pzElement) != 0)
        return ax_Fail(NAME, 3, "st_DivideSurfaceInShell");
    return 0;
}

int st_CheckPrimitive(AX_ELEMENT* pzPrimitive)
{
    static const char* const NAME = "st_CheckPrimitive";
    int bSolid = 0;
    if (st_CheckPrimitiveType(pzPrimitive, &bSolid) != 0)
        return ax_Fail(NAME, 1, "st_CheckPrimitiveType");
    // The shell is looked up only for a solid type, so other primitives return 0 untouched.
    if (bSolid && st_CheckSurfaceInPrimitive(pzPrimitive) != 0)
        return ax_Fail(NAME, 2, "st_CheckSurfaceInPrimitive");
    return 0;
}

int ax_DividePrimitiveSurfaceInBody(AX_ELEMENT* pzBody)
{
    // The divisions make their elements in the body they divide.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail("ax_DividePrimitiveSurfaceInBody", AX_RC_INTERNAL, "ax_SetCurrentBody");
    // The walk runs while zCurrent is still alive, as the return value is computed before the
    // destructor runs. AX_WALK_GO_ON is passed so that one failing primitive does not keep the
    // rest from being tried.
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_PRIMITIVE, st_CheckPrimitive, AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM,
                         AX_STEP_PROGRESS_TO);
}

int ax_DividePrimitiveSurfaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DividePrimitiveSurfaceInBody, AX_WALK_GO_ON);
}
