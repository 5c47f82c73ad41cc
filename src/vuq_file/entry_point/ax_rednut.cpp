/*
 * Reads a neutral file, package or text, into the current model and brings it into the form the
 * caller works with. The read entry points meet in st_rednut, whose worker st_rednut2 notes what
 * the model already holds, picks the package or text reader by the first 80 bytes, and puts the
 * old state back. Afterwards ax_rednut converts version 3 content to the version 2 form, q3_rednut
 * converts older attributes to version 3, and st_ReadRawQox converts nothing. The model needs an
 * open stream beforehand, and a file name for packages. The element tables and the invalid-UV flag
 * are static, so reads must not overlap.
 */
#include "vuq_file/entry_point/ax_rednut.h"

#include "vuq_file/entry_point/ax_CheckFileType.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/ax_ReadAllBodyData.h"
#include "vuq_file/entry_point/ax_ReadHeader.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/ax_HandleReferenceId.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/KevEventListener.h"
#include "vuq_access/model_data/ax_ModelQox3ReaderOption.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/ax_CnvAssemblyFormV1ToV2.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInModelAndAssembly.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/conversion/q3_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_qox3/xml/KelQox3MvqReader.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_MessageCatalogue.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One table for each element kind, shared by the whole process. A table owns its pointer array but
// not the elements in it, so freeing a table deletes no element.
AX_REDNUT_ELEMENT_TABLE s_azTable[AX_REDNUT_TABLE_NUM] = {};
// Raised through the setter during a read; st_rednut looks at it after the read and lowers it only
// when ax_RemoveInvalidUV succeeded.
int32_t s_iInvalidUvFlag = 0;

} // namespace

// The pointer leads to the live static table, not to a copy. A kind outside 0 to
// AX_REDNUT_TABLE_NUM - 1 gives null, which the functions below test for.
AX_REDNUT_ELEMENT_TABLE* ax_GetRednutElementTable(int32_t iKind)
{
    if (iKind < 0 || iKind >= AX_REDNUT_TABLE_NUM)
        return nullptr;
    return &s_azTable[iKind];
}

int32_t ax_GetRednutInvalidUvFlag()
{
    return s_iInvalidUvFlag;
}

void ax_SetRednutInvalidUvFlag(int32_t iFlag)
{
    s_iInvalidUvFlag = iFlag;
}

void ax_FreeRednutElementTables()
{
    for (AX_REDNUT_ELEMENT_TABLE& zTable : s_azTable) {
        // A read that ended early must not leak its array into the next run.
        ax_free(reinterpret_cast<void**>(&zTable.apzElement));
        // With a capacity of 0, ax_SetRednutElement refuses every index until the table is
        // allocated again.
        zTable.nCapacity = 0;
        zTable.nCount = 0;
    }
}

void ax_ResetRednutState()
{
    ax_FreeRednutElementTables();
    s_iInvalidUvFlag = 0;
}

// Returns 1 for an unknown kind or a capacity that is negative or above INT32_MAX, and 2 when no
// memory was given. The old array goes before the new one is requested, so after a 2 the table is
// empty rather than still holding its former contents. A capacity of 0 is a success without an
// array.
int ax_AllocateRednutElementTable(int32_t iKind, int64_t nCapacity)
{
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
    if (pzTable == nullptr || nCapacity < 0 || nCapacity > INT32_MAX)
        return 1;
    ax_free(reinterpret_cast<void**>(&pzTable->apzElement));
    pzTable->nCapacity = 0;
    pzTable->nCount = 0;
    if (nCapacity == 0)
        return 0;
    void* pArray = nullptr;
    if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(AX_ELEMENT*), &pArray) != 0 || pArray == nullptr)
        return 2;
    pzTable->apzElement = static_cast<AX_ELEMENT**>(pArray);
    pzTable->nCapacity = static_cast<int32_t>(nCapacity);
    return 0;
}

// An index outside the allocated range, or a table without an array, is ignored without a report.
void ax_SetRednutElement(int32_t iKind, int64_t iIndex, AX_ELEMENT* pzElement)
{
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
    if (pzTable == nullptr || pzTable->apzElement == nullptr || iIndex < 0 || iIndex >= pzTable->nCapacity)
        return;
    pzTable->apzElement[iIndex] = pzElement;
    // nCount is the highest index set plus one, not the number of elements: setting only index 4
    // in a new table makes it 5, and slots 0 to 3 count as filled range too.
    if (pzTable->nCount < iIndex + 1)
        pzTable->nCount = static_cast<int32_t>(iIndex + 1);
}

// Takes an element out of its table so that later lookups do not meet a pointer to it. Slots are
// set to null and not closed up, because the position of the other elements is their key; nCount
// stays as it is.
void ax_ForgetRednutElement(int32_t iKind, const AX_ELEMENT* pzElement, int32_t iIdHint)
{
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
    if (pzTable == nullptr || pzTable->apzElement == nullptr || pzElement == nullptr)
        return;
    const int32_t nFilled = pzTable->nCount < pzTable->nCapacity ? pzTable->nCount : pzTable->nCapacity;
    // The hint is an id counted from 1, so id 7 is looked for in slot 6. A hit clears that one
    // slot and spares the search; otherwise the whole filled range is searched and each slot
    // holding the element is cleared.
    if (iIdHint >= 1 && iIdHint <= nFilled && pzTable->apzElement[iIdHint - 1] == pzElement) {
        pzTable->apzElement[iIdHint - 1] = nullptr;
        return;
    }
    // Only a file whose ids are not their positions gets here.
    for (int32_t i = 0; i < nFilled; ++i)
        if (pzTable->apzElement[i] == pzElement)
            pzTable->apzElement[i] = nullptr;
}

// ---- Reading a neutral file into the current model ----

