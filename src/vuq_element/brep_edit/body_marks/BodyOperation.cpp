/*
 * Carries out on a legacy body what its comp rep asks for: deleting, copying, clearing, unloading,
 * loading and transforming it. The body arrives as an untyped pointer, which st_Body checks before
 * the kernel functions see it. Inside a guard, st_Check turns a callee's non-zero code into an
 * exception; where the remaining work should still run, or the caller should not be disturbed, the
 * code is only logged. The body's load flag links the operations: 0 is not read yet, 1 is in
 * memory and 2 is cleared for unloading. It decides whether there are elements to clear and
 * whether the original file is read.
 */
#include "vuq_element/brep_edit/body_marks/BodyOperation.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_TransformBody.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/entry_point/ax_ReadAllBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdio>
#include <cstring>
#include <vector>

using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// The values 21 to 23 occur twice, so a code has a meaning only together with the function that
// returned it. From st_ReadBodyDataFromMasterFile, 22 is an offset below 1; from
// st_ReadBodyDataFromOriginalQox, 22 says that the master file reader failed, whatever its own
// code was.
enum : int {
    AX_RDB_RC_POINTER = 11,
    AX_RDB_RC_NAME = 12,
    AX_RDB_RC_OPEN = 13,
    AX_RDB_RC_STORE = 14,
    AX_RDB_RC_SEPARATED = 21,
    AX_RDB_RC_MASTER = 22,
    AX_RDB_RC_FILE_TYPE = 23,
    AX_RDB_RC_OFFSET = 21,
    AX_RDB_RC_BAD_OFFSET = 22,
    AX_RDB_RC_SEEK = 23,
    AX_RDB_RC_READ = 31,
};

// Input file types of a body.
enum : int32_t { AX_BODY_IN_MASTER_FILE = 1, AX_BODY_IN_SEPARATED_FILE = 2 };

// Null and elements of another type, a vertex for example, are refused with an exception. The type
// is read from the record itself, so the pointer must at least point to an element record.
_AX_BODY* st_Body(void* pBody)
{
    _AX_BODY* pzBody = static_cast<_AX_BODY*>(pBody);
    if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
        AX_RAISE("pzBody != 0");
    return pzBody;
}

// A non-zero result of the callee becomes its exception.
void st_Check(int iRc, const char* acCallee)
{
    // Negative codes throw as well. A callee whose negative result is no failure must be tested by
    // hand, as st_DeleteBody does with its last step.
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The comp rep's cached log entities go. 0, or 99 after an exception.
int st_ClearCacheLogEntity(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD_RC("st_ClearCacheLogEntity", 99, [&] {
        KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer;
        st_Check(ax_FindCompRepLogEntityContainer(pzCompRep, &pzContainer), "ax_FindCompRepLogEntityContainer");
        // A comp rep without a container has nothing cached, which counts as success.
        if (!pzContainer.IsNull())
            pzContainer->OnClearCacheLogEntities();
        return 0;
    });
}

// Unloaded data of the neutral formats of version 3 or more.
bool st_IsFormat3Data(const mox::KxmCompRepUnloadedData* pzData)
{
    // The cast gives null for a null pointer and for data of another class, and both answer false.
    // Version 2.7 gives false, 3.0 and 3.4 give true.
    const auto* pzKel = dynamic_cast<const KelCompRepUnloadedData*>(pzData);
    return pzKel != nullptr && pzKel->GetFileVersion().GetMajor() >= 3;
}

} // namespace

// ---- File-local steps ------------------------------------------------------

int st_DeleteBody(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("st_DeleteBody", 99, [&] {
        AX_CHECK(pzBody != 0);
        _AX_BODY* pzCurrent = nullptr;
        // A failed look-up is treated like a missing current body: erClear drops the error it may
        // have left, and the body to be deleted becomes current. This happens before the refusal
        // below, so a refused body can end up as the current one.
        if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent == nullptr) {
            erClear();
            ax_SetCurrentBody(pzBody);
        }
        // A body an assembly instance places is refused before anything of
        // it is cleared: the instance keeps a whole body.
        int nInstance = 0;
        // Only the number of instances is wanted, so no list is asked for.
        st_Check(ax_GetBodyInstances(pzBody, &nInstance, nullptr), "ax_GetBodyInstances");
        if (nInstance > 0)
            return static_cast<int>(AX_DELETE_BODY_IN_USE);
        int iLoadF = 0;
        st_Check(ax_GetBodyLoadF(pzBody, &iLoadF), "ax_GetBodyLoadF");
        // With flag 0 or 2 the elements are not in memory, so there is nothing to clear.
        if (iLoadF == 1)
            st_Check(ax_ClearBodyAllElements(pzBody), "ax_ClearBodyAllElements");
        st_Check(ax_ResetBodyElements(pzBody), "ax_ResetBodyElements");
        _AX_BODY* pzDelete = pzBody;
        // A positive code becomes an exception and so leaves the guard as 99; zero or a negative
        // code is returned unchanged for the caller to judge.
        const int iRc = ax_DeleteQox2BodyCompulsory(&pzDelete);
        if (iRc > 0)
            AX_RAISE("ax_DeleteQox2BodyCompulsory");
        return iRc;
    });
}

