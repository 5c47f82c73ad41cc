/*
 * Writes selected entities, or one body, to a QOX file by changing the current model so that it
 * holds just what should be written, calling ax_WriteQox, and letting destructors put the model
 * back. The entity writers copy into new bodies through st_CopyEntity, which picks the copy
 * function by element type, while ax_WriteBodyDataToQOX writes the body itself with the other
 * bodies out of the model's list. Copies land in the current body, so the writers set it before
 * they copy an entity. The guards depend on their declaration order: the environment comes first
 * and is restored last, after the temporary bodies are gone and the lists are back. Helpers either
 * return a code already reported by ax_Fail or raise inside a guard macro.
 */
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"

#include "vuq_file/entry_point/ax_wrtall.h"

#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/factory/st_ListOrder.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KevAutoRestoreNutFileVer.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {


// The CAD id the body writer writes for.
enum : int32_t { AX_TARGET_CAD_FOR_BODY_DUMP = 100 };
// The version every writer forces unless asked to keep it.
enum : int { AX_DUMP_VERSION = 2, AX_DUMP_REVISION = 6 };
enum : int { AX_BODY_NAME_SIZE = 81 };

// ---- What a write must give back ----

// All switches and all switches read from a file header, as they were.
class st_SwitchSnapshot {
public:
    // The number of switches is read once and both arrays get that size, so the destructor can
    // walk them with one index.
    st_SwitchSnapshot()
    {
        const int n = ax_GetNumSwitch();
        m_viSwitch.resize(static_cast<size_t>(n));
        m_viOrgSwitch.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            ax_GetSwitch(i, &m_viSwitch[static_cast<size_t>(i)]);
            ax_GetOrgSwitch(i, &m_viOrgSwitch[static_cast<size_t>(i)]);
        }
    }
    // Writes the values back by switch number, whatever the write cleared or set in between,
    // including those st_PrepareSwitchesForWrite dropped.
    ~st_SwitchSnapshot()
    {
        for (size_t i = 0; i < m_viSwitch.size(); ++i) {
            ax_SetSwitch(static_cast<int>(i), m_viSwitch[i]);
            ax_SetOrgSwitch(static_cast<int>(i), m_viOrgSwitch[i]);
        }
    }
    st_SwitchSnapshot(const st_SwitchSnapshot&) = delete;
    st_SwitchSnapshot& operator=(const st_SwitchSnapshot&) = delete;

private:
    std::vector<int> m_viSwitch, m_viOrgSwitch;
};

// The current model's source and target CAD ids and product id, which
// the writers set or the neutral-file writer adjusts for old versions.
class st_SystemSnapshot {
public:
    // Remembers the model that is current now; the destructor writes to that same model, which
    // must therefore outlive the snapshot.
    st_SystemSnapshot() : m_pzModel(ax_GetModel())
    {
        // The three ids count as read together: if there is no model or one getter fails, the rest
        // of the chain is skipped and nothing is restored, so that the zero defaults are not
        // written into the model.
        m_bRead = m_pzModel != nullptr && ax_GetModelOrgCadId(m_pzModel, &m_iOrg) == 0 &&
                  ax_GetModelDstCadId(m_pzModel, &m_iDst) == 0 && ax_GetModelProductId(m_pzModel, &m_iProduct) == 0;
    }
    ~st_SystemSnapshot()
    {
        if (!m_bRead)
            return;
        ax_SetModelOrgCadId(m_pzModel, m_iOrg);
        ax_SetModelDstCadId(m_pzModel, m_iDst);
        ax_SetModelProductId(m_pzModel, m_iProduct);
    }
    st_SystemSnapshot(const st_SystemSnapshot&) = delete;
    st_SystemSnapshot& operator=(const st_SystemSnapshot&) = delete;

private:
    _AX_MODEL* m_pzModel;
    bool m_bRead = false;
    int32_t m_iOrg = 0, m_iDst = 0, m_iProduct = 0;
};

// Everything of the environment a write puts back last: the switches, the
// systems and output version of the model, the current body.
struct st_EnvironmentKeeper {
    // Members are destroyed from the last to the first: switches, output version, system ids, and
    // the current body at the very end. Keep this in mind when adding a member whose restoring
    // depends on another.
    vuq::KelKeepCurrentBody zCurrentBody;
    st_SystemSnapshot zSystem;
    vuq::KevAutoRestoreOutputNutFileVer zVersion;
    st_SwitchSnapshot zSwitches;
};