namespace {

// The ST_KIND_ values are the choices of ax_ReadQoxBeforePreProcessForVuqInternalUse.
// ST_HEADER_BYTES is also the smallest file that can be read, since a shorter one fails before its
// format is known.
enum : int {
    ST_HEADER_BYTES = 80,
    ST_MESSAGE_READING = 1,
    ST_MESSAGE_END_OF_READING = 5,
    ST_KIND_Q3 = 0,
    ST_KIND_AX = 1,
    ST_KIND_RAW = 2,
};

// What the model held before a read: the bodies with their load flags, the
// assemblies with their indices, and whether it had an input/output option.
struct StExistObj {
    // The vectors go in pairs: viLoad[i] belongs to vBody[i], and the two index vectors follow
    // their element vectors in the same way. The pointers are borrowed from the model.
    std::vector<_AX_BODY*> vBody;
    std::vector<int32_t> viLoad;
    std::vector<AX_ELEMENT*> vAssembly;
    std::vector<int32_t> viAssemblyIndex;
    std::vector<AX_ELEMENT*> vInstance;
    std::vector<int32_t> viInstanceIndex;
    bool bHadIOOption = false;
};

// Takes over the array apz: its pointers are copied and the array is freed, also when iRc reports
// a failure. A failure gives an empty list, so the caller must still test iRc to tell it from a
// list that has no entries.
std::vector<AX_ELEMENT*> st_ListOf(int iRc, int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (iRc == 0)
        for (int i = 0; i < n; ++i)
            v.push_back(apz[i]);
    void* p = apz;
    ax_free(&p);
    return v;
}

bool st_ModelBodies(std::vector<_AX_BODY*>* pv)
{
    return ax_GetModelBodyList(ax_GetModel(), pv);
}

bool st_ModelAssemblies(std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetModelAllAssembly(ax_GetModel(), &n, &apz);
    *pv = st_ListOf(iRc, n, apz);
    return iRc == 0;
}

bool st_ModelInstances(std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAsmInst(&n, &apz);
    *pv = st_ListOf(iRc, n, apz);
    return iRc == 0;
}

// Elements that were there keep their saved indices; every element whose
// index is still 0 then follows the largest of them, in collection order.
void st_RestoreIndices(const std::vector<AX_ELEMENT*>& vNow, const std::vector<AX_ELEMENT*>& vOld,
                       const std::vector<int32_t>& viOld)
{
    // Setting all to 0 first makes the new elements recognizable. With old indices 2 and 5 and two
    // new elements, the old ones get 2 and 5 back and the new ones become 6 and 7. An old element
    // saved with index 0 is numbered like a new one.
    for (AX_ELEMENT* p : vNow)
        ax_setidx(p, 0);
    int32_t iLargest = 0;
    for (size_t i = 0; i < vOld.size(); ++i) {
        ax_setidx(vOld[i], viOld[i]);
        iLargest = std::max(iLargest, viOld[i]);
    }
    for (AX_ELEMENT* p : vNow) {
        int32_t iIndex = 0;
        if (ax_getidx(p, &iIndex) == 0 && iIndex == 0)
            ax_setidx(p, ++iLargest);
    }
}

// Saves and changes in one pass: load flags become 1, and the indices of assemblies and instances
// become 0. After a success the caller therefore owes a call of st_RestoreExistObj, which
// st_rednut2 ties to its own exit.
int st_StoreExistObj(StExistObj* pz)
{
    static const char* const acName = "st_StoreExistObj";
    if (!st_ModelBodies(&pz->vBody))
        return ax_Fail(acName, 11, "ax_GetModelAllBody");
    for (_AX_BODY* pzBody : pz->vBody) {
        int iLoad = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
            return ax_Fail(acName, 13, "ax_GetBodyLoadF");
        pz->viLoad.push_back(iLoad);
        // The readers skip what is there already.
        if (ax_SetBodyLoadF(pzBody, 1) != 0)
            return ax_Fail(acName, 13, "ax_SetBodyLoadF");
    }
    if (!st_ModelAssemblies(&pz->vAssembly))
        return ax_Fail(acName, 21, "ax_GetAllAssembly");
    for (AX_ELEMENT* pzAssembly : pz->vAssembly) {
        int32_t iIndex = 0;
        if (ax_getidx(pzAssembly, &iIndex) != 0 || ax_setidx(pzAssembly, 0) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        pz->viAssemblyIndex.push_back(iIndex);
    }
    if (!st_ModelInstances(&pz->vInstance))
        return ax_Fail(acName, 31, "ax_GetAllAsmInst");
    for (AX_ELEMENT* pzInstance : pz->vInstance) {
        int32_t iIndex = 0;
        if (ax_getidx(pzInstance, &iIndex) != 0 || ax_setidx(pzInstance, 0) != 0)
            return ax_Fail(acName, 32, "ax_getidx");
        pz->viInstanceIndex.push_back(iIndex);
    }
    mox::KxmSmartPtr<mox::KxmAttribute> pzOption;
    if (ax_GetQox3IOOptionFromAxModel(&pzOption) != 0)
        return ax_Fail(acName, 41, "ax_GetQox3IOOptionFromAxModel");
    // Only the presence of the option is kept, because the restore needs it just to decide whether
    // the option from the file must go.
    pz->bHadIOOption = !pzOption.IsNull();
    return 0;
}

// The attributes that a package read created, as the model's listener
// collects them; the numbering of the new ones follows the model's.
typedef vuq::KevEventListener::AttributeList StNewAttributes;

// With a null pvzNew, as after a failed read, only load flags and indices are put back. With a
// list, the file's option is also settled and the new attributes are numbered.
int st_RestoreExistObj(const StExistObj& z, StNewAttributes* pvzNew)
{
    static const char* const acName = "st_RestoreExistObj";
    int iRc = 0;
    for (size_t i = 0; i < z.vBody.size(); ++i)
        if (ax_SetBodyLoadF(z.vBody[i], z.viLoad[i]) != 0)
            iRc = ax_Fail(acName, 11, "ax_SetBodyLoadF");
    if (!z.vAssembly.empty()) {
        std::vector<AX_ELEMENT*> vNow;
        if (!st_ModelAssemblies(&vNow))
            return ax_Fail(acName, 21, "ax_GetAllAssembly");
        // A larger number than before means that the read added assemblies, which need numbers
        // behind the old ones. Otherwise the saved indices can simply be written back.
        if (vNow.size() > z.vAssembly.size())
            st_RestoreIndices(vNow, z.vAssembly, z.viAssemblyIndex);
        else
            for (size_t i = 0; i < z.vAssembly.size(); ++i)
                ax_setidx(z.vAssembly[i], z.viAssemblyIndex[i]);
    }
    if (!z.vInstance.empty()) {
        std::vector<AX_ELEMENT*> vNow;
        if (!st_ModelInstances(&vNow))
            return ax_Fail(acName, 21, "ax_GetAllAsmInst");
        if (vNow.size() > z.vInstance.size())
            st_RestoreIndices(vNow, z.vInstance, z.viInstanceIndex);
        else
            for (size_t i = 0; i < z.vInstance.size(); ++i)
                ax_setidx(z.vInstance[i], z.viInstanceIndex[i]);
    }
    if (pvzNew == nullptr)
        return iRc;
    // The model keeps the option it had; the one the file brought goes.
    if (z.bHadIOOption) {
        for (auto it = pvzNew->begin(); it != pvzNew->end(); ++it) {
            if (it->IsNull() || (*it)->GetAttributeType() != AX_QOX3_IO_OPTION_ATTRIBUTE_TYPE)
                continue;
            // The handle is taken while the iterator is still valid. The erase ends that, which is
            // why both ways on from here leave the loop, and it also keeps the deleted attribute
            // out of the numbering below.
            AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(*it);
            pvzNew->erase(it);
            if (pzHandle == nullptr || ax_delatr(&pzHandle) != 0)
                return ax_Fail(acName, 21, "ax_delatr");
            break;
        }
    }
    int iMax = 0;
    if (ax_MaxAttrIdModel(&iMax) != 0)
        return ax_Fail(acName, 21, "ax_MaxAttrIdModel");
    // A negative maximum counts as 0, so the first new attribute gets 1. With a maximum of 12,
    // three new attributes get 13, 14 and 15 in the order they were collected.
    if (iMax < 0)
        iMax = 0;
    for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute : *pvzNew) {
        AX_ELEMENT* pzHandle = pzAttribute.IsNull() ? nullptr : vuq::KelElementCast::GetQox2Attribute(pzAttribute);
        if (pzHandle == nullptr || ax_setidx(pzHandle, ++iMax) != 0)
            return ax_Fail(acName, 21, "ax_setidx");
    }
    return iRc;
}

// From version 2.3 an assembly's attribute is written among the model's,
// with 100000 added to its type and the assembly as its last related
// element: it goes back to its assembly with its own type.
enum : int { ST_ASSEMBLY_ATTRIBUTE_OFFSET = 100000 };

// Moves one attribute from the model's list to its assembly's list; type 100029, for instance,
// ends as type 29. Types below 100000 are left alone with 0. The related elements and the type of
// the last one are checked before the first change, so an attribute refused there stays as it was
// read.
int st_ModifyAssemblyAttribute(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ModifyAssemblyAttribute";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 11, "ax_GetAttrType");
        if (iType < ST_ASSEMBLY_ATTRIBUTE_OFFSET)
            return 0;
        int nRelated = 0;
        char* acTypes = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        const int iRc = ax_GetAttrRelatedElement(pzAttr, &nRelated, &acTypes, &apzRelated);
        // The element types are not needed here, but the call hands out their array too, so it is
        // freed at once, whatever the result.
        void* pvTypes = acTypes;
        ax_free(&pvTypes);
        const std::vector<AX_ELEMENT*> vRelated = st_ListOf(iRc, nRelated, apzRelated);
        if (iRc != 0)
            return ax_Fail(acName, 12, "ax_GetAttrRelatedElement");
        if (vRelated.empty())
            return ax_Fail(acName, 13, "no related element in assembly attribute");
        AX_ELEMENT* pzAssembly = vRelated.back();
        if (pzAssembly == nullptr)
            return ax_Fail(acName, 13, "ax_GetAtuElement");
        char cType = 0;
        if (ax_GetElementType(pzAssembly, &cType) != 0)
            return ax_Fail(acName, 15, "ax_GetElementType");
        if (static_cast<unsigned char>(cType) != AX_TYPE_ASSEMBLY)
            return ax_Fail(acName, 16, "the last element should be assembly");
        int fEmpty = 0;
        // The attribute leaves the model's list before it enters the assembly's, so that it is not
        // linked in both.
        if (ax_RemoveFromList(pzAttr, AX_LIST_MODEL_ATTRIBUTE, &fEmpty) != 0)
            return ax_Fail(acName, 21, "ax_RemoveFromList");
        if (ax_PushBack(pzAttr, pzAssembly, AX_LIST_ASSEMBLY_ATTRIBUTE) != 0)
            return ax_Fail(acName, 22, "ax_PushBack");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzMoxAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        const mox::KxmSmartPtr<mox::KxmElement> pzTarget = vuq::KacElementCast::GetElementForAttrUse(pzAssembly, false);
        if (pzMoxAttr.IsNull() || pzTarget.IsNull())
            return ax_Fail(acName, 23, "ax_DeleteAtu");
        // The assembly was a related element only to say where the attribute belongs. Now that it
        // is the owner, the pair under "$RelElem" is taken away.
        const int32_t iCode = pzMoxAttr->PrepareGruhMeaningCode("$RelElem");
        pzMoxAttr->RemoveGruhPair(pzTarget, iCode);
        if (ax_SetAttrType(pzAttr, iType - ST_ASSEMBLY_ATTRIBUTE_OFFSET) != 0)
            return ax_Fail(acName, 31, "ax_SetAttrType");
        return 0;
    });
}