// Takes the model's open read file, or opens it by name and stores it in the model, then jumps to
// the body's offset and reads header and data from there. The first body read this way pays for
// the opening, and the following ones reuse the file.
int st_ReadBodyDataFromMasterFile(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ReadBodyDataFromMasterFile";
    _AX_MODEL* pzModel = ax_GetModel();
    FILE* pzFile = nullptr;
    if (ax_GetModelFilePtrToRead(pzModel, &pzFile) != 0)
        return ax_Fail(acName, AX_RDB_RC_POINTER, "ax_GetModelFilePtrToRead");
    if (pzFile == nullptr) {
        char acFile[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToRead(pzModel, acFile) != 0)
            return ax_Fail(acName, AX_RDB_RC_NAME, "ax_GetModelFileNameToRead");
        // The records are read as text; a file written with "\r\n" is read
        // line by line as well, the reader strips the "\r".
        pzFile = std::fopen(acFile, "rb");
        if (pzFile == nullptr)
            return ax_Fail(acName, AX_RDB_RC_OPEN, "Failed to open the file");
        // Until the model has taken the file, this function owns it and must close it on failure.
        // Afterwards it is the model's, so the error returns further down leave it open.
        if (ax_SetModelFilePtrToRead(pzModel, pzFile) != 0) {
            std::fclose(pzFile);
            return ax_Fail(acName, AX_RDB_RC_STORE, "ax_SetModelFilePtrToRead");
        }
    }
    int32_t iSeek = 0;
    if (ax_GetBodyInputFileSeek(pzBody, &iSeek) != 0)
        return ax_Fail(acName, AX_RDB_RC_OFFSET, "ax_GetBodyInputFileSeek");
    // Offset 0 is refused along with negative ones. If a header of 7 bytes precedes the first
    // body, that body's offset is 7.
    if (iSeek < 1)
        return ax_Fail(acName, AX_RDB_RC_BAD_OFFSET, "Invalid offset value");
    // The jump counts from the start of the file, so it does not matter where reading the previous
    // body stopped. The binary mode used for opening keeps the offset a plain byte count.
    if (std::fseek(pzFile, static_cast<long>(iSeek), SEEK_SET) != 0)
        return ax_Fail(acName, AX_RDB_RC_SEEK, "Failed to jump to the body header");
    if (ax_ReadBodyHeaderAndData(pzBody, 0, pzFile) != 0)
        return ax_Fail(acName, AX_RDB_RC_READ, "ax_ReadBodyHeaderAndData");
    return 0;
}

int st_ReadBodyDataFromOriginalQox(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ReadBodyDataFromOriginalQox";
    _AX_MODEL* pzModel = ax_GetModel();
    // A value of -1 marks a unit that could not be obtained. Only positive units are set below, so
    // without an original unit the records are read in the current one.
    double dUnit = -1.0, dOrgUnit = -1.0;
    if (ax_GetModelUnit(pzModel, &dUnit) != 0)
        dUnit = -1.0;
    if (ax_GetModelOrgUnit(pzModel, &dOrgUnit) != 0)
        dOrgUnit = -1.0;
    // The records are read in the unit they were written in.
    if (dOrgUnit > 0.0)
        ax_SetModelUnit(pzModel, dOrgUnit);
    // From here on a failure is kept in iRc instead of being returned at once, because the units
    // must be put back first.
    int iRc = 0;
    int32_t iType = 0;
    if (ax_GetBodyInputFileType(pzBody, &iType) != 0)
        iRc = ax_Fail(acName, AX_RDB_RC_NAME, "ax_GetBodyInputFileType");
    else if (iType == AX_BODY_IN_MASTER_FILE) {
        if (st_ReadBodyDataFromMasterFile(pzBody) != 0)
            iRc = ax_Fail(acName, AX_RDB_RC_MASTER, "st_ReadBodyDataFromMasterFile");
    } else if (iType == AX_BODY_IN_SEPARATED_FILE) {
        if (ax_ReadOneBodyDataFromSeparatedFile(pzBody, 0) != 0)
            iRc = ax_Fail(acName, AX_RDB_RC_SEPARATED, "ax_ReadOneBodyDataFromSeparatedFile");
    } else {
        iRc = ax_Fail(acName, AX_RDB_RC_FILE_TYPE, "Invalid file type");
    }
    if (dUnit > 0.0)
        ax_SetModelUnit(pzModel, dUnit);
    if (dOrgUnit > 0.0)
        ax_SetModelOrgUnit(pzModel, dOrgUnit);
    return iRc;
}

