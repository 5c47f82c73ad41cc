/*
 * Rebuilds attribute-based assembly data as bodies, assemblies and assembly instances by walking
 * down from the top assemblies, depth first. Assembly and instance conversion call each other, and
 * a group ends the descent by handing its elements to a new body. The conversion table shared by
 * the whole run maps an old attribute to its new element, so content placed several times is
 * converted once. Old attributes are deleted on the way, and the order matters: an attribute goes
 * only after its replacement exists, and the remaining users of a placed attribute decide when it
 * goes too.
 */
#include "vuq_element/conversion/ax_CnvAssemblyFormV1ToV2.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileType.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/axo_GetAssemblyData.h"
#include "vuq_access/model_data/axo_GetGroupData.h"
#include "vuq_access/model_data/axo_GetInstanceData.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/conversion/ax_AsmConvMoveAttribute.h"
#include "vuq_element/conversion/ax_AsmConvTab.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

// Values of ax_GetAttrType that an instance may place; another type makes the instance fail.
enum : int { ST_ATTR_GROUP = 3, ST_ATTR_ASSEMBLY = 4 };

// Legacy names fit 80 bytes; the group reader gets room to spare.
enum : int { ST_NAME_SIZE = 256 };

// One conversion run: the table and the assembly attributes being
// converted, so that one that places itself is refused, not recursed into.
struct StRun {
    AX_ASM_CONV_TAB* pzTab;
    // The body that was current when the run began. New bodies take their input file type from it.
    _AX_BODY* pzSource;
    // The chain from a top assembly down to the one in work. An entry is pushed before its
    // instances are converted and popped on every way out.
    std::vector<AX_ELEMENT*> vPath;
};