// Brings the switches to a known state whatever the caller had set. It changes global state
// without undoing it, so an st_EnvironmentKeeper must exist before the call.
void st_PrepareSwitchesForWrite()
{
    // These three settings of the caller survive; they have to be read before ax_ClearAllSwitch
    // wipes them.
    int iUv = 0, iOldFile = 0, iOldRevision = 0;
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iUv);
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iOldFile);
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &iOldRevision);
    ax_ClearAllSwitch();
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, iUv);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iOldFile);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iOldRevision);
    // Attributes and preview data are switched on regardless of what the caller had.
    ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
    ax_SetSwitch(AX_SW_WRITE_PREVIEW_DATA, 1);
}

// Asks for version 2, revision 6. The writers call it right before st_Write, and the version
// keeper and switch snapshot of st_EnvironmentKeeper undo it afterwards.
void st_ForceVersion()
{
    ax_SwitchWriteOldFileWithRevision(AX_DUMP_VERSION, AX_DUMP_REVISION);
}

// ---- Temporary bodies and copies ----

// A body made for one write, deleted when the guard goes; a failed
// deletion is reported and otherwise passed over.
class st_TempBody {
public:
    st_TempBody() = default;
    ~st_TempBody() { Reset(nullptr); }
    st_TempBody(const st_TempBody&) = delete;
    st_TempBody& operator=(const st_TempBody&) = delete;

    // Deletes the body held so far and takes ownership of the new one, even if the deletion
    // failed. Null just empties the guard. The new body must not be the one already held, since
    // that one is deleted first.
    void Reset(_AX_BODY* pzBody)
    {
        if (m_pzBody != nullptr && ax_RemoveBodyCompulsory(&m_pzBody) != 0)
            ax_ErrorClear("Free", AX_WRITE_ENTITIES_RC_INTERNAL, "DeleteElement", __FILE__, __LINE__);
        m_pzBody = pzBody;
    }
    _AX_BODY* Get() const { return m_pzBody; }

private:
    _AX_BODY* m_pzBody = nullptr;
};

// Attribute copies made for an owner other than a body (the model, an
// assembly): they would stay with that owner, so they are deleted after
// the write.
class st_ForeignCopies {
public:
    ~st_ForeignCopies()
    {
        // Newest copy first. A failed deletion is reported and the loop goes on, so one bad copy
        // does not keep the others in the model.
        for (auto it = m_vz.rbegin(); it != m_vz.rend(); ++it) {
            AX_ELEMENT* pz = *it;
            if (ax_delatr(&pz) != 0)
                ax_ErrorClear("Free", AX_WRITE_ENTITIES_RC_INTERNAL, "ax_delatr", __FILE__, __LINE__);
        }
    }
    // Takes over the deletion of the copy; nobody else may delete it before this object goes.
    void Add(AX_ELEMENT* pz) { m_vz.push_back(pz); }

private:
    std::vector<AX_ELEMENT*> m_vz;
};

// A new body of the next free body id, current.
int st_CreateNewBody(const char* acName, _AX_BODY** ppzBody)
{
    // The highest body id in use plus one is free: with a highest id of 7 the new body gets 8.
    int iMax = 0;
    if (ax_mxbdid(&iMax) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NEW_BODY, "ax_mxbdid");
    if (ax_addbdy(iMax + 1, -1, -1, ppzBody) != 0 || *ppzBody == nullptr)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NEW_BODY, "ax_addbdy");
    return 0;
}