// Every model attribute of an assembly goes back to it.
int st_ModifyAssemblyAttributeAll()
{
    std::vector<AX_ELEMENT*> vAttr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The loop works on a copied list, because st_ModifyAssemblyAttribute takes attributes out of
    // the model's list while it runs.
    const int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ATTRIBUTE, &n, &apz);
    vAttr = st_ListOf(iRc, n, apz);
    if (iRc != 0)
        return ax_Fail("st_ModifyAssemblyAttribute", 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzAttr : vAttr) {
        // The first failure ends the pass with its own code; attributes moved before it stay
        // moved.
        const int iModify = st_ModifyAssemblyAttribute(pzAttr);
        if (iModify != 0)
            return iModify;
    }
    return 0;
}

// An attribute of type 29 ends with the line that names its referred
// element, which the writer adds on every write: read back, the line goes
// again, and the element it names (by element type and reference id in
// the body) gets the attribute.
enum : int { ST_REFERRING_ATTRIBUTE_TYPE = 29, ST_NO_ELEMENT_TYPE = 255 };
const char* const ST_REFERRED_KEYWORD = "REFERRED_ELEMENT_IN_BODY";

// The body that an assembly element names: its first related element, or
// the content of the last instance of the instance path that stands
// there. Null when it is no body; 21 when the elements cannot be read.
int st_GetAssyElementBody(const char* acName, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody)
{
    *ppzBody = nullptr;
    // Fetches the related elements as a vector and frees both arrays the call hands out, whether
    // it succeeded or not.
    auto fnRelated = [](AX_ELEMENT* pz, std::vector<AX_ELEMENT*>* pv) {
        int n = 0;
        char* acTypes = nullptr;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetAttrRelatedElement(pz, &n, &acTypes, &apz);
        void* pvTypes = acTypes;
        ax_free(&pvTypes);
        *pv = st_ListOf(iRc, n, apz);
        return iRc;
    };
    std::vector<AX_ELEMENT*> vRelated;
    // No related element, or a null first one, is an error here, while a first element that merely
    // is no body ends with 0 and a null body.
    if (fnRelated(pzAttr, &vRelated) != 0 || vRelated.empty() || vRelated.front() == nullptr)
        return ax_Fail(acName, 21, "ax_GetAttrRelatedElement");
    AX_ELEMENT* pzFirst = vRelated.front();
    // A first element that is itself an attribute is the instance path. The loop keeps overwriting
    // pzLast, so for a path of instances P and then Q the content of Q counts.
    if (pzFirst->m_eTypeSelf == AX_TYPE_ATTRIBUTE) {
        std::vector<AX_ELEMENT*> vPath;
        if (fnRelated(pzFirst, &vPath) != 0)
            return ax_Fail(acName, 21, "ax_GetInstancePathAllInfo");
        AX_ELEMENT* pzLast = nullptr;
        for (AX_ELEMENT* pz : vPath)
            if (pz != nullptr && pz->m_eTypeSelf == AX_TYPE_ASMINST)
                pzLast = pz;
        if (pzLast == nullptr)
            return 0;
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        if (ax_GetInstanceContent(pzLast, &ucType, &pzContent) != 0)
            return ax_Fail(acName, 22, "ax_GetInstanceContent");
        // An instance may hold something other than a body; the result is then null, and the
        // caller leaves the attribute without a referred element.
        pzFirst = ucType == AX_TYPE_BODY ? pzContent : nullptr;
    }
    if (pzFirst != nullptr && pzFirst->m_eTypeSelf == AX_TYPE_BODY)
        *ppzBody = pzFirst;
    return 0;
}