// ---- The operations --------------------------------------------------------

BodyOperation* BodyOperation::Instance()
{
    // Created on the first call and kept until the program ends. Comp reps hold this pointer
    // without owning it, so it must not be deleted.
    static BodyOperation s_zInstance;
    return &s_zInstance;
}

void BodyOperation::DeleteBody(void* pBody)
{
    KXU_GUARD("BodyOperation::DeleteBody", [&] {
        // A null pointer or an element that is no body still throws, from st_Body; only the result
        // code of the deletion itself is merely logged.
        const int iRc = st_DeleteBody(st_Body(pBody));
        if (iRc != 0)
            ax_ErrorClear("BodyOperation::DeleteBody", iRc, "st_DeleteBody", __FILE__, __LINE__);
    });
}

void BodyOperation::CopyBodyAllElements(void* pSourceBody, void* pTargetBody, mox::KxmElementMap* pzMap)
{
    static const char* const acName = "BodyOperation::CopyBodyAllElements";
    KXU_GUARD(acName, [&] {
        // Both bodies are checked before anything is copied, so a wrong target leaves the source
        // and the target untouched.
        _AX_BODY* pzFrom = st_Body(pSourceBody);
        _AX_BODY* pzTo = st_Body(pTargetBody);
        // The copy takes a transformation; the identity keeps the elements where they are.
        static const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const int iRc = ax_CopyBodyAllEntity(pzFrom, pzTo, adIdentity, pzMap, 0, 0, 1);
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "ax_CopyBodyAllEntity", __FILE__, __LINE__);
        // The body's mesh normally comes with the entities; when that copy
        // stopped before the mesh, the mesh is cloned with the other
        // elements rather than lost.
        mox::KxmPolygonVolume* pzTargetMesh = nullptr;
        // The target is asked for its mesh instead of relying on iRc: a copy that failed after the
        // mesh was done must not lead to a second mesh.
        const bool bMeshCopied = ax_GetBodyMeshN(pzTo, &pzTargetMesh) == 0 && pzTargetMesh != nullptr;
        KxmSmartPtr<KxmCompRep> pzFromRep, pzToRep;
        st_Check(ax_GetBodyQox3CompRep(pzFrom, &pzFromRep), "ax_GetBodyQox3CompRep");
        st_Check(ax_GetBodyQox3CompRep(pzTo, &pzToRep), "ax_GetBodyQox3CompRep");
        AX_CHECK(!pzFromRep.IsNull() && !pzToRep.IsNull());
        AX_CHECK(pzFromRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
        AX_CHECK(pzToRep->GetCompRepType() == KxmCompRep::BREP_TYPE);
        // Listed first: the clones go into another scope meanwhile.
        const std::vector<KxmSmartPtr<mox::KxmCompRepChildElement>> vzChildren =
            pzFromRep->GetCompRepScope()->GetChildElementList().CollectMembers();
        for (const KxmSmartPtr<mox::KxmCompRepChildElement>& pzChild : vzChildren) {
            // B-rep elements belong to the entity copy above; cloning them here would double them.
            if (pzChild.IsNull() || pzChild->IsBrepElement())
                continue;
            // Only polygon volumes that hold a mesh polygon set are left out; others are cloned.
            // For a body with a mesh and a multi-point, the mesh comes with the entities and this
            // loop adds just the multi-point, so the target has one of each.
            mox::KxmPolygonVolume* pzVolume = mox::MogDynamicCastImpl<mox::KxmPolygonVolume>(pzChild.Get());
            if (bMeshCopied && pzVolume != nullptr &&
                dynamic_cast<const mox::KxmMeshNPolygonSet*>(pzVolume->GetPolygonSet()) != nullptr)
                continue;
            pzChild->CreateCloneInto(pzToRep, pzMap);
        }
    });
}