// The world placement of a body: the product of the matrices from its
// first instance up through the first instance of each parent assembly.
int st_GetBodyTransformedMatrix(const char* acName, AX_ELEMENT* pzBody, double adMatrix[16])
{
    // Starting from the identity means that a null body, or one without an instance, is left where
    // it is.
    hxMtxUnt(4, adMatrix);
    AX_ELEMENT* pzInstance = nullptr;
    if (pzBody == nullptr)
        return 0;
    if (ax_GetBodyFirstInstance(static_cast<_AX_BODY*>(pzBody), &pzInstance) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetBodyFirstInstance");
    // A structure that places an assembly inside itself would never end.
    std::set<AX_ELEMENT*> szSeen;
    // Inserting an instance a second time fails and ends the loop; the matrix then holds the
    // product up to that point and the function still returns 0.
    while (pzInstance != nullptr && szSeen.insert(pzInstance).second) {
        double adInstance[16], adProduct[16];
        if (ax_GetInstanceMatrix(pzInstance, adInstance) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetInstanceMatrix");
        // The outer matrix goes in as the first factor. For a body placed by A in an assembly
        // placed by B, the first round combines A with the identity and the second combines B with
        // that result.
        if (hxMtxPrd(4, 4, 4, adInstance, adMatrix, adProduct) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "hxMtxPrd");
        // The product is built in an array of its own, because adMatrix is still an input while it
        // is computed.
        std::copy(adProduct, adProduct + 16, adMatrix);
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetInstanceParent");
        // Cleared before the lookup, so that a null parent or a parent without an instance ends
        // the walk normally.
        pzInstance = nullptr;
        if (pzParent != nullptr && ax_GetFirstElement(pzParent, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &pzInstance) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetFirstElement");
    }
    return 0;
}

// What stays the same for a run of copies into one body, passed unchanged through the recursion
// between st_CopyEntity and st_CopyAttribute.
struct st_CopyRequest {
    // Name of the public function, so that errors deep in the copying are reported under the call
    // the user made.
    const char* acName;
    AX_MAPPING_ARRAY* pzMapping;
    // When set, copies are moved to the world placement of their body; otherwise they keep the
    // body's own coordinates.
    bool bPlacement;
    // May be null; copies for owners other than a body are then not recorded for deletion.
    st_ForeignCopies* pzForeign;
};

// Declared ahead because st_CopyAttribute and st_CopyEntity call each other.
int st_CopyEntity(const st_CopyRequest& zRequest, AX_ELEMENT* pzEntity, AX_ELEMENT** ppzCopy);

// Copies the attribute first, then the elements that use it, and attaches the attribute copy to
// those copies. An attribute of a body used by two faces thus brings both faces into the current
// body.
int st_CopyAttribute(const st_CopyRequest& zRequest, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzCopy)
{
    const char* const acName = zRequest.acName;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetAttrType");
    unsigned char ucOwnerType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    if (ax_GetAttrOwner(pzAttr, &ucOwnerType, &pzOwner) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetAttrOwner");
    // An attribute of a body moves to the current body, the temporary one, and goes away with it.
    // With another owner the copy is added to that same owner.
    const bool bBodyOwner = ucOwnerType == AX_TYPE_BODY;
    if (bBodyOwner) {
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetCurrentBody");
        pzOwner = pzCurrent;
    }
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyAttribute(pzAttr, pzOwner, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_CopyAttribute");
    // Recorded straight after it is made, so that a failure in the loop below still gets the copy
    // deleted.
    if (!bBodyOwner && zRequest.pzForeign != nullptr)
        zRequest.pzForeign->Add(pzCopy);
    st_ElementArray zUsers;
    if (ax_GetAttrAllElements(pzAttr, zUsers.Count(), zUsers.Out()) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetAttrAllElements");
    for (int i = 0; i < zUsers.Size(); ++i) {
        // This is whatever st_CopyEntity hands back, which may be of a higher kind than the user:
        // the face copy for a loop or uv-curve, the volume copy for a shell.
        AX_ELEMENT* pzElementCopy = nullptr;
        const int iRc = st_CopyEntity(zRequest, zUsers[i], &pzElementCopy);
        if (iRc != 0)
            return iRc;
        // A negative answer: the use was not made, which is no failure.
        if (ax_AttachAttribute(pzElementCopy, pzCopy) > 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_AttachAttribute");
    }
    *ppzCopy = pzCopy;
    return 0;
}

// A shell in no volume goes into a new volume of the current body.
int st_CopyLooseShell(const st_CopyRequest& zRequest, AX_ELEMENT* pzShell, int iTransform, const double* adMatrix,
                      AX_ELEMENT** ppzCopy)
{
    const char* const acName = zRequest.acName;
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetCurrentBody");
    // The new volume takes the highest volume id plus one, as new bodies do with body ids.
    int iMax = 0;
    if (ax_mxvlid2(&iMax) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_mxvlid2");
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_addvol2(pzCurrent, iMax + 1, 0, 0, 0, 0, 0.0, 0.0, "", &pzVolume) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_addvol2");
    AX_ELEMENT* pzShellCopy = nullptr;
    if (ax_CopyShell(pzShell, iTransform, adMatrix, zRequest.pzMapping, &pzShellCopy) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_CopyShell");
    // Links the shell copy to the new volume. The caller receives this volume rather than the
    // shell, which matches the result for a shell that already belongs to a volume.
    if (ax_PushBack(pzShellCopy, pzVolume, AX_LIST_VOLUME_SHELL) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_PushBack");
    *ppzCopy = pzVolume;
    return 0;
}

// Copies one entity into the current body, which the caller must have set. The result is optional
// and is null after a failure before the copy is made. Failures are already reported when this
// returns, so callers just pass the code on.
int st_CopyEntity(const st_CopyRequest& zRequest, AX_ELEMENT* pzEntity, AX_ELEMENT** ppzCopy)
{
    const char* const acName = zRequest.acName;
    // Gives the copy functions a place to write to when the caller passes null because the copy
    // itself is not needed.
    AX_ELEMENT* pzDummy = nullptr;
    AX_ELEMENT** ppzOut = ppzCopy != nullptr ? ppzCopy : &pzDummy;
    *ppzOut = nullptr;
    char cType = 0;
    if (pzEntity == nullptr || ax_GetElementType(pzEntity, &cType) != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetElementType");
    // Going through unsigned char keeps a type code above 127 from turning negative where char is
    // signed, which would make it miss its case below.
    const int iType = static_cast<unsigned char>(cType);
    int iTransform = 0;
    double adMatrix[16];
    const double* pdMatrix = nullptr;
    // Without placement the flag stays 0 and the matrix pointer null, so adMatrix is not filled
    // and must not be used.
    if (zRequest.bPlacement) {
        _AX_BODY* pzBody = nullptr;
        const int iRc = ax_GetElementBody(pzEntity, &pzBody);
        // Just a positive code is a failure. With a negative one the body may remain null, and the
        // placement is then the identity.
        if (iRc > 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetElementBody");
        const int iPlaced = st_GetBodyTransformedMatrix(acName, pzBody, adMatrix);
        if (iPlaced != 0)
            return iPlaced;
        // Set even if the matrix came out as the identity.
        iTransform = 1;
        pdMatrix = adMatrix;
    }
    AX_MAPPING_ARRAY* const pzMapping = zRequest.pzMapping;
    int iRc = 0;
    const char* acCallee = "";
    switch (iType) {
    case AX_TYPE_VERTEX:
        iRc = ax_CopyVertex(pzEntity, iTransform, pdMatrix, pzMapping, ppzOut);
        acCallee = "ax_CopyVertex";
        break;
    case AX_TYPE_EDGE:
        // The copy gets vertices of its own.
        iRc = ax_CopyEdge(pzEntity, iTransform, pdMatrix, 0, pzMapping, ppzOut);
        acCallee = "ax_CopyEdge";
        break;
    case AX_TYPE_TSUR:
        iRc = ax_CopyTSur(pzEntity, iTransform, pdMatrix, pzMapping, ppzOut);
        acCallee = "ax_CopyTSur";
        break;
    case AX_TYPE_UVCRV:
    case AX_TYPE_LOOP:
    case AX_TYPE_FACE: {
        // A uv-curve or a loop writes the face that holds it.
        AX_ELEMENT* pzFace = pzEntity;
        // A uv-curve takes two steps: pzFace first holds its loop, and the next block replaces the
        // loop by its face. A loop starts at the second step, a face skips both.
        if (iType == AX_TYPE_UVCRV) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzEntity, &pzLoop) != 0 || pzLoop == nullptr)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetUvcLoop");
            pzFace = pzLoop;
        }
        if (iType != AX_TYPE_FACE) {
            AX_ELEMENT* pzLoop = pzFace;
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetLoopFace");
        }
        iRc = ax_CopyFace(pzFace, iTransform, pdMatrix, 0, pzMapping, ppzOut);
        acCallee = "ax_CopyFace";
        break;
    }
    case AX_TYPE_SHELL: {
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzEntity, &pzVolume) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "ax_GetShellVolume");
        // A null volume is an ordinary case here, not an error.
        if (pzVolume == nullptr)
            return st_CopyLooseShell(zRequest, pzEntity, iTransform, pdMatrix, ppzOut);
        // The whole volume is copied, so the other shells of that volume are written as well.
        iRc = ax_CopyVolume(pzVolume, iTransform, pdMatrix, pzMapping, ppzOut);
        acCallee = "ax_CopyVolume";
        break;
    }
    case AX_TYPE_VOLUME:
        iRc = ax_CopyVolume(pzEntity, iTransform, pdMatrix, pzMapping, ppzOut);
        acCallee = "ax_CopyVolume";
        break;
    // Returns directly because st_CopyAttribute has already reported its own errors.
    case AX_TYPE_ATTRIBUTE: return st_CopyAttribute(zRequest, pzEntity, ppzOut);
    // Other types, such as a body, end the write with an error instead of being left out silently.
    default: return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, "This entity is not supported");
    }
    // One shared check for the cases that left the switch by break; acCallee tells the report
    // which copy function failed.
    if (iRc != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_COPY, acCallee);
    return 0;
}

// ---- The model reduced for a write ----

std::vector<AX_ELEMENT*> st_Members(AX_ELEMENT* pzParent, int iListType)
{
    std::vector<AX_ELEMENT*> v;
    // Failure raises instead of returning a code, so callers have to run inside one of the guard
    // macros.
    if (!vuq::st_ListMembers(pzParent, iListType, &v))
        AX_RAISE("ax_GetAllElement");
    return v;
}

// Takes the elements off the list without deleting them, which is why the recorded pointers can be
// linked in again later. A failure raises part-way through, so the caller must have recorded the
// full list before.
void st_RemoveFromModel(const std::vector<AX_ELEMENT*>& vz, int iListType)
{
    for (AX_ELEMENT* pz : vz) {
        int fEmpty = 0;
        if (ax_RemoveFromList(pz, iListType, &fEmpty) != 0)
            AX_RAISE("ax_RemoveFromList");
    }
}

// Puts the model's list back: the recorded members in their order, first.
bool st_ResetToModel(const std::vector<AX_ELEMENT*>& vz, int iListType)
{
    return vuq::st_SetListOrder(ax_GetModel(), iListType, vz, true);
}

// Bodies, top assemblies and model attributes out of the model's lists for
// a write, put back in their order when it goes. Everything that may be
// taken out is recorded before the first removal, so a failure part-way
// is put back too.
class AutoRestoreAssemblyModifier {
public:
    AutoRestoreAssemblyModifier() = default;
    AutoRestoreAssemblyModifier(const AutoRestoreAssemblyModifier&) = delete;
    AutoRestoreAssemblyModifier& operator=(const AutoRestoreAssemblyModifier&) = delete;
    ~AutoRestoreAssemblyModifier()
    {
        // Until Modify reaches its first removal the lists are untouched, and resetting them from
        // records that may be empty or incomplete would be wrong.
        if (!m_bModified)
            return;
        // Each list is put back even when another could not be.
        const bool bBodies = st_ResetToModel(m_vzStoredBody, AX_LIST_MODEL_BODY);
        const bool bAssemblies = st_ResetToModel(m_vzRemovedAssembly, AX_LIST_MODEL_ASSEMBLY);
        const bool bAttributes = st_ResetToModel(m_vzRemovedAttribute, AX_LIST_MODEL_ATTRIBUTE);
        if (!bBodies || !bAssemblies || !bAttributes)
            ax_ErrorClear("AutoRestoreAssemblyModifier::~AutoRestoreAssemblyModifier", 99, "unknown exception",
                          __FILE__, __LINE__);
    }

    // Must run before Modify, and before a temporary body is created. The recorded list then lacks
    // that body, which is deleted before the list is put back.
    bool Store()
    {
        return KXU_GUARD_RC("AutoRestoreAssemblyModifier::Store", false, [&] {
            m_vzStoredBody = st_Members(ax_GetModel(), AX_LIST_MODEL_BODY);
            return true;
        });
    }

    // Leaves the bodies in spzBodyNew as the sole members of the model's body list and empties the
    // assembly list, and on request the attribute list. An empty set, or a body that has
    // instances, is refused before anything is changed.
    bool Modify(const std::set<AX_ELEMENT*>& spzBodyNew, bool bRemoveAttributes)
    {
        return KXU_GUARD("AutoRestoreAssemblyModifier::Modify", [&] {
            AX_CHECK(!spzBodyNew.empty());
            for (AX_ELEMENT* pzBody : spzBodyNew) {
                int nInstance = 0;
                // Passing null for the elements asks for the count alone.
                if (ax_GetBodyInstances(static_cast<_AX_BODY*>(pzBody), &nInstance, nullptr) != 0)
                    AX_RAISE("ax_GetBodyInstances");
                if (nInstance > 0)
                    return false;
            }
            AX_ELEMENT* const pzModel = ax_GetModel();
            // With A and B stored and a new body N to keep, A and B leave. With A to keep, just B
            // leaves.
            std::vector<AX_ELEMENT*> vzLeaving;
            for (AX_ELEMENT* pz : m_vzStoredBody)
                if (spzBodyNew.count(pz) == 0)
                    vzLeaving.push_back(pz);
            m_vzRemovedAssembly = st_Members(pzModel, AX_LIST_MODEL_ASSEMBLY);
            if (bRemoveAttributes)
                m_vzRemovedAttribute = st_Members(pzModel, AX_LIST_MODEL_ATTRIBUTE);
            // Set after the records are complete and before the first removal, so the destructor
            // repairs a removal that stops half-way.
            m_bModified = true;

            st_RemoveFromModel(vzLeaving, AX_LIST_MODEL_BODY);
            // Catches a body that Store did not see, and one to keep that is not in the model. If
            // a second body was added after Store, two remain where one is expected.
            if (st_Members(pzModel, AX_LIST_MODEL_BODY).size() != spzBodyNew.size())
                AX_RAISE("Internal error");
            st_RemoveFromModel(m_vzRemovedAssembly, AX_LIST_MODEL_ASSEMBLY);
            if (!st_Members(pzModel, AX_LIST_MODEL_ASSEMBLY).empty())
                AX_RAISE("Internal error");
            if (bRemoveAttributes) {
                st_RemoveFromModel(m_vzRemovedAttribute, AX_LIST_MODEL_ATTRIBUTE);
                if (!st_Members(pzModel, AX_LIST_MODEL_ATTRIBUTE).empty())
                    AX_RAISE("Internal error");
            }
            return true;
        });
    }

private:
    bool m_bModified = false;
    std::vector<AX_ELEMENT*> m_vzStoredBody;
    std::vector<AX_ELEMENT*> m_vzRemovedAssembly;
    std::vector<AX_ELEMENT*> m_vzRemovedAttribute;
};

// The instances of each body show its stand-in during a write, the body
// itself is out of the model's list; both are given back when it goes.
// Each change is recorded as it is made.
class AutoRestoreBodyChanger {
public:
    AutoRestoreBodyChanger() = default;
    AutoRestoreBodyChanger(const AutoRestoreBodyChanger&) = delete;
    AutoRestoreBodyChanger& operator=(const AutoRestoreBodyChanger&) = delete;
    // Points the instances back at their own bodies, then restores the body list. A failure is
    // noted and the remaining steps still run.
    ~AutoRestoreBodyChanger()
    {
        bool bOk = true;
        for (const auto& zShown : m_vzShown)
            if (ax_ReplaceContent(zShown.first, zShown.second) != 0)
                bOk = false;
        // If reading the list failed in Modify, m_vzBody is empty and must not be used as the
        // order to restore.
        if (m_bListed && !st_ResetToModel(m_vzBody, AX_LIST_MODEL_BODY))
            bOk = false;
        if (!bOk)
            ax_ErrorClear("AutoRestoreBodyChanger::~AutoRestoreBodyChanger", 99, "unknown exception", __FILE__,
                          __LINE__);
    }

    void Modify(const std::vector<AX_ELEMENT*>& vzBody, const std::vector<AX_ELEMENT*>& vzReplacement)
    {
        KXU_GUARD("AutoRestoreBodyChanger::Modify", [&] {
            m_vzBody = st_Members(ax_GetModel(), AX_LIST_MODEL_BODY);
            m_bListed = true;
            for (size_t i = 0; i < vzBody.size(); ++i) {
                st_ElementArray zInstance;
                if (ax_GetBodyInstances(static_cast<_AX_BODY*>(vzBody[i]), zInstance.Count(), zInstance.Out()) != 0)
                    AX_RAISE("ax_GetBodyInstances");
                for (int k = 0; k < zInstance.Size(); ++k) {
                    if (ax_ReplaceContent(zInstance[k], vzReplacement[i]) != 0)
                        AX_RAISE("ax_ReplaceContent");
                    // Recorded after the replacement succeeded, so the destructor does not touch
                    // an instance that still shows its own body.
                    m_vzShown.emplace_back(zInstance[k], vzBody[i]);
                }
                int fEmpty = 0;
                if (ax_RemoveFromList(vzBody[i], AX_LIST_MODEL_BODY, &fEmpty) != 0)
                    AX_RAISE("ax_RemoveFromList");
            }
        });
    }

private:
    bool m_bListed = false;
    // The model's bodies before (stand-ins included: they are deleted
    // after the restore).
    std::vector<AX_ELEMENT*> m_vzBody;
    // Instances that show a stand-in, with the body they showed.
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> m_vzShown;
};

// Common last step of the writers. It writes the model as it stands, so the guards that reduced it
// must still be alive, and turns a failure of ax_WriteQox into one code.
int st_Write(const char* acName, const char* acPath)
{
    const int iRc = ax_WriteQox(acPath);
    if (iRc != 0)
        return ax_Fail(acName, AX_WRITE_ENTITIES_RC_WRITE, "ax_WriteQox");
    return 0;
}

} // namespace

// Copies the entities into one new body and writes that body alone. The other
// ax_WriteEntitiesToQOX variants without assembly end up here with some flags fixed.
int ax_WriteEntitiesToQOX4(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath, int bPlacement,
                           int bKeepSwitches, int bKeepVersion)
{
    static const char* const acName = "ax_WriteEntitiesToQOX4";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WRITE_ENTITIES_RC_INTERNAL), [&]() -> int {
        // A count of 0 is accepted, even with a null array; the new body is then written without
        // copies in it.
        if (acPath == nullptr || nEntity < 0 || (nEntity > 0 && apzEntity == nullptr))
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_ARGUMENT, "NULL pointer");
        // Released in the reverse order: copies of other owners, the
        // temporary body, the model's lists, then the environment.
        st_EnvironmentKeeper zEnvironment;
        if (!bKeepSwitches)
            st_PrepareSwitchesForWrite();
        // Declared before the modifier and so destroyed after it: copies owned by the model are
        // back in its attribute list by the time they are deleted.
        st_ForeignCopies zForeign;
        AutoRestoreAssemblyModifier zModifier;
        if (!zModifier.Store())
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_STORE, "AutoRestoreAssemblyModifier::Store");
        st_TempBody zBody;
        _AX_BODY* pzNew = nullptr;
        const int iCreated = st_CreateNewBody(acName, &pzNew);
        // Handed to the guard before the code is checked, so that a body left behind by a failed
        // creation is deleted too.
        zBody.Reset(pzNew);
        if (iCreated != 0)
            return iCreated;
        // One mapping array serves the whole call, since the copies share one body.
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_MAPPING, "ax_InitMappingArray");
        const st_CopyRequest zRequest = {acName, zMapping.Get(), bPlacement != 0, &zForeign};
        for (int i = 0; i < nEntity; ++i) {
            // The copies land in the current body, which a copy may change.
            if (ax_SetCurrentBody(pzNew) != 0)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NEW_BODY, "ax_SetCurrentBody");
            const int iRc = st_CopyEntity(zRequest, apzEntity[i], nullptr);
            // The first failure ends the call before a file is written; the guards remove what was
            // copied so far.
            if (iRc != 0)
                return iRc;
        }
        // Comes after the copying, so the model's lists are reduced just for the write. The new
        // body has no instance, which Modify requires.
        if (!zModifier.Modify({pzNew}, true))
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_MODIFY, "failed to modify assembly structure");
        if (!bKeepVersion)
            st_ForceVersion();
        return st_Write(acName, acPath);
    });
}

