/*
 * Moves the mirroring of left-handed instance matrices into the content they show. From a body the
 * walk climbs to its parent assemblies and settles those first; a flag per assembly id then says
 * whether its content is plain (1), mirrored (-1) or not settled yet (0). With the parent's flag
 * st_ModifyMatrix rewrites an instance's matrix and reports whether its content has to be mirrored
 * too. Bodies and assemblies shown both ways are split into an original and a mirrored copy. The
 * flag map is shared by the whole run, the set of assemblies in progress by one recursion.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyMirrorInstance.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAssembly.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_MirrorMatrix.h"

#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <string>
#include <vector>

namespace {

const int AX_SW_RECREATE_VOLUME = 64;
const int AX_SW_CHECK_TFACE_SENSE = 150;

int st_CheckPrimitive(int* pbHasPrimitive)
{
    static const char* const NAME = "st_CheckPrimitive";
    if (pbHasPrimitive == nullptr)
        return ax_Fail(NAME, 1, "NULL Input");
    *pbHasPrimitive = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
        return ax_Fail(NAME, 1, "ax_DoForAll");
    for (AX_ELEMENT* pzBody : st_Take(n, ppz)) {
        int nPrim = 0;
        AX_ELEMENT** ppzPrim = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_PRIMITIVE, &nPrim, &ppzPrim) != 0) {
            ax_ErrorPush("st_CheckPrimitiveInBody", 1, "ax_GetAllElement", __FILE__, __LINE__);
            return ax_Fail(NAME, 1, "ax_DoForAll");
        }
        if (!st_Take(nPrim, ppzPrim).empty()) {
            *pbHasPrimitive = 1;
            break;
        }
    }
    return 0;
}

// Looks at the instances' own matrices, not at the product along the path from the top, so two
// nested left-handed instances that cancel each other are found too.
int st_CheckMirrorExist(int* pbMirror)
{
    static const char* const NAME = "st_CheckMirrorExist";
    if (pbMirror == nullptr)
        return ax_Fail(NAME, 1, "NULL Input");
    *pbMirror = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllAsmInst(&n, &ppz) != 0)
        return ax_Fail(NAME, 2, "ax_GetAllAsmInst");
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz)) {
        double adM[16];
        if (ax_GetInstanceMatrix44(pzInstance, adM) != 0)
            return ax_Fail(NAME, 3, "ax_GetInstanceMatrix44");
        int iType = 0;
        if (ax_GetSystemHandednessType(adM, &iType) != 0)
            return ax_Fail(NAME, 4, "ax_GetSystemHandednessType");
        if (iType == -1) {
            *pbMirror = 1;
            break;
        }
    }
    return 0;
}

int st_IdOf(AX_ELEMENT* pz, int32_t* piId)
{
    return ax_getidx(pz, piId);
}

// The assemblies being settled, so that one met again on the way up (a
// cyclic structure) is refused instead of recursing without end.
thread_local std::set<int32_t>* st_psetInProgress = nullptr;

// Instances of a body (38) or those placing an assembly (37).
int st_ShowingInstances(int iType, AX_ELEMENT* pzElement, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = iType == AX_TYPE_BODY
                        ? ax_GetBodyInstances(reinterpret_cast<_AX_BODY*>(pzElement), &n, &ppz)
                        : ax_GetAssemblyTransformedInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzElement), &n, &ppz);
    *pv = st_Take(n, ppz);
    return iRc;
}

// Keeps pvParent in step with vpzInstance: entry k is the parent of instance k, with a parent
// listed again for each of its instances. A missing parent is a failure, for a skipped entry would
// shift the ones after it.
int st_Parents(const std::vector<AX_ELEMENT*>& vpzInstance, std::vector<AX_ELEMENT*>* pvParent)
{
    pvParent->clear();
    for (AX_ELEMENT* pzInstance : vpzInstance) {
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(pzInstance, &pzParent) != 0 || pzParent == nullptr)
            return 1;
        pvParent->push_back(pzParent);
    }
    return 0;
}

// Does the work for st_CheckAsmOrBody, which has checked the arguments and entered an assembly as
// in progress. Example: a body has a right-handed and a left-handed instance in a top assembly.
// The top gets flag 1, the instances get types 1 and -1, the second is given a mirrored copy of
// the body, and the original stays for the first.
int st_CheckAsmOrBodyBody(int iType, AX_ELEMENT* pzElement, AssemblyFlagMap& zMap, int32_t iId)
{
    static const char* const NAME = "st_CheckAsmOrBody";
    std::vector<AX_ELEMENT*> vpzInstance, vpzParent;
    if (st_ShowingInstances(iType, pzElement, &vpzInstance) != 0)
        return ax_Fail(NAME, iType == AX_TYPE_BODY ? 11 : 12,
                       iType == AX_TYPE_BODY ? "ax_GetBodyInstances" : "ax_GetAssemblyTransformedInstance");
    if (vpzInstance.empty()) {
        // A top assembly shows its content plainly.
        if (iType == AX_TYPE_ASSEMBLY)
            zMap[iId] = 1;
        return 0;
    }
    if (st_Parents(vpzInstance, &vpzParent) != 0)
        return ax_Fail(NAME, 13, "ax_GetInstanceParent");
    // Parents go first because an instance's matrix depends on the parent's final flag. It also
    // means that an assembly is copied while the matrices of its child instances are still
    // untouched, so the child instances of original and copy can be adjusted afterwards, each to
    // its own parent.
    for (AX_ELEMENT* pzParent : vpzParent)
        if (st_CheckAsmOrBody(AX_TYPE_ASSEMBLY, pzParent, &zMap) != 0)
            return ax_Fail(NAME, 15, "st_CheckAsmOrBody");
    // Settling the parents may have added instances under mirrored copies.
    if (st_ShowingInstances(iType, pzElement, &vpzInstance) != 0)
        return ax_Fail(NAME, iType == AX_TYPE_BODY ? 21 : 22,
                       iType == AX_TYPE_BODY ? "ax_GetBodyInstances" : "ax_GetAssemblyTransformedInstance");
    if (st_Parents(vpzInstance, &vpzParent) != 0)
        return ax_Fail(NAME, 23, "ax_GetInstanceParent");
    std::vector<int> viType(vpzInstance.size(), 1);
    bool bMirrored = false, bPlain = false;
    // One pass adjusts the matrices and gathers the types. A parent id must be in the map with a
    // flag other than 0 by now: listed assemblies were entered at the start, copies when they were
    // made.
    for (size_t k = 0; k < vpzInstance.size(); ++k) {
        int32_t iParent = 0;
        if (st_IdOf(vpzParent[k], &iParent) != 0)
            return ax_Fail(NAME, 31, "ax_getidx");
        if (iParent < 0)
            return ax_Fail(NAME, 32, "invalid Assembly ID");
        const auto it = zMap.find(iParent);
        if (it == zMap.end())
            return ax_Fail(NAME, 33, "internal error (parent assembly is not finished)");
        if (it->second == 0)
            return ax_Fail(NAME, 34, "system flag of assembly is unknown");
        if (st_ModifyMatrix(vpzInstance[k], it->second, &viType[k]) != 0)
            return ax_Fail(NAME, 41, "st_ModifyMatrix");
        bMirrored = bMirrored || viType[k] == -1;
        bPlain = bPlain || viType[k] == 1;
    }
    if (iType == AX_TYPE_BODY) {
        // One mirrored copy serves all the instances of type -1, whose matrices have been adjusted
        // to it already.
        if (bMirrored) {
            _AX_BODY* pzCopy = nullptr;
            if (ax_CopyWholeBody(reinterpret_cast<_AX_BODY*>(pzElement), ST_MIRROR_MATRIX, 1, &pzCopy) != 0 ||
                pzCopy == nullptr)
                return ax_Fail(NAME, 42, "ax_CopyWholeBody");
            for (size_t k = 0; k < vpzInstance.size(); ++k)
                if (viType[k] == -1 && ax_ReplaceContent(vpzInstance[k], reinterpret_cast<AX_ELEMENT*>(pzCopy)) != 0)
                    return ax_Fail(NAME, 43, "ax_ReplaceContent");
        }
        // With no plain instance left, the instances all show the copy, so the original would be
        // placed nowhere and is removed. pzElement must not be used after this.
        if (!bPlain) {
            _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pzElement);
            if (ax_RemoveBodyCompulsory(&pzBody) != 0)
                return ax_Fail(NAME, 51, "ax_RemoveBodyCompulsory");
        }
        return 0;
    }
    // Shown both ways: the original goes on serving the plain instances and the copy takes the
    // mirrored ones. The copy brings new instances of the same children, which is why a child
    // fetches its instance list again once its parents are settled.
    if (bPlain && bMirrored) {
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CopyAssembly(pzElement, 1, &pzCopy, 1) != 0 || pzCopy == nullptr)
            return ax_Fail(NAME, 70, "st_CopyAssembly");
        int32_t iCopy = 0;
        if (st_IdOf(pzCopy, &iCopy) != 0)
            return ax_Fail(NAME, 71, "ax_getidx");
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzCopy, &pzOwner) != 0)
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        if (!pzOwner.IsNull())
            st_MirrorAttributeOwner(pzOwner, ST_MIRROR_MATRIX);
        if (iCopy < 1)
            return ax_Fail(NAME, 72, "internal error (new assembly ID is not defined)");
        // Both flags must be in the map before a child below is worked on, since its instances now
        // have the original or the copy as parent.
        zMap[iId] = 1;
        zMap[iCopy] = -1;
        for (size_t k = 0; k < vpzInstance.size(); ++k)
            if (viType[k] == -1 && ax_ReplaceContent(vpzInstance[k], pzCopy) != 0)
                return ax_Fail(NAME, 73, "ax_ReplaceContent");
    } else if (bMirrored) {
        // Mirrored in all its places, the assembly needs no copy: its own attributes are mirrored
        // and the flag -1 makes the instances below it follow.
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzElement, &pzOwner) != 0)
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        if (!pzOwner.IsNull())
            st_MirrorAttributeOwner(pzOwner, ST_MIRROR_MATRIX);
        zMap[iId] = -1;
    } else {
        zMap[iId] = viType[0];
    }
    return 0;
}

// Instances still left-handed: their content (an assembly with no body
// below) was never settled. Reported, not changed.
void st_ReportMirroredLeft()
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllAsmInst(&n, &ppz) != 0)
        return;
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz)) {
        double adM[16];
        int iType = 0;
        if (ax_GetInstanceMatrix44(pzInstance, adM) != 0 || ax_GetSystemHandednessType(adM, &iType) != 0 ||
            iType != -1)
            continue;
        int32_t iId = 0;
        ax_getidx(pzInstance, &iId);
        const std::string strText =
            "mirrored instance " + std::to_string(iId) + " left: no body below its assembly";
        ax_Warn("ax_CopyMirrorInstance", 0, strText.c_str());
    }
}

} // namespace

// The offsets are inverted after the scope has been transformed. pzOwner must not be null, so the
// callers test it with IsNull first; they get no code back.
void st_MirrorAttributeOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, const double* adMirror)
{
    KXU_GUARD("st_MirrorAttributeOwner", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        double dTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
            AX_RAISE("ax_GetModelTolerance");
        pzOwner->OnGetChildScope()->TransformElementOwnerScope(dTol, adMirror);
        if (q3_InvertOffsetOfPmiInOwner(pzOwner.Get()) != 0)
            AX_RAISE("q3_InvertOffsetOfPmi");
    });
}

// Fits one matrix to the parent's flag; *piType -1 tells the caller to show mirrored content.
// Under a plain parent, handedness 1 stays with type 1, and -1 is mirrored from the right with
// type -1. Under a mirrored parent, -1 needs the left side alone and gives type 1, as the two
// mirrorings cancel, while 1 needs both sides and gives type -1. It must run once per instance,
// for a second run under a mirrored parent would change the matrix again.
int st_ModifyMatrix(AX_ELEMENT* pzInstance, int iParentFlag, int* piType)
{
    static const char* const NAME = "st_ModifyMatrix";
    if (pzInstance == nullptr || piType == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adM[16];
    if (ax_GetInstanceMatrix44(pzInstance, adM) != 0)
        return ax_Fail(NAME, 21, "ax_GetInstanceMatrix44");
    int h = 0;
    if (ax_GetSystemHandednessType(adM, &h) != 0)
        return ax_Fail(NAME, 22, "ax_GetSystemHandednessType");
    *piType = 1;
    if (iParentFlag == -1) {
        // A matrix of neither handedness is not touched and counts as plain.
        if (h == 0)
            return 0;
        st_MirrorFromLeft(adM);
        if (ax_SetInstanceMatrix44(pzInstance, adM) != 0)
            return ax_Fail(NAME, 31, "ax_SetInstanceMatrix44");
        // h is still the handedness before the left mirroring. A matrix that was right-handed is
        // left-handed now, so it is mirrored from the right as well and the content takes over the
        // mirroring.
        if (h == 1) {
            if (ax_GetInstanceMatrix44(pzInstance, adM) != 0)
                return ax_Fail(NAME, 32, "ax_GetInstanceMatrix44");
            st_MirrorFromRight(adM);
            if (ax_SetInstanceMatrix44(pzInstance, adM) != 0)
                return ax_Fail(NAME, 33, "ax_SetInstanceMatrix44");
            *piType = -1;
        }
        return 0;
    }
    if (h == -1) {
        st_MirrorFromRight(adM);
        if (ax_SetInstanceMatrix44(pzInstance, adM) != 0)
            return ax_Fail(NAME, 33, "ax_SetInstanceMatrix44");
        *piType = -1;
    }
    return 0;
}

int st_CheckAsmOrBody(int iType, AX_ELEMENT* pzElement, AssemblyFlagMap* pzMap)
{
    static const char* const NAME = "st_CheckAsmOrBody";
    if (iType != AX_TYPE_BODY && iType != AX_TYPE_ASSEMBLY)
        return ax_Fail(NAME, 3, "invalid type");
    if (pzElement == nullptr || pzMap == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iId = 0;
    if (iType == AX_TYPE_ASSEMBLY) {
        if (st_IdOf(pzElement, &iId) != 0)
            return ax_Fail(NAME, 5, "ax_getidx");
        if (iId < 0)
            return ax_Fail(NAME, 6, "invalid Assembly ID");
        // A settled assembly is done: going on would adjust the matrices of its instances a second
        // time.
        const auto it = pzMap->find(iId);
        if (it != pzMap->end() && it->second != 0)
            return 0;
    }
    std::set<int32_t> setOwn;
    const bool bOuter = st_psetInProgress == nullptr;
    if (bOuter)
        st_psetInProgress = &setOwn;
    int iRc = 0;
    // An id already in the set belongs to an assembly whose parents are being settled further out.
    // If A is placed in B and B in A, settling A leads to B and back to A, which ends with 7.
    if (iType == AX_TYPE_ASSEMBLY && !st_psetInProgress->insert(iId).second) {
        iRc = ax_Fail(NAME, 7, "cyclic assembly structure");
    } else {
        // The guard turns an exception into 99, so the erase and the reset below are reached in
        // that case too.
        iRc = KXU_GUARD_RC(NAME, 99, [&] { return st_CheckAsmOrBodyBody(iType, pzElement, *pzMap, iId); });
        if (iType == AX_TYPE_ASSEMBLY)
            st_psetInProgress->erase(iId);
    }
    // Must happen before setOwn goes out of scope, or the pointer would outlive the set.
    if (bOuter)
        st_psetInProgress = nullptr;
    return iRc;
}

// Checks first that there is something to do, enters the assemblies as unsettled, then works from
// the bodies upward. A model with primitives gets a warning and 0, with nothing changed.
int ax_CopyMirrorInstance()
{
    static const char* const NAME = "ax_CopyMirrorInstance";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AssemblyFlagMap zMap;
        int bPrimitive = 0;
        if (st_CheckPrimitive(&bPrimitive) != 0)
            return ax_Fail(NAME, 11, "st_CheckPrimitive");
        if (bPrimitive != 0) {
            ax_Warn(NAME, 0, "Validate Matrix for CSG model --- not supported");
            return 0;
        }
        int bMirror = 0;
        if (st_CheckMirrorExist(&bMirror) != 0)
            return ax_Fail(NAME, 12, "st_CheckMirrorExist");
        if (bMirror == 0)
            return 0;
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetAllAssembly(&n, &ppz) != 0)
            return ax_Fail(NAME, 21, "ax_GetAllAssembly");
        for (AX_ELEMENT* pzAssembly : st_Take(n, ppz)) {
            int32_t iId = 0;
            if (st_IdOf(pzAssembly, &iId) != 0)
                return ax_Fail(NAME, 25, "ax_getidx");
            if (iId < 0)
                return ax_Fail(NAME, 25, "invalid Assembly ID");
            // Two assemblies with one id would share one flag, so a duplicate stops the run before
            // a matrix is changed.
            if (!zMap.emplace(iId, 0).second)
                return ax_Fail(NAME, 26, "duplicate Assembly ID");
        }
        if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
            return ax_Fail(NAME, 31, "ax_GetAllGroup");
        // The list is taken before the loop, so mirrored copies made along the way are not
        // visited; their instances have been adjusted already.
        for (AX_ELEMENT* pzBody : st_Take(n, ppz))
            if (st_CheckAsmOrBody(AX_TYPE_BODY, pzBody, &zMap) != 0)
                return ax_Fail(NAME, 32, "st_CheckAsmOrBody");
        if (ax_GetSwitch(AX_SW_RECREATE_VOLUME, nullptr) == 3 || ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, nullptr) == 3)
            if (ax_OrientClosedShellsInModel() != 0)
                return ax_Fail(NAME, 41, "ax_OrientClosedShellsInModel");
        st_ReportMirroredLeft();
        return 0;
    });
}