// Gives the body that stands for the group, making it on the first request. The group attribute
// itself is left for the caller to delete, since other instances may still place it.
int st_CnvGroupV1ToV2(StRun& zRun, AX_ELEMENT* pzGroup, _AX_BODY** ppzBody)
{
    static const char* const acName = "st_CnvGroupV1ToV2";
    AX_ASM_CONV_TAB* const pzTab = zRun.pzTab;
    *ppzBody = nullptr;
    if (AX_ELEMENT* pz = ax_FindAsmConvPair(pzTab->apzGroupV1, pzTab->apzBodyV2, pzTab->nGroup, pzGroup)) {
        *ppzBody = ax_AsmConvAsBody(pz);
        return 0;
    }
    char acGroup[ST_NAME_SIZE] = {};
    int nMember = 0;
    unsigned char* pcType = nullptr;
    AX_ELEMENT** ppzMember = nullptr;
    if (axo_gtgrdt(pzGroup, acGroup, &nMember, &pcType, &ppzMember) != 0)
        return ax_Fail(acName, 11, "axo_gtgrdt");
    // The two vectors run in parallel: vType[i] is the type of vMember[i].
    const std::vector<unsigned char> vType = ax_AsmConvTake(nMember, pcType);
    const std::vector<AX_ELEMENT*> vMember = ax_AsmConvTake(nMember, ppzMember);
    _AX_BODY* pzBody = nullptr;
    {
        // An empty new body would become current.
        vuq::KelKeepCurrentBody zKeep;
        // The body is created with 0 elements because the members still belong to another body;
        // the loop below moves them over one at a time.
        if (ax_CreateGroup(-1, 0, nullptr, acGroup, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 21, "ax_CreateGroup");
    }
    for (size_t i = 0; i < vMember.size(); ++i) {
        // Attribute members follow their elements in ax_CnvAttributeV1ToV2All.
        if (vType[i] == AX_TYPE_ATTRIBUTE)
            continue;
        // Members are moved, not copied: each leaves its old body before it joins the new one.
        // This is what can leave the former body empty at the end of the run.
        if (ax_DetachElementFromGroup(nullptr, vMember[i]) != 0)
            return ax_Fail(acName, 22, "ax_DetachElementFromGroup");
        if (ax_AttachElementToGroup(pzBody, vMember[i]) != 0)
            return ax_Fail(acName, 23, "ax_AttachElementToGroup");
    }
    // The part comes from the file the former single body was read from.
    int32_t iFileType = 0;
    // The file type is not worth losing the body for: a failed read is passed over, and a failed
    // set gives a warning.
    if (zRun.pzSource != nullptr && ax_GetBodyInputFileType(zRun.pzSource, &iFileType) == 0 &&
        ax_SetBodyInputFileType(pzBody, iFileType) != 0)
        ax_Warn(acName, 0, "ax_SetBodyInputFileType");
    // The arrays and the elements must be named in the same order, here version 2 first, or later
    // lookups by group would miss.
    if (ax_AddAsmConvPair(pzTab->apzBodyV2, pzTab->apzGroupV1, pzTab->nGroupCapacity, &pzTab->nGroup, pzBody,
                          pzGroup) != 0)
        return ax_Fail(acName, 31, "the conversion table is full");
    *ppzBody = pzBody;
    return 0;
}

// Must run before the attribute is deleted, or the table would keep a dangling pointer that a
// later attribute at the same address could match. The caller need not know which of the two
// tables holds it.
void st_RemoveContentFromTable(AX_ASM_CONV_TAB* pzTab, AX_ELEMENT* pzAttr)
{
    ax_ClearAsmConvPair(pzTab->apzAssemblyV1, pzTab->apzAssemblyV2, pzTab->nAssembly, pzAttr);
    ax_ClearAsmConvPair(pzTab->apzGroupV1, pzTab->apzBodyV2, pzTab->nGroup, pzAttr);
}

// Declared ahead because assembly and instance conversion are mutually recursive.
int st_CnvAssemblyV1ToV2(StRun& zRun, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAssembly);

// Converts what the instance places first, since the new instance needs it as its content.
// Attaching the result to an assembly and deleting pzInstAttr are left to the caller.
int st_CnvAssmInstV1ToV2(StRun& zRun, AX_ELEMENT* pzInstAttr, AX_ELEMENT** ppzInstance)
{
    static const char* const acName = "st_CnvAssmInstV1ToV2";
    *ppzInstance = nullptr;
    AX_ELEMENT* pzPlaced = nullptr;
    char acInstance[ST_NAME_SIZE] = {};
    double adPlacement[12] = {};
    if (axo_GetInstanceData(pzInstAttr, &pzPlaced, acInstance, adPlacement) != 0 || pzPlaced == nullptr)
        return ax_Fail(acName, 11, "axo_GetInstanceData");
    int iType = 0;
    if (ax_GetAttrType(pzPlaced, &iType) != 0)
        return ax_Fail(acName, 12, "ax_GetAttrType");
    AX_ELEMENT* pzContent = nullptr;
    int nUser = 0;
    AX_ELEMENT** ppzUser = nullptr;
    if (iType == ST_ATTR_ASSEMBLY) {
        if (st_CnvAssemblyV1ToV2(zRun, pzPlaced, &pzContent) != 0)
            return ax_Fail(acName, 21, "st_CnvAssemblyV1ToV2");
        // The count includes the instance in work, as its attribute is deleted only after this
        // function returns. With three instances of one assembly the counts are 3, 2 and 1, so the
        // third conversion deletes the placed attribute.
        if (axo_GetAssemblyTransformedInstance(pzPlaced, &nUser, &ppzUser) != 0)
            return ax_Fail(acName, 22, "axo_GetAssemblyTransformedInstance");
    } else if (iType == ST_ATTR_GROUP) {
        _AX_BODY* pzBody = nullptr;
        if (st_CnvGroupV1ToV2(zRun, pzPlaced, &pzBody) != 0)
            return ax_Fail(acName, 23, "st_CnvGroupV1ToV2");
        pzContent = pzBody;
        if (axo_GetGroupAllInstances(pzPlaced, &nUser, &ppzUser) != 0)
            return ax_Fail(acName, 24, "axo_GetGroupAllInstances");
    } else {
        return ax_Fail(acName, 25, "Invalid attribute type");
    }
    // Only the count is needed, so the returned vector is dropped.
    ax_AsmConvTake(nUser, ppzUser);
    // The last user: nothing will look the placed attribute up again.
    if (nUser == 1) {
        // pzContent already holds the new element, so the table entry and the old attribute can go
        // before the instance is created.
        st_RemoveContentFromTable(zRun.pzTab, pzPlaced);
        if (ax_delatr(&pzPlaced) != 0)
            return ax_Fail(acName, 32, "ax_delatr");
    }
    // The placement is converted in place and must be passed on only after this step.
    ax_AsmConvToModelUnit(adPlacement);
    if (ax_CreateAssemblyInstance(-1, pzContent, acInstance, adPlacement, ppzInstance) != 0 || *ppzInstance == nullptr)
        return ax_Fail(acName, 41, "ax_CreateAssemblyInstance");
    return 0;
}

// Creates the assembly empty, then converts, attaches and deletes its instances one by one. The
// caller deletes pzAttr.
int st_CnvAssemblyV1ToV2(StRun& zRun, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAssembly)
{
    static const char* const acName = "st_CnvAssemblyV1ToV2";
    AX_ASM_CONV_TAB* const pzTab = zRun.pzTab;
    *ppzAssembly = nullptr;
    if (AX_ELEMENT* pz = ax_FindAsmConvPair(pzTab->apzAssemblyV1, pzTab->apzAssemblyV2, pzTab->nAssembly, pzAttr)) {
        *ppzAssembly = pz;
        return 0;
    }
    // The table is asked first, so a finished assembly placed twice is no error. If A places B and
    // B places A, the path is {A, B} when A comes up again; A has no table entry yet and is
    // refused.
    if (std::find(zRun.vPath.begin(), zRun.vPath.end(), pzAttr) != zRun.vPath.end())
        return ax_Fail(acName, 13, "The assembly places itself");
    char acAssembly[ST_NAME_SIZE] = {};
    if (axo_GetAssemblyName(pzAttr, acAssembly) != 0)
        return ax_Fail(acName, 11, "axo_GetAssemblyName");
    int nInstance = 0;
    AX_ELEMENT** ppzInstance = nullptr;
    if (axo_GetAssemblyInstance(pzAttr, &nInstance, &ppzInstance) != 0)
        return ax_Fail(acName, 12, "axo_GetAssemblyInstance");
    const std::vector<AX_ELEMENT*> vInstance = ax_AsmConvTake(nInstance, ppzInstance);
    AX_ELEMENT* pzAssembly = nullptr;
    if (ax_CreateAssembly(-1, 0, nullptr, acAssembly, &pzAssembly) != 0 || pzAssembly == nullptr)
        return ax_Fail(acName, 21, "ax_CreateAssembly");
    zRun.vPath.push_back(pzAttr);
    // A failed conversion leaves no empty assembly behind; one that took
    // children already is refused by the deletion and stays.
    struct StPending {
        std::vector<AX_ELEMENT*>& v;
        // Set to null on success, which leaves the destructor only the path to pop.
        AX_ELEMENT* pzAssembly;
        ~StPending()
        {
            v.pop_back();
            if (pzAssembly != nullptr)
                ax_DeleteAssembly(&pzAssembly);
        }
    } zPending{zRun.vPath, pzAssembly};
    // The loop variable is a copy of the pointer, so ax_delatr can take its address although
    // vInstance is const.
    for (AX_ELEMENT* pzInstAttr : vInstance) {
        AX_ELEMENT* pzInstance = nullptr;
        if (st_CnvAssmInstV1ToV2(zRun, pzInstAttr, &pzInstance) != 0)
            return ax_Fail(acName, 22, "st_CnvAssmInstV1ToV2");
        if (ax_AttachAssemblyInstance(pzAssembly, pzInstance) != 0)
            return ax_Fail(acName, 23, "ax_AttachAssemblyInstance");
        // Deleting the instance attribute here, before the next one is converted, is what lowers
        // the user count that st_CnvAssmInstV1ToV2 reads.
        if (ax_delatr(&pzInstAttr) != 0)
            return ax_Fail(acName, 24, "ax_delatr");
    }
    // Recorded only once all instances are attached. An earlier entry would let an assembly that
    // places itself be found as finished, and would outlast a failed conversion.
    if (ax_AddAsmConvPair(pzTab->apzAssemblyV2, pzTab->apzAssemblyV1, pzTab->nAssemblyCapacity, &pzTab->nAssembly,
                          pzAssembly, pzAttr) != 0)
        return ax_Fail(acName, 31, "the conversion table is full");
    zPending.pzAssembly = nullptr;
    *ppzAssembly = pzAssembly;
    return 0;
}

} // namespace