void BodyOperation::CreateCompRep(KxmSmartPtr<KxmCompRep>& pzResult, void*, void*)
{
    // Id 0 asks for no particular id: the kernel picks the next one, which is 1 for the first body
    // of an empty model.
    KXU_GUARD("BodyOperation::CreateBrepCompRep", [&] { pzResult = KelCompRepImpl::CreateBrep(0); });
}

void BodyOperation::AddElementToIndexTable(void* pBody, const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    KXU_GUARD("BodyOperation::AddElementToIndexTable", [&] {
        _AX_BODY* pzBody = st_Body(pBody);
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        // The cast leaves pzAttr null for an element that is no attribute, and the check then
        // throws. Other element types cannot be entered this way.
        pzElement.DynamicCast(pzAttr);
        AX_CHECK(!pzAttr.IsNull());
        AX_ELEMENT* pzHandle = KelElementCast::GetQox2Attribute(pzAttr);
        AX_CHECK(pzHandle != 0);
        // The id is set before the entry is made because the table files an attribute without an
        // id, marked by -1, in its unnumbered set.
        st_Check(ax_setidx(pzHandle, -1), "ax_setidx");
        // An attribute that the table refused would belong to the comp rep but be missing from its
        // body, so it is deleted before the exception. The caller must not go on using the element
        // it passed.
        if (ax_AddElementToIndexTable(pzBody, pzHandle) != 0) {
            ax_delatr(&pzHandle);
            AX_RAISE("ax_AddElementToIndexTable");
        }
    });
}

void BodyOperation::ClearBodyQox2Elements(void* pBody)
{
    KXU_GUARD("BodyOperation::ClearBodyQox2Elements", [&] {
        _AX_BODY* pzBody = st_Body(pBody);
        st_Check(ax_ClearBodyQox2Elements(pzBody), "ax_ClearBodyQox2Elements");
        KxmSmartPtr<KxmCompRep> pzCompRep;
        st_Check(ax_GetBodyQox3CompRep(pzBody, &pzCompRep), "ax_GetBodyQox3CompRep");
        AX_CHECK(!pzCompRep.IsNull());
        // The key is compared, not prepared: preparing it would add it to the
        // relation keys that every later archive carries.
        std::vector<KxmSmartPtr<mox::KxmElement>> vzHeld;
        // A comp rep without a relation list keeps nothing for unloaded elements, so the
        // collection stays empty.
        if (const mox::KxmGenericRUHList* pList = pzCompRep->GetGenericRUHListPointer()) {
            for (const mox::KxmGenericRUHListRelationHook* pHook : *pList) {
                if (pzCompRep->GetGruhKeyStringFromMeaningCode(pHook->GetMeaningCode()).GetUTF8String() !=
                    "$UnloadedElement")
                    continue;
                // The elements are collected first and deleted afterwards, since deleting one can
                // change the relations being walked here.
                for (const mox::KxmGenericRUHListRelation* pRelation : pHook->GetMasterSide())
                    vzHeld.push_back(pRelation->GetSlaveElement());
            }
        }
        // The smart pointers keep the collected objects valid during the loop. An element that is
        // already deleted, perhaps along with an earlier one, is skipped.
        for (const KxmSmartPtr<mox::KxmElement>& pzHeld : vzHeld)
            if (!pzHeld.IsNull() && !pzHeld->IsDeletedObject())
                pzHeld->DeleteElement();
    });
}

void BodyOperation::ReadBodyDataFromOriginalQox(void* pBody)
{
    KXU_GUARD("BodyOperation::ReadBodyDataFromOriginalQox", [&] {
        _AX_BODY* pzBody = st_Body(pBody);
        int iLoadF = 0;
        st_Check(ax_GetBodyLoadF(pzBody, &iLoadF), "ax_GetBodyLoadF");
        // A body with flag 2 is skipped like a loaded one: its contents come back from the data
        // saved at unloading, and reading the original file would lose later changes.
        if (iLoadF == 0)
            st_Check(st_ReadBodyDataFromOriginalQox(pzBody), "st_ReadBodyDataFromOriginalQox");
    });
}

void BodyOperation::ResetBodyElements(void* pBody)
{
    KXU_GUARD("BodyOperation::ResetBodyElements",
              [&] { st_Check(ax_ResetBodyElements(st_Body(pBody)), "ax_ResetBodyElements"); });
}

// Only sets the flag to 1 and reads nothing, so the body must already hold its elements when this
// is called.
void BodyOperation::SetBodyLoadOn(void* pBody)
{
    KXU_GUARD("BodyOperation::SetBodyLoadOn", [&] { st_Check(ax_SetBodyLoadF(st_Body(pBody), 1), "ax_SetBodyLoadF"); });
}