// Forces the version. Errors are reported under the name ax_WriteEntitiesToQOX4.
int ax_WriteEntitiesToQOX3(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath, int bPlacement,
                           int bKeepSwitches)
{
    return ax_WriteEntitiesToQOX4(nEntity, apzEntity, acPath, bPlacement, bKeepSwitches, 0);
}

// Besides forcing the version, this also resets the switches instead of keeping the caller's.
int ax_WriteEntitiesToQOX2(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath, int bPlacement)
{
    return ax_WriteEntitiesToQOX4(nEntity, apzEntity, acPath, bPlacement, 0, 0);
}

// No placement: the entities are written in the coordinates of their own body, with switches and
// version forced.
int ax_WriteEntitiesToQOX(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath)
{
    return ax_WriteEntitiesToQOX4(nEntity, apzEntity, acPath, 0, 0, 0);
}

int ax_WriteBodyToQox(_AX_BODY* pzBody, const char* acPath)
{
    static const char* const acName = "ax_WriteBodyToQox";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WRITE_ENTITIES_RC_INTERNAL), [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_ARGUMENT, "NULL pointer");
        // The body is written as its faces followed by its edges. If it has neither, the call goes
        // on with a count of 0 and an empty body is written.
        std::vector<AX_ELEMENT*> vzEntity, vzEdge;
        if (!vuq::st_ListMembers(pzBody, AX_LIST_BODY_FACE, &vzEntity) ||
            !vuq::st_ListMembers(pzBody, AX_LIST_BODY_EDGE, &vzEdge))
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_LIST, "ax_GetAllElement");
        vzEntity.insert(vzEntity.end(), vzEdge.begin(), vzEdge.end());
        // The target system is the writer's for the write only.
        st_SystemSnapshot zSystem;
        ax_SetTargetSystem(AX_TARGET_CAD_FOR_BODY_DUMP);
        const int iRc = ax_WriteEntitiesToQOX(static_cast<int>(vzEntity.size()), vzEntity.data(), acPath);
        // The code of the inner call is passed on, so a null path comes back as the argument error
        // found there.
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_WriteEntitiesToQOX");
        return 0;
    });
}