int ax_CnvAssemblyFormV1ToV2()
{
    static const char* const acName = "ax_CnvAssemblyFormV1ToV2";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "ax_GetCurrentBody");
        KelAsmConvTabScope zTab;
        if (ax_InitAsmConvTab(AX_ASM_CONV_V1_TO_V2, zTab.Get()) != 0)
            return ax_Fail(acName, 2, "ax_InitAsmConvTab");
        // pzBody is read before any new body exists, so it stays the former single body
        // throughout.
        StRun zRun{zTab.Get(), pzBody, {}};
        int nTop = 0;
        AX_ELEMENT** ppzTop = nullptr;
        if (axo_CollectTopAssembly(&nTop, &ppzTop) != 0)
            return ax_Fail(acName, 11, "axo_CollectTopAssembly");
        int iRc = 0;
        bool bConverted = false;
        for (AX_ELEMENT* pzTop : ax_AsmConvTake(nTop, ppzTop)) {
            AX_ELEMENT* pzAssembly = nullptr;
            // What failed to convert is kept, not deleted with its data.
            if (st_CnvAssemblyV1ToV2(zRun, pzTop, &pzAssembly) != 0) {
                ax_Warn(acName, 12, "st_CnvAssemblyV1ToV2");
                continue;
            }
            bConverted = true;
            if (ax_delatr(&pzTop) != 0) {
                // The loop ends but the function goes on, so the former body is still tested and
                // deleted if empty before 13 is returned.
                iRc = ax_Fail(acName, 13, "ax_delatr");
                break;
            }
        }
        // Tests the number found, not the number converted: if every top assembly failed, the
        // groups are still not converted on their own.
        if (nTop == 0) {
            int nGroup = 0;
            AX_ELEMENT** ppzGroup = nullptr;
            if (ax_GetAllBodyGroup(&nGroup, &ppzGroup) != 0) {
                ax_Warn(acName, 15, "ax_GetAllBodyGroup");
                // A count of zero makes the loop below do nothing after a failed query.
                nGroup = 0;
            }
            for (AX_ELEMENT* pzGroup : ax_AsmConvTake(nGroup, ppzGroup)) {
                _AX_BODY* pzNew = nullptr;
                if (st_CnvGroupV1ToV2(zRun, pzGroup, &pzNew) != 0) {
                    ax_Warn(acName, 16, "st_CnvGroupV1ToV2");
                    continue;
                }
                bConverted = true;
                if (ax_delatr(&pzGroup) != 0)
                    return ax_Fail(acName, 14, "ax_delatr");
            }
        }
        // Only a body emptied here goes: an empty model stays as it was read.
        if (bConverted) {
            int bEmpty = 0;
            // Elements that belonged to no converted group are still in the former body and keep
            // it from being deleted.
            if (ax_IsEmptyBody2(pzBody, 0, &bEmpty) != 0)
                return ax_Fail(acName, 21, "st_IsEmptyBody");
            if (bEmpty != 0 && ax_DeleteBody(&pzBody) != 0)
                return ax_Fail(acName, 22, "ax_DeleteBody");
        }
        return iRc;
    });
}