// A last line of "REFERRED_ELEMENT_IN_BODY 12,5" is taken off, and the element of type 12 with
// reference id 5 in the named body gets the attribute. Attributes of other types, or without data,
// are left alone with 0.
int st_ModifyOneAssyElement(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ModifyOneAssyElement";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 1, "ax_GetAttrType");
        if (iType != ST_REFERRING_ATTRIBUTE_TYPE)
            return 0;
        int nData = 0;
        if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
            return ax_Fail(acName, 12, "ax_GetAttrDataLen");
        if (nData <= 0)
            return 0;
        char* acLine = nullptr;
        if (ax_GetAttrData(pzAttr, nData - 1, &acLine) != 0)
            return ax_Fail(acName, 13, "ax_GetAttrData");
        // "%63s" fills at most 63 characters and the terminator, so a long first word in the file
        // cannot run past this buffer.
        char acKeyword[64] = {0};
        int iElementType = 0;
        int iElementIndex = 0;
        const int nScanned =
            acLine == nullptr ? 0 : std::sscanf(acLine, "%63s %d,%d", acKeyword, &iElementType, &iElementIndex);
        void* pvLine = acLine;
        ax_free(&pvLine);
        // Only a line with all three parts and the exact keyword is treated as the reference, so
        // an attribute whose last line is ordinary data keeps it.
        if (nScanned != 3 || std::strcmp(acKeyword, ST_REFERRED_KEYWORD) != 0)
            return 0;
        // The line is removed before the element is looked for, so it also goes when it names no
        // element or the body turns out to be null.
        if (ax_FreeAttrDataAdditional(pzAttr, nData - 1) != 0)
            return ax_Fail(acName, 14, "ax_FreeAttrDataAdditional");
        if (iElementType == ST_NO_ELEMENT_TYPE || iElementIndex < 0)
            return 0;
        AX_ELEMENT* pzBody = nullptr;
        const int iRc = st_GetAssyElementBody(acName, pzAttr, &pzBody);
        if (iRc != 0)
            return iRc;
        if (pzBody == nullptr)
            return 0;
        AX_ELEMENT* pzElement = nullptr;
        if (ax_GetBodyReferredElement(pzBody, iElementType, iElementIndex, &pzElement) != 0)
            return ax_Fail(acName, 23, "ax_GetBodyReferredElement");
        // An element that the body does not have is no error: the attribute then stays without a
        // referred element.
        if (pzElement != nullptr && ax_ForceToAttachAttribute(pzElement, pzAttr) != 0)
            return ax_Fail(acName, 24, "ax_ForceToAttachAttribute");
        return 0;
    });
}