// Writes the body itself, without copying it. The caller's switches stay in force because
// st_PrepareSwitchesForWrite is not called, but they are still restored afterwards.
int ax_WriteBodyDataToQOX(_AX_BODY* pzBody, const char* acPath, int bKeepVersion)
{
    static const char* const acName = "ax_WriteBodyDataToQOX";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WRITE_ENTITIES_RC_INTERNAL), [&]() -> int {
        if (pzBody == nullptr || acPath == nullptr)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_ARGUMENT, "NULL pointer");
        st_EnvironmentKeeper zEnvironment;
        int nAssembly = 0;
        if (ax_CollectTopAssembly(&nAssembly, nullptr) != 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_ASSEMBLY, "ax_CollectTopAssembly");
        // Modify would take the assemblies out of the model, so a model that has them is refused
        // before its lists are touched.
        if (nAssembly > 0)
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_ASSEMBLY, "assembly data is not supported new");
        AutoRestoreAssemblyModifier zModifier;
        if (!zModifier.Store())
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_STORE, "failed to modify assembly structure");
        // The body must belong to the current model: otherwise the list ends up with 0 bodies
        // instead of 1 and the size check in Modify fails.
        if (!zModifier.Modify({pzBody}, true))
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_MODIFY, "failed to modify assembly structure");
        if (!bKeepVersion)
            st_ForceVersion();
        return st_Write(acName, acPath);
    });
}

