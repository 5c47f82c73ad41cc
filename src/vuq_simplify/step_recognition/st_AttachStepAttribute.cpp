/*
 * Measures faces by their meshes and uses those areas to decide whether a chain and its face
 * groups may be recorded as a step. The attach routine runs the optional area check first, then
 * looks for an existing step on the faces, and creates the attribute only when both let it
 * through. Closed face chains are recorded without these checks and are removed for a whole body
 * in one call. Results are 0 or a code naming the failed stage, and a refusal also returns 0.
 */
#include "vuq_simplify/step_recognition/st_AttachStepAttribute.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

// The output is zeroed before anything can fail, so after a failure past the pointer check the
// caller reads 0 and not an old value.
int st_CalcFaceArea(AX_ELEMENT* pzFace, double* pdArea)
{
    static const char* const acName = "st_CalcFaceArea";
    if (pdArea == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    *pdArea = 0.0;
    double adMeshTol[2] = {0.0, 0.0};
    if (ax_GetTolByIndex(0, &adMeshTol[0]) != 0 || ax_GetTolByIndex(3, &adMeshTol[1]) != 0)
        return ax_Fail(acName, 20, "ax_GetTolByIndex");
    int bMade = 0;
    // This has to run before the mesh is fetched below, because the area is taken from the mesh
    // and not from the exact surface.
    if (ax_PrepareMeshForFace(adMeshTol, pzFace, &bMade) != 0)
        return ax_Fail(acName, 30, "ax_PrepareMeshForFace");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return ax_Fail(acName, 40, "ax_GetFaceMesh");
    // A face without a mesh is a success with area 0, so callers can't tell it from a face whose
    // mesh has no area.
    if (pzMesh == nullptr)
        return 0;
    if (gm_CalcAreaFromMesh(pzMesh, pdArea) != 0)
        return ax_Fail(acName, 50, "gm_CalcAreaFromMesh");
    return 0;
}

// Stops at the first face that fails, leaving the partial sum in the output. An empty group gives
// 0.
int st_CalcFaceGroupArea(const StElementList& vFace, double* pdArea)
{
    static const char* const acName = "st_CalcFaceGroupArea";
    if (pdArea == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    *pdArea = 0.0;
    for (AX_ELEMENT* pzFace : vFace) {
        double d = 0.0;
        if (st_CalcFaceArea(pzFace, &d) != 0)
            return ax_Fail(acName, 20, "st_CalcFaceArea");
        *pdArea += d;
    }
    return 0;
}

// A null group counts as area 0, just like an empty one. The output stays false on failure and
// when no chain face is small enough, so the return code must be tested before the flag is read.
int st_CanAttachStepAttribute(const StElementList& vChain, const StElementList* pvA, const StElementList* pvB,
                              bool* pbAllowed)
{
    static const char* const acName = "st_CanAttachStepAttribute";
    *pbAllowed = false;
    double dA = 0.0, dB = 0.0;
    if (pvA != nullptr && st_CalcFaceGroupArea(*pvA, &dA) != 0)
        return ax_Fail(acName, 10, "st_CalcFaceGroupArea");
    if (pvB != nullptr && st_CalcFaceGroupArea(*pvB, &dB) != 0)
        return ax_Fail(acName, 20, "st_CalcFaceGroupArea");
    // Without a group area there is nothing to compare with, so the step is allowed and the chain
    // isn't measured at all.
    if (dA == 0.0 && dB == 0.0) {
        *pbAllowed = true;
        return 0;
    }
    // A zero area must not become the reference, or almost no chain face could pass. Areas 4 and 9
    // give 4, while 4 and 0 also give 4 through the maximum.
    const double dRef = dA != 0.0 && dB != 0.0 ? std::min(dA, dB) : std::max(dA, dB);
    for (AX_ELEMENT* pzFace : vChain) {
        double d = 0.0;
        if (st_CalcFaceArea(pzFace, &d) != 0)
            return ax_Fail(acName, 20, "st_CalcFaceArea");
        // One small face is enough. With a reference of 4, chain areas 6 and 3 are allowed at the
        // second face, and 6 and 5 are refused. An equal area passes.
        if (d <= dRef) {
            *pbAllowed = true;
            return 0;
        }
    }
    return 0;
}

int st_IsFaceGroupAttachedStepAttribute(const StElementList& vFace, bool* pbAttached)
{
    static const char* const acName = "st_IsFaceGroupAttachedStepAttribute";
    *pbAttached = false;
    for (AX_ELEMENT* pzFace : vFace) {
        AX_ELEMENT* pzStep = nullptr;
        if (sp_GetAttachedStepAttr(pzFace, &pzStep) != 0)
            return ax_Fail(acName, 40, "sp_GetAttachedStepAttr");
        if (pzStep != nullptr) {
            *pbAttached = true;
            return 0;
        }
    }
    return 0;
}

// A refusal by the area check or by an existing step returns 0, the same as a created attribute,
// so the return code doesn't tell whether a step was made.
int st_AttachStepAttribute(const StElementList& vChain, const StElementList* pvA, const StElementList* pvB,
                           bool bCheck)
{
    static const char* const acName = "st_AttachStepAttribute";
    if (bCheck) {
        bool bAllowed = false;
        if (st_CanAttachStepAttribute(vChain, pvA, pvB, &bAllowed) != 0)
            return ax_Fail(acName, 1, "st_CanAttachStepAttribute");
        if (!bAllowed)
            return 0;
    }
    // The chain is copied because the group faces are appended to it. The same joined list serves
    // the lookup and the creation, so both see the same faces.
    StElementList vFace = vChain;
    for (const StElementList* pv : {pvA, pvB})
        if (pv != nullptr)
            vFace.insert(vFace.end(), pv->begin(), pv->end());
    bool bAttached = false;
    if (st_IsFaceGroupAttachedStepAttribute(vFace, &bAttached) != 0)
        return ax_Fail(acName, 7, "st_IsFaceGroupAttachedStepAttribute");
    if (bAttached)
        return 0;
    if (sp_CreateStepAttr(static_cast<int>(vFace.size()), vFace.data(), nullptr) != 0)
        return ax_Fail(acName, 10, "sp_CreateStepAttr");
    return 0;
}

int st_AttachClosedFaceChainAttribute(const StElementList& vChain)
{
    static const char* const acName = "st_AttachClosedFaceChainAttribute";
    if (sp_CreateClosedFaceChainAttr(static_cast<int>(vChain.size()), vChain.data(), nullptr) != 0)
        return ax_Fail(acName, 20, "sp_CreateClosedFaceChainAttr");
    return 0;
}

// Work attributes must not outlive the recognition: one failed deletion
// does not keep the others on the body.
int st_RemoveClosedFaceChainAttributeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveClosedFaceChainAttributeInBody";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_SP_CLOSED_FACE_CHAIN, &n, &apz);
    // The array is handed over before the return code is tested, with a count of 0 on failure, so
    // that the failing path passes through here too.
    const StElementList vAttr = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(acName, 10, "ax_GetAllAttributeTypeOwner");
    int iFirst = 0;
    for (AX_ELEMENT* pzAttr : vAttr) {
        // The deletion takes the address of a pointer, so it gets a local copy and the list being
        // walked isn't touched.
        AX_ELEMENT* pz = pzAttr;
        if (ax_delatr(&pz) != 0) {
            ax_Warn(acName, 20, "ax_delatr");
            if (iFirst == 0)
                iFirst = 20;
        }
    }
    return iFirst;
}