// Goes through the model's attributes first and then through those of each assembly, since
// attributes of type 29 can stand in either list. The first failure ends the pass.
int st_ModifyAssyElementAll()
{
    static const char* const acName = "st_ModifyAssyElementAll";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ATTRIBUTE, &n, &apz);
    std::vector<AX_ELEMENT*> vAttr = st_ListOf(iRc, n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzAttr : vAttr)
        if (st_ModifyOneAssyElement(pzAttr) != 0)
            return ax_Fail(acName, 1, "st_ModifyOneAssyElement");
    iRc = ax_GetAllAssembly(&n, &apz);
    const std::vector<AX_ELEMENT*> vAssembly = st_ListOf(iRc, n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetAllAssembly");
    for (AX_ELEMENT* pzAssembly : vAssembly) {
        iRc = ax_GetAllElement(pzAssembly, AX_LIST_ASSEMBLY_ATTRIBUTE, &n, &apz);
        vAttr = st_ListOf(iRc, n, apz);
        if (iRc != 0)
            return ax_Fail(acName, 12, "ax_GetAllElement");
        for (AX_ELEMENT* pzAttr : vAttr)
            if (st_ModifyOneAssyElement(pzAttr) != 0)
                return ax_Fail(acName, 12, "st_ModifyOneAssyElement");
    }
    return 0;
}

// A package: the package reader reads it by name; the model's stream is
// closed and cleared.
int st_ReadPackage(FILE* pzFile, int32_t iVersion, int bKeepFlags, const StExistObj& zExist,
                   std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "st_rednut2";
    // Errors here carry the name of st_rednut2, the caller, with codes that tell the steps apart.
    if (iVersion != 1 && iVersion != 2)
        return ax_Fail(acName, AX_REDNUT_RC_MVQ_VERSION, "Not Supported Mvq Version");
    _AX_MODEL* pzModel = ax_GetModel();
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(pzModel, &pzSession) != 0 || pzSession == nullptr)
        return ax_Fail(acName, AX_REDNUT_RC_SESSION, "q3_GetModel");
    int iPartWise = 0;
    ax_GetSwitch(AX_SW_PART_WISE_CNV, &iPartWise);
    // The parser stays ready from the first of the files read part by part.
    if (iPartWise != 0 && pzSession->IncrementFileReadCount() == 1 &&
        ax_InitializeModelQox3ParserInitializer(pzModel) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_PARSER, "ax_InitializeModelQox3ParserInitializer");
    char acFile[AX_FILE_NAME_SIZE] = {0};
    // The name is fetched before the stream is given up, so a model without a usable name fails
    // with its stream still in place.
    if (ax_GetModelFileNameToRead(pzModel, acFile) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_FILE_NAME, "ax_GetModelFileNameToRead");
    // The model's stream goes; the package is read by name.
    (void)pzFile;
    if (ax_SetModelFilePtrToRead(pzModel, nullptr) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_CLOSE, "ax_SetModelFilePtrToRead");
    if (ax_ReadQox3Mvq(pzSession, acFile, bKeepFlags != 0) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_PACKAGE, "ax_ReadQox3Mvq");
    if (pvBody != nullptr) {
        // The bodies the read made: those the model did not hold before.
        pvBody->clear();
        std::vector<_AX_BODY*> vNow;
        st_ModelBodies(&vNow);
        // With P and Q in the model before and P, Q and R now, only R is reported.
        for (_AX_BODY* p : vNow)
            if (std::find(zExist.vBody.begin(), zExist.vBody.end(), p) == zExist.vBody.end())
                pvBody->push_back(p);
    }
    return 0;
}