int ax_WriteEntitiesToQOXWithAssembly(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath)
{
    static const char* const acName = "ax_WriteEntitiesToQOXWithAssembly";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WRITE_ENTITIES_RC_INTERNAL), [&]() -> int {
        if (acPath == nullptr || nEntity < 0 || (nEntity > 0 && apzEntity == nullptr))
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_ARGUMENT, "NULL pointer");
        st_EnvironmentKeeper zEnvironment;
        st_PrepareSwitchesForWrite();
        std::vector<AX_ELEMENT*> vzBody;
        if (!vuq::st_ListMembers(ax_GetModel(), AX_LIST_MODEL_BODY, &vzBody))
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NO_BODY, "ax_GetModelAllBody");
        if (vzBody.empty())
            return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NO_BODY, "no body found");

        // Attribute copies of other owners go last, after the bodies.
        st_ForeignCopies zForeign;
        // Held by pointer because st_TempBody cannot be copied, which a growing vector of the
        // objects themselves would need.
        std::vector<std::unique_ptr<st_TempBody>> vzTemp;
        std::vector<AX_ELEMENT*> vzReplacement;
        for (AX_ELEMENT* pzBody : vzBody) {
            char acBodyName[AX_BODY_NAME_SIZE] = {};
            if (ax_GetBodyName(static_cast<_AX_BODY*>(pzBody), acBodyName) != 0)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NEW_BODY, "ax_GetBodyName");
            vzTemp.emplace_back(new st_TempBody);
            _AX_BODY* pzNew = nullptr;
            const int iCreated = st_CreateNewBody(acName, &pzNew);
            vzTemp.back()->Reset(pzNew);
            if (iCreated != 0)
                return iCreated;
            if (ax_SetBodyName(pzNew, acBodyName) != 0)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NEW_BODY, "ax_SetBodyName");
            // Keeps vzReplacement in step with vzBody; the index k below relies on it.
            vzReplacement.push_back(pzNew);
        }
        std::vector<std::unique_ptr<KelAutoMappingArrayPtr>> vzMapping;
        for (size_t i = 0; i < vzBody.size(); ++i) {
            vzMapping.emplace_back(new KelAutoMappingArrayPtr);
            if (vzMapping.back()->Init() != 0)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_MAPPING, "ax_InitMappingArray");
        }
        for (int i = 0; i < nEntity; ++i) {
            _AX_BODY* pzOwner = nullptr;
            // A negative code passes here, and if it leaves the owner null the check below refuses
            // the entity.
            if (apzEntity[i] == nullptr || ax_GetElementBody(apzEntity[i], &pzOwner) > 0)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NOT_FOUND, "ax_GetElementBody");
            const auto it = std::find(vzBody.begin(), vzBody.end(), static_cast<AX_ELEMENT*>(pzOwner));
            if (pzOwner == nullptr || it == vzBody.end())
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NOT_FOUND, "not found");
            // The position of the owner selects its partners: an entity of vzBody[2] is copied
            // into vzReplacement[2] with vzMapping[2].
            const size_t k = static_cast<size_t>(it - vzBody.begin());
            if (ax_SetCurrentBody(static_cast<_AX_BODY*>(vzReplacement[k])) != 0)
                return ax_Fail(acName, AX_WRITE_ENTITIES_RC_NEW_BODY, "ax_SetCurrentBody");
            const st_CopyRequest zRequest = {acName, vzMapping[k]->Get(), false, &zForeign};
            const int iRc = st_CopyEntity(zRequest, apzEntity[i], nullptr);
            if (iRc != 0)
                return iRc;
        }
        AutoRestoreBodyChanger zChanger;
        zChanger.Modify(vzBody, vzReplacement);
        // There is no flag to keep the caller's version here, unlike in ax_WriteEntitiesToQOX4.
        st_ForceVersion();
        return st_Write(acName, acPath);
    });
}