// The order matters: the log entities and the comp rep are prepared while the elements still
// exist, then the elements are cleared. The flag becomes 2 last, so an exception in an earlier
// step keeps this function from marking the body as unloaded.
void BodyOperation::ClearAllElementForUnloading(void* pBody, mox::KxmCompRepUnloadedData* pzData)
{
    KXU_GUARD("BodyOperation::ClearAllElementForUnloading", [&] {
        _AX_BODY* pzBody = st_Body(pBody);
        st_Check(ax_PrepareApplicationLogEntity(pzBody), "ax_PrepareApplicationLogEntity");
        // Format-3 data keep the comp rep's own contents (its aliases among
        // them); the legacy body records keep the body alone.
        if (st_IsFormat3Data(pzData)) {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            st_Check(ax_GetBodyQox3CompRep(pzBody, &pzCompRep), "ax_GetBodyQox3CompRep");
            AX_CHECK(!pzCompRep.IsNull());
            pzCompRep->PrepareUnloading();
        }
        st_Check(ax_ClearBodyAllElements(pzBody), "ax_ClearBodyAllElements");
        st_Check(ax_SetBodyLoadF(pzBody, 2), "ax_SetBodyLoadF");
    });
}

bool BodyOperation::IsLoaded(void* pBody)
{
    return KXU_GUARD("BodyOperation::IsLoaded", [&] {
        int iLoadF = 0;
        st_Check(ax_GetBodyLoadF(st_Body(pBody), &iLoadF), "ax_GetBodyLoadF");
        // Flags 0 and 2 both answer false, so the result does not tell a body never read from one
        // that was unloaded.
        return iLoadF == 1;
    });
}

// Loading a body that is already in memory changes nothing. When its temporary file cannot be
// opened, the exception leaves the body unloaded, not loaded and empty.
void BodyOperation::LoadBodyData(void* pBody)
{
    KXU_GUARD("BodyOperation::LoadBodyData",
              [&] { st_Check(ax_LoadBodyData(st_Body(pBody)), "ax_LoadBodyData"); });
}

// Saving also unloads: on success the elements are gone from memory and IsLoaded answers false. If
// the temporary file cannot be created, the body stays loaded and whole.
void BodyOperation::SaveBodyToTemporaryFile(void* pBody)
{
    KXU_GUARD("BodyOperation::SaveBodyToTemporaryFile",
              [&] { st_Check(ax_SaveBodyToTemporaryFile(st_Body(pBody)), "ax_SaveBodyToTemporaryFile"); });
}

void BodyOperation::SetBodyQox3CompRep(void* pBody, const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    KXU_GUARD("BodyOperation::SetBodyQox3CompRep", [&] {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        st_Check(ax_GetBodyKxmBody(st_Body(pBody), &pzKxmBody), "ax_SetBodyQox3CompRep");
        AX_CHECK(!pzKxmBody.IsNull());
        // The link is kept in the KxmBody paired with the legacy body, so a body without one is
        // refused. The comp rep itself is passed on untested.
        pzKxmBody->SetPairCompRep(pzCompRep);
    });
}

void BodyOperation::OnPostLoadCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    KXU_GUARD("BodyOperation::OnPostLoadCompRep", [&] {
        AX_CHECK(!pzCompRep.IsNull());
        // The legacy body records bring nothing of the comp rep's own back.
        const auto* pzData = dynamic_cast<const KelCompRepUnloadedData*>(pzCompRep->GetUnloadedBrepDataForVuqInternalUse());
        // Missing data, or data of another class, does not stop the post-processing; only a known
        // version below 3 does. This differs from st_IsFormat3Data, which answers false for
        // missing data.
        if (pzData != nullptr && pzData->GetFileVersion().GetMajor() < 3)
            return;
        pzCompRep->PostProcessOfLoading();
        // The comp rep has been post-processed by now, so a cache that cannot be cleared is logged
        // and does not make the load fail.
        const int iRc = st_ClearCacheLogEntity(pzCompRep);
        if (iRc != 0)
            ax_ErrorClear("BodyOperation::OnPostLoadCompRep", iRc, "st_ClearCacheLogEntity", __FILE__, __LINE__);
    });
}

// Only the body is checked here; the tolerance and the matrix go to st_TransformBody as they are.
void BodyOperation::TransformBodyEntities(void* pBody, double dZeroTol, const double* adTransform)
{
    KXU_GUARD("BodyOperation::TransformBodyEntities", [&] {
        st_Check(st_TransformBody(st_Body(pBody), dZeroTol, adTransform), "st_TransformBody");
    });
}

} // namespace vuq