// Reads the header first, because it supplies the version on which the later steps depend, then
// the bodies, and then adapts the result to that version. Failed steps mostly end the read, but
// two of the conversions only warn.
int st_ReadText(FILE* pzFile, std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "st_rednut2";
    _AX_MODEL* pzModel = ax_GetModel();
    _AX_BODY* pzCurrent = nullptr;
    // Noted before the header is read, so that it tells about the model as it was; it serves to
    // refuse a version 1 file on top of existing content.
    const bool bHadCurrent = ax_GetCurrentBody(&pzCurrent) == 0 && pzCurrent != nullptr;
    int nHeaderBody = 0;
    _AX_BODY** apzHeaderBody = nullptr;
    if (ax_ReadHeader(pzFile, &nHeaderBody, &apzHeaderBody) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_HEADER, "ax_ReadHeader");
    // Frees the array of header bodies on every return below. The bodies themselves belong to the
    // model, and pvBody receives copies of the pointers.
    struct Release {
        _AX_BODY*** p;
        ~Release()
        {
            void* pv = *p;
            ax_free(&pv);
        }
    } zRelease{&apzHeaderBody};
    int32_t iMajor = 0;
    int32_t iMinor = 0;
    if (ax_GetModelInputNutFileVer(pzModel, &iMajor, &iMinor, nullptr, nullptr) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_BODY_DATA, "ax_GetModelInputNutFileVer");
    if (iMajor <= 1) {
        if (bHadCurrent)
            return ax_Fail(acName, AX_REDNUT_RC_QOX1_ADDITIONAL, "QOX1 does not support additional reading");
        // The switch is read again just below, so for version 1 iPartWise becomes 0 and the bodies
        // are read at once.
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
    }
    int iPartWise = 0;
    ax_GetSwitch(AX_SW_PART_WISE_CNV, &iPartWise);
    bool bReadBodies = true;
    if (iPartWise == 1) {
        int iType = 0;
        const int iRc = ax_CheckFileType(&iType);
        // Only a result above 0 is an error. A result below 0 goes on and reads the bodies from
        // this file; they are left out only for 0 together with AX_MODEL_FILE_MULTI.
        if (iRc > 0)
            return ax_Fail(acName, AX_REDNUT_RC_FILE_TYPE, "ax_CheckInputFileType");
        // Per-body files are read one at a time later.
        bReadBodies = !(iRc == 0 && iType == AX_MODEL_FILE_MULTI);
    }
    if (bReadBodies && ax_ReadAllBodyData(pzFile, nullptr) != 0)
        return ax_Fail(acName, AX_REDNUT_RC_BODY_DATA, "ax_ReadAllBodyData");
    double dUnit = 1.0;
    // The file's unit moves to the original unit and the model's own unit becomes 1.0: a file with
    // 25.4 ends with 25.4 as original unit and 1.0 as unit.
    if (ax_GetModelUnit(pzModel, &dUnit) == 0) {
        ax_SetModelOrgUnit(pzModel, dUnit);
        ax_SetModelUnit(pzModel, 1.0);
    }
    // The tables serve the body reading only, so their arrays are released before the conversions
    // start.
    ax_FreeRednutElementTables();
    if (iMajor < 2 && ax_CnvAssemblyFormV1ToV2() != 0)
        ax_Warn(acName, 14, "ax_CnvAssemblyFormV1ToV2");
    // Major and minor form one number: 2.2 gives 22 and is passed over, 2.3 gives 23 and 3.0 gives
    // 30, which both enter.
    if (10 * iMajor + iMinor >= 23) {
        // This pass must come before the next one: an assembly's attribute still has 100029 as its
        // type here, and the next pass acts only on 29.
        if (st_ModifyAssemblyAttributeAll() != 0)
            return ax_Fail(acName, AX_REDNUT_RC_BODY_DATA, "st_ModifyAssemblyAttribute");
        if (st_ModifyAssyElementAll() != 0)
            return ax_Fail(acName, AX_REDNUT_RC_BODY_DATA, "st_ModifyAssyElementAll");
    }
    if (iPartWise == 1) {
        std::vector<_AX_BODY*> vBody;
        if (!st_ModelBodies(&vBody))
            return ax_Fail(acName, AX_REDNUT_RC_LOAD_FLAG, "ax_DoForAll");
        // This also sets the bodies that were there before to 0; st_RestoreExistObj later returns
        // their saved flags.
        for (_AX_BODY* p : vBody)
            if (ax_SetBodyLoadF(p, 0) != 0)
                return ax_Fail(acName, AX_REDNUT_RC_LOAD_FLAG, "ax_DoForAll");
    }
    if (ax_TerminatePreparedV2AttributeInModelAndAssembly() != 0)
        ax_Warn(acName, 31, "ax_TerminatePreparedV2AttributeInModelAndAssembly");
    if (pvBody != nullptr) {
        pvBody->clear();
        // From version 2 on, the header lists the bodies of this file. For version 1 all bodies of
        // the model are taken, which fits because such a file is refused when a current body was
        // already set.
        if (iMajor > 1) {
            pvBody->assign(apzHeaderBody, apzHeaderBody + nHeaderBody);
        } else if (!st_ModelBodies(pvBody)) {
            return ax_Fail(acName, AX_REDNUT_RC_BODY_LIST, "ax_GetModelAllBody");
        }
    }
    return 0;
}

// The frame around both readers: it lends the listener its lists, stores the old state, picks the
// reader and restores. bKeepFlags matters only to the package reader. An exception ends as
// AX_REDNUT_RC_INTERNAL, and the local guards still run.
int st_rednut2(int bKeepFlags, std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "st_rednut2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_REDNUT_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        FILE* pzFile = nullptr;
        if (pzModel == nullptr || ax_GetModelFilePtrToRead(pzModel, &pzFile) != 0 || pzFile == nullptr)
            return ax_Fail(acName, AX_REDNUT_RC_NO_STREAM, "ax_GetModelFilePtrToRead");
        // The model's listener collects what a package read creates, for
        // this read only.
        vuq::KelQox3XmlReaderEventListener* pzReaderListener = nullptr;
        if (ax_GetModelQox3XmlReaderEventListener(pzModel, &pzReaderListener) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelQox3XmlReaderEventListener", __FILE__, __LINE__);
        // Both lists are declared before zLend, so its destructor takes them away from the
        // listener before they are destroyed.
        StNewAttributes vzNewAttributes;
        vuq::KevEventListener::ComponentList vzNewComponents;
        struct Lend {
            vuq::KevEventListener* pz;
            ~Lend()
            {
                if (pz != nullptr) {
                    pz->SetCreatedAttributeList(nullptr);
                    pz->SetCreatedComponentList(nullptr);
                }
            }
        } zLend{dynamic_cast<vuq::KevEventListener*>(pzReaderListener)};
        // A listener of another class makes the cast null. Nothing is collected then, and the
        // restore finds no new attributes to number or option to delete.
        if (zLend.pz != nullptr) {
            zLend.pz->SetCreatedAttributeList(&vzNewAttributes);
            zLend.pz->SetCreatedComponentList(&vzNewComponents);
        }
        StExistObj zExist;
        if (st_StoreExistObj(&zExist) != 0)
            return ax_Fail(acName, AX_REDNUT_RC_STORE, "st_StoreExistObj");
        // The bodies that were there get their flags back on every way out.
        struct Restore {
            // Held by reference, so zExist has to be declared before this guard. The guard is set
            // up only after the store succeeded, so it does not work on half-filled vectors.
            const StExistObj& z;
            bool bDone = false;
            ~Restore()
            {
                if (!bDone)
                    st_RestoreExistObj(z, nullptr);
            }
        } zRestore{zExist};
        char acHeader[ST_HEADER_BYTES + 1] = {0};
        if (std::fread(acHeader, 1, ST_HEADER_BYTES, pzFile) != static_cast<size_t>(ST_HEADER_BYTES))
            return ax_Fail(acName, AX_REDNUT_RC_SHORT_HEADER, "Failed to Read Header");
        // Back to the start, because the text reader reads the header again from the first byte.
        if (std::fseek(pzFile, 0, SEEK_SET) != 0)
            return ax_Fail(acName, AX_REDNUT_RC_SHORT_HEADER, "Failed to Read Header");
        int32_t iMvqVersion = 0;
        const bool bPackage = vuq::KelQox3MvqReader::IsMvqHeader(acHeader, &iMvqVersion);
        const int iRc = bPackage ? st_ReadPackage(pzFile, iMvqVersion, bKeepFlags, zExist, pvBody)
                                 : st_ReadText(pzFile, pvBody);
        // On this way out bDone is still false, so the destructor puts flags and indices back
        // without touching new attributes.
        if (iRc != 0)
            return iRc;
        // Set before the call, so that the destructor does not restore a second time, even when
        // this restore fails.
        zRestore.bDone = true;
        if (st_RestoreExistObj(zExist, &vzNewAttributes) != 0)
            return ax_Fail(acName, AX_REDNUT_RC_RESTORE, "st_RestoreExistObj");
        return 0;
    });
}

// Wraps the read in its status messages. The closing message is reported after a failed read too,
// and the return code is that of st_rednut2.
int st_rednut(int bKeepFlags, std::vector<_AX_BODY*>* pvBody)
{
    KxuAutoRestoreLocale zLocale;
    char acMessage[AX_MESSAGE_BUFFER_SIZE] = {0};
    ax_GetMessageString(ST_MESSAGE_READING, 0, nullptr, acMessage);
    ax_ReportStatus(acMessage);
    const int iRc = st_rednut2(bKeepFlags, pvBody);
    if (iRc != 0)
        ax_ErrorPush("st_rednut", iRc, "st_rednut2", __FILE__, __LINE__);
    // Also runs after a failed read. When the removal fails, the flag stays up and the next read
    // tries again; the return code does not show it.
    if (ax_GetRednutInvalidUvFlag() != 0 && ax_RemoveInvalidUV() == 0)
        ax_SetRednutInvalidUvFlag(0);
    ax_GetMessageString(ST_MESSAGE_END_OF_READING, 0, nullptr, acMessage);
    ax_ReportStatus(acMessage);
    return iRc;
}

// JQ_REMOVE_CHECK_RESULT of 1: the check results go, from every body the
// attributes of type 99 and then of 100 to 220 (a body's first failure
// ends its removal), then the model's of type 99.
enum : int {
    ST_CHECK_RESULT_TYPE = 99,
    ST_CHECK_RESULT_FIRST = 100,
    ST_CHECK_RESULT_LAST = 220,
};

void st_RemoveCheckResultIfAsked()
{
    const char* acValue = std::getenv("JQ_REMOVE_CHECK_RESULT");
    // atoi reads leading digits, so "1" and "1x" both ask for the removal, while "yes" gives 0 and
    // does not.
    if (acValue == nullptr || std::atoi(acValue) != 1)
        return;
    std::vector<_AX_BODY*> vBody;
    st_ModelBodies(&vBody);
    for (_AX_BODY* pzBody : vBody) {
        AX_ELEMENT* pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        if (ax_RemoveAttributeOwnerAll(pzOwner, ST_CHECK_RESULT_TYPE) != 0)
            continue;
        for (int iType = ST_CHECK_RESULT_FIRST; iType <= ST_CHECK_RESULT_LAST; ++iType)
            if (ax_RemoveAttributeOwnerAll(pzOwner, iType) != 0)
                break;
    }
    ax_RemoveAttributeOwnerAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), ST_CHECK_RESULT_TYPE);
}

// Meaningful only after a read, which is when the model holds the version of the file; the callers
// ask for it right after st_rednut succeeded.
int st_InputMajor(int32_t* piMajor)
{
    return ax_GetModelInputNutFileVer(ax_GetModel(), piMajor, nullptr, nullptr, nullptr);
}

} // namespace

// Reads and leaves the model in version 2 form. A failed read keeps its own code, and codes 10 to
// 13 stand for the steps after it. Files below major version 3 need no conversion and return
// early.
int ax_rednut(int bKeepFlags)
{
    static const char* const acName = "ax_rednut";
    const int iRc = KXU_GUARD_RC(acName, static_cast<int>(AX_REDNUT_RC_INTERNAL), [&] {
        const int iRead = st_rednut(bKeepFlags, nullptr);
        if (iRead != 0)
            return ax_Fail(acName, iRead, "st_rednut");
        int32_t iMajor = 0;
        if (st_InputMajor(&iMajor) != 0)
            return ax_Fail(acName, 10, "ax_GetModelInputNutFileVer");
        if (iMajor < 3)
            return 0;
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
            return ax_Fail(acName, 11, "q3_GetModel");
        if (q3_CnvOccTreeToV2AssemblyAll(pzSession) != 0)
            return ax_Fail(acName, 12, "q3_CnvOccTreeToV2AssemblyAll");
        if (ax_CnvAttributeV3ToV2All() != 0) {
            // Half a conversion is no model: the assembly structure built
            // from the occurrence trees goes again, so the model stays in
            // its version-3 form.
            if (q3_CleanQox2AssemblyStructure() != 0)
                ax_Warn(acName, 14, "q3_CleanQox2AssemblyStructure");
            return ax_Fail(acName, 13, "ax_CnvAttributeV3ToV2All");
        }
        return 0;
    });
    // Also after a failed read: what was read is cleaned.
    KXU_GUARD_RC(acName, 0, [&] {
        // Runs in a guard of its own, so an exception during the removal neither leaves the
        // function nor replaces the result of the read.
        st_RemoveCheckResultIfAsked();
        return 0;
    });
    return iRc;
}

// The counterpart of ax_rednut: it leaves the model in version 3 form. pvBody may be null, in
// which case no body list is made.
int q3_rednut(int bKeepFlags, std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "q3_rednut";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_REDNUT_RC_INTERNAL), [&] {
        const int iRc = st_rednut(bKeepFlags, pvBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_rednut");
        int32_t iMajor = 0;
        if (st_InputMajor(&iMajor) != 0)
            return ax_Fail(acName, 10, "ax_GetModelInputNutFileVer");
        // A 2.3 file has its attributes converted; a 3.4 file skips the call because the version
        // test comes first in the condition.
        if (iMajor < 3 && ax_CnvAttributeV2ToV3All() != 0)
            return ax_Fail(acName, 11, "ax_CnvAttributeV2ToV3All");
        // Done for every version, after the attributes, so the version 2 assembly structure is
        // gone when the call succeeds.
        if (q3_CleanQox2AssemblyStructure() != 0)
            return ax_Fail(acName, 12, "q3_CleanQox2AssemblyStructure");
        return 0;
    });
}

// Reads without converting in either direction. Check results are removed only for files below
// version 3 and only after a successful read, while ax_rednut tries it in both cases.
int st_ReadRawQox(int bKeepFlags, std::vector<_AX_BODY*>* pvBody)
{
    static const char* const acName = "st_ReadRawQox";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_REDNUT_RC_INTERNAL), [&] {
        const int iRc = st_rednut(bKeepFlags, pvBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_rednut");
        int32_t iMajor = 0;
        if (st_InputMajor(&iMajor) != 0)
            return ax_Fail(acName, 10, "ax_GetModelInputNutFileVer");
        if (iMajor < 3)
            st_RemoveCheckResultIfAsked();
        return 0;
    });
}

// The three kinds all read with bKeepFlags of 1. pvBody is passed on for the Q3 and raw kinds
// only; for the AX kind it stays untouched, so the caller must not expect bodies in it. Another
// kind gives 1 and reads nothing.
int ax_ReadQoxBeforePreProcessForVuqInternalUse(int iKind, std::vector<_AX_BODY*>* pvBody)
{
    switch (iKind) {
    case ST_KIND_Q3:
        return q3_rednut(1, pvBody);
    case ST_KIND_AX:
        return ax_rednut(1);
    case ST_KIND_RAW:
        return st_ReadRawQox(1, pvBody);
    default:
        return ax_Fail("ax_ReadQoxBeforePreProcessForVuqInternalUse", 1, "invalid input");
    }
}

int ax_ReadQox()
{
    return ax_rednut(0);
}

int q3_ReadQox()
{
    return q3_rednut(0, nullptr);
}

int q3_ReadQoxWithoutApproximation()
{
    // Set on the current model before the read starts, and not set back here.
    ax_SetFlagToApproximateAnalyticInReadQox(ax_GetModel(), 0);
    return q3_ReadQox();
}

// Goes from bodies to edges to the UV curves of each edge and deletes the curves that belong to no
// loop. Codes 1 to 4 tell at which level it failed; curves deleted before a failure stay deleted.
int ax_RemoveInvalidUV()
{
    static const char* const acName = "ax_RemoveInvalidUV";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_REDNUT_RC_INTERNAL), [&] {
        std::vector<_AX_BODY*> vBody;
        if (!st_ModelBodies(&vBody))
            return ax_Fail(acName, 1, "ax_GetModelAllBody");
        for (_AX_BODY* pzBody : vBody) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, &n, &apz);
            const std::vector<AX_ELEMENT*> vEdge = st_ListOf(iRc, n, apz);
            if (iRc != 0)
                return ax_Fail(acName, 2, "ax_GetAllElement");
            for (AX_ELEMENT* pzEdge : vEdge) {
                int nUvc = 0;
                AX_ELEMENT** apzUvc = nullptr;
                const int iRcUvc = ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, &apzUvc);
                // A copy of the edge's list, so that deleting a curve does not disturb the loop
                // below.
                const std::vector<AX_ELEMENT*> vUvc = st_ListOf(iRcUvc, nUvc, apzUvc);
                if (iRcUvc != 0)
                    return ax_Fail(acName, 3, "ax_GetAllElement");
                for (AX_ELEMENT* pzUvc : vUvc) {
                    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge;
                    mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzUvc)).DynamicCast(pzTEdge);
                    // An entry that is no KxmBrepTEdge is passed over, and so is one that has a
                    // loop, since that one is in use.
                    if (pzTEdge.IsNull() || !pzTEdge->GetLoop().IsNull())
                        continue;
                    if (ax_deluvc(0, pzUvc) != 0)
                        return ax_Fail(acName, 4, "ax_deluvc");
                }
            }
        }
        return 0;
    });
}
