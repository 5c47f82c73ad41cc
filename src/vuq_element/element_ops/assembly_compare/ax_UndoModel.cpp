/*
 * Switches undo of a model on and off, sets undo points and steps back and forward, and keeps the
 * element layer matched to the object model on which the undo manager works. A step first stores
 * type, id and body values of the present elements under their object headers, then takes the
 * element layer apart, lets the undo manager step, and builds the layer again from the object
 * model. Records whose counterpart is still there are taken up again, the others are retired with
 * their memory kept. The table of stored values and the retired records are shared by all sessions
 * of the process.
 */
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_ConnectModelTopAssemblyElements.h"
#include "vuq_access/element_access/body_model/ax_FreePreviewInBody.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_Qox2BackLink.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/element_ops/assembly_compare/KelObjectPluginSyncOff.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_BodyQox3Entity.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/KliVuqListOldImpl.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <map>
#include <set>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Chooses the pair of connect and disconnect functions. The assembly scope also makes switching
// undo on depend on a check of the model's bodies.
enum st_Scope : int { ST_SCOPE_ASSEMBLY = 0, ST_SCOPE_BODY = 1 };

// ---- session and undo manager ----

mox::KxmModelSessionPtr st_SessionOf(const _AX_MODEL* pzModel)
{
    // A failed lookup is raised here instead of being returned, so the workers use the session
    // without a test of their own.
    mox::KxmModelSessionPtr pzModelSession;
    if (ax_GetModelQox3Model(pzModel, &pzModelSession) != 0)
        AX_RAISE("ax_GetModelQox3Model");
    KXU_ASSERT(!pzModelSession.IsNull());
    return pzModelSession;
}

mox::KxmUndoManager* st_UndoManagerOf(const mox::KxmModelSessionPtr& pzModelSession)
{
    mox::KxmUndoManager* pzUndoManager = pzModelSession->GetUndoManager();
    KXU_ASSERT(pzUndoManager != 0);
    return pzUndoManager;
}

bool st_IsEnabled(const _AX_MODEL* pzModel)
{
    // The public query returns a code; a failure is raised again here so that it reaches the guard
    // of the calling worker.
    int bEnabled = 0;
    if (ax_IsModelUndoEnabled(pzModel, &bEnabled, nullptr) != 0)
        AX_RAISE("ax_IsModelUndoEnabled");
    return bEnabled != 0;
}

void st_Connect(_AX_MODEL* pzModel, int iScope)
{
    // Runs when undo is switched on and again before each undo point and each step, so it has to
    // cope with elements that are connected already.
    if (iScope == ST_SCOPE_ASSEMBLY) {
        if (ax_ConnectModelTopAssemblyElementsForUndo(pzModel) != 0)
            AX_RAISE("ax_ConnectModelTopAssemblyElementsForUndo");
    } else if (ax_ConnectModelBodyElementsForUndo(pzModel) != 0) {
        AX_RAISE("ax_ConnectModelBodyElementsForUndo");
    }
}

void st_Disconnect(_AX_MODEL* pzModel, int iScope)
{
    // The counterpart of st_Connect, used when undo is switched off; the scope must be the one
    // that was connected.
    if (iScope == ST_SCOPE_ASSEMBLY) {
        if (ax_DisconnectModelTopAssemblyElementsForUndo(pzModel) != 0)
            AX_RAISE("ax_DisconnectModelTopAssemblyElementsForUndo");
    } else if (ax_DisconnectModelBodyElementsForUndo(pzModel) != 0) {
        AX_RAISE("ax_DisconnectModelBodyElementsForUndo");
    }
}

// ---- element arrays handed out by the list functions ----

class st_ElementArray {
public:
    // Owns an array that a list function allocates through Address() and Count(). The destructor
    // frees it, also when the walk over it ends in an exception. Copying is forbidden because two
    // owners would free the same array.
    st_ElementArray() = default;
    st_ElementArray(const st_ElementArray&) = delete;
    st_ElementArray& operator=(const st_ElementArray&) = delete;
    ~st_ElementArray()
    {
        // ax_free takes the address of a void pointer, so a local copy of the member is handed
        // over.
        void* pv = m_apz;
        ax_free(&pv);
    }
    AX_ELEMENT*** Address() { return &m_apz; }
    int* Count() { return &m_n; }
    // A null array gives an empty vector whatever the count says. The handles are copied, so the
    // result does not depend on this object afterwards.
    std::vector<AX_ELEMENT*> Elements() const { return std::vector<AX_ELEMENT*>(m_apz, m_apz + (m_apz ? m_n : 0)); }

private:
    AX_ELEMENT** m_apz = nullptr;
    int m_n = 0;
};

// The cast checks nothing; the element must come from a list of bodies or from a search for the
// body type.
_AX_BODY* st_AsBody(AX_ELEMENT* pz)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

_AX_ASSEMBLY* st_AsAssembly(AX_ELEMENT* pz)
{
    return static_cast<_AX_ASSEMBLY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

// The model's body and assembly lists mirror membership into the object
// model (a top element's occurrence tree is attached to or detached from the
// model). Taking the element layer apart and building it again around an
// undo must leave the occurrence trees as the undo manager has them, so
// these edits go to the plain ring.
vuq::KliVuqListOldImpl* st_PlainRing(int iListType)
{
    // The list interface must be the old ring implementation or a class derived from it, because
    // the two edits below call that class's own functions.
    vuq::KliListInterface* pInterface = nullptr;
    if (ax_GetListInterface(iListType, &pInterface) != 0 || pInterface == nullptr)
        AX_RAISE("ax_GetListInterface");
    auto* pRing = dynamic_cast<vuq::KliVuqListOldImpl*>(pInterface);
    KXU_ASSERT(pRing != 0);
    return pRing;
}

void st_RemoveUnmirrored(AX_ELEMENT* pzElement, int iListType)
{
    // The qualified name calls the plain ring's function itself. A normal virtual call could end
    // in an override that mirrors the removal into the occurrence trees.
    st_PlainRing(iListType)->vuq::KliVuqListOldImpl::RemoveFromList(pzElement);
}

void st_PushBackUnmirrored(AX_ELEMENT* pzElement, _AX_MODEL* pzModel, int iListType)
{
    // Qualified for the same reason as the removal above; the two must stay a pair, or a rebuild
    // would mirror one half of a detach and attach.
    st_PlainRing(iListType)->vuq::KliVuqListOldImpl::PushBack(pzElement, pzModel);
}

// ---- head information kept with the object-model counterparts ----
//
// The object header outlives undo and redo (the undo manager reattaches a
// revived object to the header it had), so the type code and element id of
// the version-2 element are kept by header identity. An entry is dropped
// once its header can no longer come back: when undo is switched off and
// after a rebuild for headers that are neither live nor held by a recording.

struct st_HeadInfo {
    // Type code and id are what callers identify an element by, so a revived element must get both
    // back.
    uint8_t ucType;
    int32_t iId;
    // The table serves all sessions; the session marks whose entries may be dropped and is
    // compared, not followed.
    const mox::KxmModelSession* pzSession;
    // A body's flag and tolerances kept beside its counterpart; they live in
    // the record only, so a revived body's new record would start without
    // them.
    int bRequireToCnvAttributeToV2;
    std::array<double, 4> adBodyTol;
};

// A body's tolerances: coincidence, zero, fit, length.
std::array<double, 4> st_BodyTolerances(const _AX_BODY* pzBody)
{
    // The order of the four values is a contract with st_CopyBodyValuesFromHeader, which writes
    // them back by the same indices.
    std::array<double, 4> ad{};
    if (ax_GetBodyTolCoinc(pzBody, &ad[0]) != 0 || ax_GetBodyTolZero(pzBody, &ad[1]) != 0 ||
        ax_GetBodyTolFit(pzBody, &ad[2]) != 0 || ax_GetBodyTolLen(pzBody, &ad[3]) != 0)
        AX_RAISE("ax_GetBodyTolCoinc");
    return ad;
}

std::map<const mox::KxmObjectHeader*, st_HeadInfo>& st_HeadTable()
{
    // The key is a bare address that keeps no header alive. Entries therefore have to go before a
    // new header could be given the same address, or it would inherit a foreign id.
    static std::map<const mox::KxmObjectHeader*, st_HeadInfo> s_map;
    return s_map;
}

void st_CopyHeadInfoToHeader(const AX_RECORD_HEAD* pzHeadInfo, const mox::KxmObjectHeader* pzHeader,
                             const mox::KxmModelSession* pzSession, int bRequireToCnvAttributeToV2 = 0,
                             const std::array<double, 4>& adBodyTol = {})
{
    KXU_ASSERT(pzHeadInfo != 0);
    // Without a header there is no key under which the values could be found again, so the copy
    // fails instead of storing under null.
    if (pzHeader == nullptr)
        throw KxuRuntimeError("pzHeadInfo != 0", __FILE__, __LINE__);
    // Replaces an earlier entry of the header, so the values of the latest undo point or step
    // count. For an assembly the flag and the tolerances are the zero defaults, which are not read
    // back.
    st_HeadTable()[pzHeader] =
        st_HeadInfo{pzHeadInfo->m_eTypeSelf, pzHeadInfo->iId, pzSession, bRequireToCnvAttributeToV2, adBodyTol};
}

void st_CopyHeadInfoFromHeader(const mox::KxmObjectHeader* pzHeader, AX_RECORD_HEAD* pzHeadInfo)
{
    if (pzHeader == nullptr || pzHeadInfo == nullptr)
        throw KxuRuntimeError("pzHeadInfo != 0", __FILE__, __LINE__);
    const auto it = st_HeadTable().find(pzHeader);
    // No entry means the object was not present at an undo point or step; the record then keeps
    // the type and id it has.
    if (it == st_HeadTable().end())
        return;
    pzHeadInfo->m_eTypeSelf = it->second.ucType;
    pzHeadInfo->iId = it->second.iId;
}

// A new record of a body that comes back takes up the flag and the
// tolerances of the record it replaces.
void st_CopyBodyValuesFromHeader(const mox::KxmObjectHeader* pzHeader, _AX_BODY* pzBody)
{
    // As with the head information, a header without an entry leaves the record's own values
    // alone.
    const auto it = st_HeadTable().find(pzHeader);
    if (it == st_HeadTable().end())
        return;
    if (ax_SetBodyRequireToCnvAttributeToV2(pzBody, it->second.bRequireToCnvAttributeToV2) != 0)
        AX_RAISE("ax_SetBodyRequireToCnvAttributeToV2");
    // Indices as filled by st_BodyTolerances: 0 coincidence, 1 zero, 2 fit, 3 length.
    const std::array<double, 4>& ad = it->second.adBodyTol;
    if (ax_SetBodyTolCoinc(pzBody, ad[0]) != 0 || ax_SetBodyTolZero(pzBody, ad[1]) != 0 ||
        ax_SetBodyTolFit(pzBody, ad[2]) != 0 || ax_SetBodyTolLen(pzBody, ad[3]) != 0)
        AX_RAISE("ax_SetBodyTolCoinc");
}

void st_ForgetHeadInfoOfSession(const mox::KxmModelSession* pzSession)
{
    auto& map = st_HeadTable();
    // erase hands back the next entry, so the loop advances exactly once whether or not an entry
    // goes.
    for (auto it = map.begin(); it != map.end();)
        it = it->second.pzSession == pzSession ? map.erase(it) : std::next(it);
}

void st_ForgetUnreachableHeadInfo(const mox::KxmModelSession* pzSession, const mox::KxmUndoManager* pzUndoManager,
                                  const std::set<const mox::KxmObjectHeader*>& setLive)
{
    auto& map = st_HeadTable();
    for (auto it = map.begin(); it != map.end();) {
        // Entries of other sessions are not this rebuild's business and stay. Within the session,
        // a body that an undo took away is not live, but while a recording holds its header the
        // entry must stay, because a redo brings it back and needs its id.
        const bool bKeep = it->second.pzSession != pzSession || setLive.count(it->first) != 0 ||
                           pzUndoManager->IsHeaderRecorded(it->first);
        it = bKeep ? std::next(it) : map.erase(it);
    }
}

// ---- retired records ----
//
// A record whose counterpart an undo or redo took away is never freed while
// the process runs: callers may still hold its handle, and its type code
// AX_TYPE_NONE tells them it is stale. Only its memory is kept.

class st_RetiredRecords {
public:
    // Gives the memory back when the process-wide object is destroyed. The destructors of the
    // records are not run here: that of an assembly already ran in Retire.
    ~st_RetiredRecords()
    {
        for (void* pv : m_vpvRecord)
            ax_free(&pv);
    }
    void Retire(_AX_ASSEMBLY* pzAssembly)
    {
        // Lets go of the counterpart before the record is torn down.
        ax_SetAssemblyKxmAssembly(pzAssembly, KxmSmartPtr<mox::KxmAssembly>());
        // An explicit destructor call releases what the members hold but not the record's memory.
        // Such a record must not be deleted afterwards; its memory goes back through ax_free.
        pzAssembly->~_AX_ASSEMBLY();
        Keep(pzAssembly);
    }
    void Retire(_AX_BODY* pzBody)
    {
        // A body that still has its entity is untied first, since the counterpart is reached
        // through the entity that is deleted next. The pointer is then set to null, so that the
        // stale record does not lead to freed memory.
        if (pzBody->pzQox3Entity != nullptr) {
            ax_UntieKxmBodyQox2Body(pzBody->pzQox3Entity->pzKxmBody.Get(), pzBody);
            delete pzBody->pzQox3Entity;
            pzBody->pzQox3Entity = nullptr;
        }
        Keep(pzBody);
    }
    size_t Count() const { return m_vpvRecord.size(); }

private:
    void Keep(AX_RECORD_HEAD* pzRecord)
    {
        // Written last, after the teardown above, so that the mark is what a caller with an old
        // handle finds.
        pzRecord->m_eTypeSelf = AX_TYPE_NONE;
        m_vpvRecord.push_back(pzRecord);
    }
    std::vector<void*> m_vpvRecord;
};

st_RetiredRecords& st_Retired()
{
    // One store for the process, so handles stay readable beyond the single step that retired
    // them.
    static st_RetiredRecords s_z;
    return s_z;
}

// ---- element-layer walk ----

class VuqAsmTreeVisitor {
public:
    // A Begin function that returns false skips the content and the matching End call. The walk
    // itself keeps no record of what it has visited: an assembly can be reached from the model's
    // list and again through several instances, so derived classes that must act once keep their
    // own set.
    virtual ~VuqAsmTreeVisitor() = default;
    virtual bool BeginInstance(AX_ELEMENT*) { return true; }
    virtual void EndInstance(AX_ELEMENT*) {}
    virtual bool BeginAssembly(_AX_ASSEMBLY*) { return true; }
    virtual void EndAssembly(_AX_ASSEMBLY*) {}
    virtual void VisitBody(_AX_BODY*) {}

    // Assemblies are walked as trees, starting from each entry of the model's list, and the bodies
    // are then taken from the model's body list. A body placed by an instance is thus visited
    // through that list and not through the instance.
    void Walk(_AX_MODEL* pzModel)
    {
        st_ElementArray zAssemblies;
        if (ax_GetModelAllAssembly(pzModel, zAssemblies.Count(), zAssemblies.Address()) != 0)
            AX_RAISE("ax_GetModelAllAssembly");
        for (AX_ELEMENT* pz : zAssemblies.Elements())
            WalkAssembly(pz);
        st_ElementArray zBodies;
        if (ax_GetModelAllBody(pzModel, zBodies.Count(), zBodies.Address()) != 0)
            AX_RAISE("ax_GetModelAllBody");
        for (AX_ELEMENT* pz : zBodies.Elements()) {
            // A null entry is an error here, not something to skip; the walk stops with an
            // exception.
            if (pz == nullptr)
                AX_RAISE("ppzVuqElement != 0");
            VisitBody(st_AsBody(pz));
        }
    }

private:
    void WalkAssembly(AX_ELEMENT* pzElement)
    {
        if (pzElement == nullptr)
            AX_RAISE("ppzVuqElement != 0");
        _AX_ASSEMBLY* pzAssembly = st_AsAssembly(pzElement);
        if (!BeginAssembly(pzAssembly))
            return;
        // Declared inside the recursion, so each level owns its own array until its loop ends.
        st_ElementArray zInstances;
        if (ax_GetAssemblyInstance(pzAssembly, zInstances.Count(), zInstances.Address()) != 0)
            AX_RAISE("ax_GetAssemblyInstance");
        for (AX_ELEMENT* pzInstance : zInstances.Elements()) {
            if (!BeginInstance(pzInstance))
                continue;
            AX_ELEMENT* pzContent = nullptr;
            if (ax_GetInstanceData(pzInstance, &pzContent, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetInstanceData");
            // The type is asked for only when there is content; an instance without any passes
            // through to EndInstance.
            char cType = 0;
            if (pzContent != nullptr && ax_GetElementType(pzContent, &cType) != 0)
                AX_RAISE("ax_GetElementType");
            // The type arrives as a plain char, whose sign depends on the platform; the cast makes
            // the comparison with the type code work for large codes too. Content that is not an
            // assembly is not followed.
            if (pzContent != nullptr && static_cast<uint8_t>(cType) == AX_TYPE_ASSEMBLY)
                WalkAssembly(pzContent);
            EndInstance(pzInstance);
        }
        EndAssembly(pzAssembly);
    }
};

// Stores type and id of the elements reachable now, for bodies also the flag and the tolerances.
// It must run while the records still hold their counterparts, because the header that serves as
// key is reached through them.
class VuqElementHeadInfoCopier : public VuqAsmTreeVisitor {
public:
    explicit VuqElementHeadInfoCopier(const mox::KxmModelSession* pzSession) : m_pzSession(pzSession) {}
    bool BeginAssembly(_AX_ASSEMBLY* pzAssembly) override
    {
        // An assembly met before was copied together with its subtree, so the walk does not enter
        // it a second time.
        if (!m_setAssembly.insert(pzAssembly).second)
            return false;
        KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
        if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0)
            AX_RAISE("ax_GetAssemblyKxmAssembly");
        st_CopyHeadInfoToHeader(pzAssembly, pzKxmAssembly.GetObjectHeader(), m_pzSession);
        return true;
    }
    void VisitBody(_AX_BODY* pzBody) override
    {
        if (!m_setBody.insert(pzBody).second)
            return;
        KxmSmartPtr<mox::KxmBody> pzKxmBody;
        if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
            AX_RAISE("ax_GetBodyKxmBody");
        // The flag and the tolerances are stored beside type and id because a revived body may get
        // a fresh record, which would otherwise not know them.
        int bRequire = 0;
        if (ax_IsBodyRequireToCnvAttributeToV2(pzBody, &bRequire) != 0)
            AX_RAISE("ax_IsBodyRequireToCnvAttributeToV2");
        st_CopyHeadInfoToHeader(pzBody, pzKxmBody.GetObjectHeader(), m_pzSession, bRequire,
                                st_BodyTolerances(pzBody));
    }

private:
    const mox::KxmModelSession* m_pzSession;
    std::set<_AX_ASSEMBLY*> m_setAssembly;
    std::set<_AX_BODY*> m_setBody;
};

// The records taken apart before an undo or redo, by the header of their
// counterpart. Whatever is not taken up again by the rebuild is retired
// when this goes, also when the rebuild failed half way.
class st_DetachedRecords {
public:
    // Copying is forbidden because two copies would both retire the records they hold.
    st_DetachedRecords() = default;
    st_DetachedRecords(const st_DetachedRecords&) = delete;
    st_DetachedRecords& operator=(const st_DetachedRecords&) = delete;
    ~st_DetachedRecords() { RetireRest(); }
    // Called by the step once the rebuild is done and again by the destructor. Clearing the maps
    // makes the second call find nothing, so no record is retired twice.
    void RetireRest()
    {
        for (auto& z : m_mapAssembly)
            st_Retired().Retire(z.second);
        m_mapAssembly.clear();
        for (auto& z : m_mapBody)
            st_Retired().Retire(z.second);
        m_mapBody.clear();
    }
    void Add(const mox::KxmObjectHeader* pzHeader, _AX_ASSEMBLY* pzAssembly)
    {
        // The rebuild looks records up by header, so a record without one, or a second one for the
        // same header, could not be found again and is retired at once. The first record of a
        // header wins.
        if (pzHeader == nullptr || !m_mapAssembly.emplace(pzHeader, pzAssembly).second)
            st_Retired().Retire(pzAssembly);
    }
    void Add(const mox::KxmObjectHeader* pzHeader, _AX_BODY* pzBody)
    {
        if (pzHeader == nullptr || !m_mapBody.emplace(pzHeader, pzBody).second)
            st_Retired().Retire(pzBody);
    }
    _AX_ASSEMBLY* TakeAssembly(const mox::KxmObjectHeader* pzHeader) { return Take(m_mapAssembly, pzHeader); }
    _AX_BODY* TakeBody(const mox::KxmObjectHeader* pzHeader) { return Take(m_mapBody, pzHeader); }

private:
    template <class R>
    static R* Take(std::map<const mox::KxmObjectHeader*, R*>& map, const mox::KxmObjectHeader* pzHeader)
    {
        // Taking a record removes it from the map, so it is no longer among those RetireRest
        // retires. From then on the caller is responsible for it; null tells the caller to
        // allocate a new record.
        const auto it = map.find(pzHeader);
        if (it == map.end())
            return nullptr;
        R* pz = it->second;
        map.erase(it);
        return pz;
    }
    std::map<const mox::KxmObjectHeader*, _AX_ASSEMBLY*> m_mapAssembly;
    std::map<const mox::KxmObjectHeader*, _AX_BODY*> m_mapBody;
};

// Takes every version-2 assembly and body out of the model and cuts all
// their links, also their hold on their counterparts, so that the undo
// manager alone decides what lives. The records are kept by the identity
// of their counterpart's header (compared, never followed), so that the
// rebuild can take them up again.
class VuqAsmTreeDestructor : public VuqAsmTreeVisitor {
public:
    bool BeginAssembly(_AX_ASSEMBLY* pzAssembly) override
    {
        // The walk only collects. The links are cut in Run after the walk has ended, since the
        // walk needs those very links to find the rest.
        if (!m_setAssembly.insert(pzAssembly).second)
            return false;
        m_vAssembly.push_back(pzAssembly);
        return true;
    }
    void VisitBody(_AX_BODY* pzBody) override
    {
        if (m_setBody.insert(pzBody).second)
            m_vBody.push_back(pzBody);
    }

    void Run(_AX_MODEL* pzModel, st_DetachedRecords& zDetached)
    {
        // Collects first; the two loops below can then cut links without disturbing the traversal.
        Walk(pzModel);
        for (_AX_ASSEMBLY* pzAssembly : m_vAssembly) {
            // This local pointer keeps the counterpart alive to the end of the pass, so its header
            // can still be read after the record has let go of it.
            KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
            if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0)
                AX_RAISE("ax_GetAssemblyKxmAssembly");
            if (!pzKxmAssembly.IsNull()) {
                ax_UntieKxmAssemblyQox2Assembly(pzKxmAssembly.Get(), pzAssembly);
                const KxmSmartPtr<mox::KxmComponent> pzComp = pzKxmAssembly->GetAssemblyComponent();
                KXU_ASSERT(!pzComp.IsNull());
                // The component's back link is cleared only when it names this record; a link to
                // another record is left as it is.
                if (pzComp->GetElementLayerRecord() == pzAssembly)
                    pzComp->SetElementLayerRecord(nullptr);
            }
            if (ax_SetAssemblyKxmAssembly(pzAssembly, KxmSmartPtr<mox::KxmAssembly>()) != 0)
                AX_RAISE("ax_SetAssemblyKxmAssembly");
            // Only an assembly that hangs in the model's list is taken out. The removal is not
            // mirrored, so the occurrence tree stays attached for the undo manager.
            if (pzAssembly->zModelLink.pzParent != nullptr)
                st_RemoveUnmirrored(pzAssembly, AX_LIST_MODEL_ASSEMBLY);
            if (ax_FreeIndexInAssembly(pzAssembly) != 0)
                AX_RAISE("ax_FreeIndexInAssembly");
            // The record goes in last, when its links are cut. Add may retire it straight away,
            // which destroys the assembly.
            zDetached.Add(pzKxmAssembly.GetObjectHeader(), pzAssembly);
        }
        for (_AX_BODY* pzBody : m_vBody) {
            KxmSmartPtr<mox::KxmBody> pzKxmBody;
            if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
                AX_RAISE("ax_GetBodyKxmBody");
            if (!pzKxmBody.IsNull()) {
                // From here the counterpart no longer points to the record; the comp rep and the
                // component are cleared next, so that no object-model link leads to a record that
                // may be retired.
                ax_UntieKxmBodyQox2Body(pzKxmBody.Get(), pzBody);
                const KxmSmartPtr<mox::KxmCompRep> pzCompRep = pzKxmBody->GetPairCompRep();
                KXU_ASSERT(!pzCompRep.IsNull());
                // Only a comp rep of the B-rep type is given the body link, so only there is it
                // cleared.
                if (pzCompRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                    vuq::KelCompRepImpl::SetBodyAndBodyOperation(pzCompRep, nullptr);
                const KxmSmartPtr<mox::KxmComponent> pzComp = pzCompRep->GetOwnerComponent();
                // A comp rep may be without an owning component here; the rebuild below insists on
                // one.
                if (!pzComp.IsNull() && pzComp->GetElementLayerRecord() == pzBody)
                    pzComp->SetElementLayerRecord(nullptr);
            }
            if (ax_SetBodyKxmBody(pzBody, KxmSmartPtr<mox::KxmBody>()) != 0)
                AX_RAISE("ax_SetBodyKxmBody");
            if (pzBody->zModelLink.pzParent != nullptr)
                st_RemoveUnmirrored(pzBody, AX_LIST_MODEL_BODY);
            // The data files cache the body's geometry as it was; the rebuild
            // starts without them.
            ax_RemoveBodyDataFiles(pzBody);
            ax_SetBodyCrvDataFileName(pzBody, "");
            ax_SetBodySrfDataFileName(pzBody, "");
            // The rebuild starts with a fresh index and enters the elements anew.
            ax_FreeIndexInBody(pzBody);
            if (ax_FreePreviewInBody(pzBody) != 0)
                AX_RAISE("ax_FreePreviewInBody");
            // Keyed by the header read from the local pointer, as with the assemblies above.
            zDetached.Add(pzKxmBody.GetObjectHeader(), pzBody);
        }
    }

private:
    std::vector<_AX_ASSEMBLY*> m_vAssembly;
    std::vector<_AX_BODY*> m_vBody;
    std::set<_AX_ASSEMBLY*> m_setAssembly;
    std::set<_AX_BODY*> m_setBody;
};

// ---- object-model walk ----

class MoxAsmTreeVisitor {
public:
    // The counterpart of VuqAsmTreeVisitor for the object model, with the same rules: false from a
    // Begin function skips the content and the End call, and shared assemblies can come up more
    // than once.
    virtual ~MoxAsmTreeVisitor() = default;
    virtual bool BeginInstance(const KxmSmartPtr<mox::KxmAsmInst>&) { return true; }
    virtual void EndInstance(const KxmSmartPtr<mox::KxmAsmInst>&) {}
    virtual bool BeginAssembly(const KxmSmartPtr<mox::KxmAssembly>&) { return true; }
    virtual void EndAssembly(const KxmSmartPtr<mox::KxmAssembly>&) {}
    virtual void VisitBody(const KxmSmartPtr<mox::KxmBody>&) {}

    void Walk(const mox::KxmModelSessionPtr& pzModelSession)
    {
        KXU_ASSERT(!pzModelSession.IsNull());
        const KxmSmartPtr<mox::KxmModel> pzModel = pzModelSession->GetModel();
        // A session without a model has nothing to walk, which is no error.
        if (pzModel.IsNull())
            return;
        std::vector<KxmSmartPtr<mox::KxmOccTree>> vpzTree;
        pzModel->CollectTopComponentOccTree(&vpzTree);
        for (const KxmSmartPtr<mox::KxmOccTree>& pzOccTree : vpzTree) {
            KXU_ASSERT(!pzOccTree.IsNull());
            const KxmSmartPtr<mox::KxmOccurrence> pzRootOcc = pzOccTree->GetRootOccurrence();
            KXU_ASSERT(!pzRootOcc.IsNull());
            const KxmSmartPtr<mox::KxmComponent> pzComp = pzRootOcc->GetComponent();
            KXU_ASSERT(!pzComp.IsNull());
            if (pzComp->GetType() != 2)
                continue;
            const KxmSmartPtr<mox::KxmAssembly> pzAssembly = mox::MogGetKxmAssemblyRelatedToOccurrence(pzRootOcc);
            // A top occurrence without a related assembly is passed over.
            if (!pzAssembly.IsNull())
                WalkAssembly(pzAssembly);
        }
        // Bodies are looked for in all components of the model and not along the trees, so those
        // of the top components skipped above are found as well.
        std::vector<KxmSmartPtr<mox::KxmComponent>> vpzComp;
        pzModel->CollectAllComponentInModel(&vpzComp);
        for (const KxmSmartPtr<mox::KxmComponent>& pzComp : vpzComp) {
            // A component without a scope has no list of comp reps to go through.
            if (pzComp.IsNull() || pzComp->GetComponentScope().IsNull())
                continue;
            for (const KxmSmartPtr<mox::KxmCompRep>& pzRep :
                 vuq::q3_CollectMembersOf<mox::KxmCompRep>(pzComp->GetComponentScope()->GetCompRepRUHList())) {
                // Not every comp rep has a body; those without one are passed over.
                const KxmSmartPtr<mox::KxmBody> pzBody = mox::MogGetKxmBodyRelatedToCompRep(pzRep);
                if (!pzBody.IsNull())
                    VisitBody(pzBody);
            }
        }
    }

private:
    void WalkAssembly(const KxmSmartPtr<mox::KxmAssembly>& pzKxmAssembly)
    {
        KXU_ASSERT(!pzKxmAssembly.IsNull());
        if (!BeginAssembly(pzKxmAssembly))
            return;
        for (const KxmSmartPtr<mox::KxmAsmInst>& pzKxmAsmInst : pzKxmAssembly->GetChildAsmInstList()) {
            KXU_ASSERT(!pzKxmAsmInst.IsNull());
            if (!BeginInstance(pzKxmAsmInst))
                continue;
            // An instance that does not place an assembly still gets its Begin and End calls, but
            // nothing is entered below it.
            const KxmSmartPtr<mox::KxmAssembly> pzChild = pzKxmAsmInst->GetChildAssembly();
            if (!pzChild.IsNull())
                WalkAssembly(pzChild);
            EndInstance(pzKxmAsmInst);
        }
        EndAssembly(pzKxmAssembly);
    }
};

// The list walk carries one 64-bit value for its callback, so the body travels as an integer and
// is turned back into a pointer here. The caller must pass the body by the matching cast.
int st_EnterIntoIndexTable(AX_ELEMENT* pzElement, int64_t lBody)
{
    return ax_AddElementToIndexTable(reinterpret_cast<AX_ELEMENT*>(lBody), pzElement);
}

// Builds the version-2 assemblies and bodies of the object model. Records
// detached before an undo or redo are taken up again for the counterparts
// that are still there.
class VuqAsmTreeConstructor : public MoxAsmTreeVisitor {
public:
    // An undo or redo passes bRestore true with the detached records; the build of an empty
    // element layer passes false and null, so there each element gets a new record and the head
    // table is not read.
    VuqAsmTreeConstructor(bool bRestore, _AX_MODEL* pzModel, const mox::KxmModelSessionPtr& pzModelSession,
                          st_DetachedRecords* pzDetached)
        : m_bRestore(bRestore), m_pzModel(pzModel), m_pzModelSession(pzModelSession), m_pzDetached(pzDetached)
    {
    }

    bool BeginAssembly(const KxmSmartPtr<mox::KxmAssembly>& pzKxmAssembly) override
    {
        // An assembly placed several times is built once; the false also stops the walk from
        // entering its subtree again.
        if (!m_setAssembly.insert(pzKxmAssembly.GetIdentity()).second)
            return false;
        // Taking up the old record keeps handles valid that callers held before the step. When a
        // body or assembly was revived by the step there is no such record, and a new one is
        // allocated.
        _AX_ASSEMBLY* pzAssembly =
            m_pzDetached != nullptr ? m_pzDetached->TakeAssembly(pzKxmAssembly.GetObjectHeader()) : nullptr;
        if (pzAssembly == nullptr && ax_AllocateAssembly2(pzKxmAssembly, &pzAssembly) != 0)
            AX_RAISE("ax_AllocateAssembly2");
        // Collected for the clean-up after the rebuild, which must not forget the values of
        // headers that are in use.
        m_setLive.insert(pzKxmAssembly.GetObjectHeader());
        // From here the record belongs to nobody but this function until it is in the model's
        // list, so a failure has to find a place for it.
        try {
            // A record taken up again had its index freed when it was detached, so the table is
            // set up afresh for old and new records alike.
            AX_INDEX_TABLE* pzIndex = nullptr;
            if (ax_GetAssemblyAttrIndex(pzAssembly, &pzIndex) != 0)
                AX_RAISE("ax_GetAssemblyAttrIndex");
            if (ax_InitializeIndexTable(pzIndex) != 0)
                AX_RAISE("ax_InitializeIndexTable");
            if (ax_SetAssemblyKxmAssembly(pzAssembly, pzKxmAssembly) != 0)
                AX_RAISE("ax_SetAssemblyKxmAssembly");
            // The links run both ways and the component points to the record too; all were cut by
            // VuqAsmTreeDestructor and have to be set together.
            ax_SetKxmAssemblyQox2Assembly(pzKxmAssembly.Get(), pzAssembly);
            const KxmSmartPtr<mox::KxmComponent> pzComp = pzKxmAssembly->GetAssemblyComponent();
            KXU_ASSERT(!pzComp.IsNull());
            pzComp->SetElementLayerRecord(pzAssembly);
            // Gives a revived assembly the type and id stored for its header. This comes before
            // the record enters the model's list.
            if (m_bRestore)
                st_CopyHeadInfoFromHeader(pzKxmAssembly.GetObjectHeader(), pzAssembly);
            KXU_ASSERT(pzKxmAssembly->GetModelSession() == m_pzModelSession);
            // Only an assembly without parent instances goes into the model's list; a placed one
            // is left out of it.
            if (pzKxmAssembly->GetParentAsmInstList().empty())
                st_PushBackUnmirrored(pzAssembly, m_pzModel, AX_LIST_MODEL_ASSEMBLY);
        } catch (...) {
            // Not in the model: kept as a retired record.
            if (pzAssembly->zModelLink.pzParent == nullptr) {
                // Reached only while the record is not in the list. Once it hangs there it belongs
                // to the model, and the exception is passed on without retiring it.
                ax_UntieKxmAssemblyQox2Assembly(pzKxmAssembly.Get(), pzAssembly);
                st_Retired().Retire(pzAssembly);
            }
            throw;
        }
        return true;
    }

    void VisitBody(const KxmSmartPtr<mox::KxmBody>& pzKxmBody) override
    {
        // A body that comes up through several comp reps is built once.
        if (!m_setBody.insert(pzKxmBody.GetIdentity()).second)
            return;
        _AX_BODY* pzBody = m_pzDetached != nullptr ? m_pzDetached->TakeBody(pzKxmBody.GetObjectHeader()) : nullptr;
        // Remembered because pzBody is set in either case after the next step. A new record needs
        // a body type and the stored flag and tolerances; one taken up again is not given them.
        const bool bNew = pzBody == nullptr;
        if (bNew && ax_AllocateBody2(pzKxmBody, &pzBody) != 0)
            AX_RAISE("ax_AllocateBody2");
        m_setLive.insert(pzKxmBody.GetObjectHeader());
        try {
            if (ax_InitializeBody(pzBody, 1) != 0)
                AX_RAISE("ax_InitializeBody");
            // A body taken up again keeps its own body type.
            if (bNew && ax_SetBodyType(pzBody, -1) != 0)
                AX_RAISE("ax_SetBodyType");
            // A preliminary load state while the links are made; it is replaced below once the
            // comp rep can be asked.
            if (ax_SetBodyLoadF(pzBody, 1) != 0)
                AX_RAISE("ax_SetBodyLoadF");
            if (ax_SetBodyKxmBody(pzBody, pzKxmBody) != 0)
                AX_RAISE("ax_SetBodyKxmBody");
            ax_SetKxmBodyQox2Body(pzKxmBody.Get(), pzBody);
            const KxmSmartPtr<mox::KxmCompRep> pzCompRep = pzKxmBody->GetPairCompRep();
            KXU_ASSERT(!pzCompRep.IsNull());
            // Restores the link VuqAsmTreeDestructor cleared, under the same condition on the comp
            // rep's type.
            if (pzCompRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                vuq::KelCompRepImpl::SetBodyAndBodyOperation(pzCompRep, pzBody);
            // The final load state: 2 for data that is not loaded yet, 1 for loaded data.
            const bool bUnloaded = !pzCompRep->IsLoadedInVuq();
            if (ax_SetBodyLoadF(pzBody, bUnloaded ? 2 : 1) != 0)
                AX_RAISE("ax_SetBodyLoadF");
            const KxmSmartPtr<mox::KxmComponent> pzComp = pzCompRep->GetOwnerComponent();
            KXU_ASSERT(!pzComp.IsNull());
            pzComp->SetElementLayerRecord(pzBody);
            if (m_bRestore) {
                // The id is put back before the index is filled and before the body enters the
                // model.
                st_CopyHeadInfoFromHeader(pzKxmBody.GetObjectHeader(), pzBody);
                if (bNew)
                    st_CopyBodyValuesFromHeader(pzKxmBody.GetObjectHeader(), pzBody);
                // Walking the lists of unloaded data would load it.
                if (!bUnloaded)
                    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                                      AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME,
                                      AX_LIST_BODY_ATTRIBUTE})
                        if (ax_DoForAllWithData(pzBody, iList, st_EnterIntoIndexTable, 0,
                                                reinterpret_cast<int64_t>(pzBody)) != 0)
                            AX_RAISE("ax_DoForAllWithData");
            }
            KXU_ASSERT(pzKxmBody->GetModelSession() == m_pzModelSession);
            // The last step on purpose: a failure in anything before it finds the body outside the
            // model, where the handler below can retire it.
            st_PushBackUnmirrored(pzBody, m_pzModel, AX_LIST_MODEL_BODY);
        } catch (...) {
            // As for assemblies, a body already in the model's list is not retired.
            if (pzBody->zModelLink.pzParent == nullptr) {
                const KxmSmartPtr<mox::KxmCompRep> pzCompRep = pzKxmBody->GetPairCompRep();
                // The comp rep's link to the body has to go before the record is retired. The
                // guard keeps a second failure in this clean-up from replacing the exception that
                // is being passed on.
                if (!pzCompRep.IsNull() && pzCompRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                    KXU_GUARD_CLEAR("VuqAsmTreeConstructor::VisitBody", "KelCompRepImpl::SetBodyAndBodyOperation",
                                    [&] { vuq::KelCompRepImpl::SetBodyAndBodyOperation(pzCompRep, nullptr); });
                ax_FreeIndexInBody(pzBody);
                st_Retired().Retire(pzBody);
            }
            throw;
        }
    }

    // Complete only after Walk has returned.
    const std::set<const mox::KxmObjectHeader*>& LiveHeaders() const { return m_setLive; }

private:
    bool m_bRestore;
    _AX_MODEL* m_pzModel;
    mox::KxmModelSessionPtr m_pzModelSession;
    st_DetachedRecords* m_pzDetached;
    std::set<const void*> m_setAssembly;
    std::set<const void*> m_setBody;
    std::set<const mox::KxmObjectHeader*> m_setLive;
};

// ---- scope guards of undo and redo ----

// Makes the body of the former current body's id current again, else the
// model's first body, else none.
class VuqCurrentBodyUpdater {
public:
    // The id is remembered and not the pointer, since the current body's record may be retired and
    // replaced during the step. The value 0 stands for no current body.
    explicit VuqCurrentBodyUpdater(_AX_MODEL* pzModel) : m_pzModel(pzModel)
    {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) == 0 && pzBody != nullptr && ax_getidx(pzBody, &m_iId) != 0)
            AX_RAISE("ax_getidx");
    }
    VuqCurrentBodyUpdater(const VuqCurrentBodyUpdater&) = delete;
    VuqCurrentBodyUpdater& operator=(const VuqCurrentBodyUpdater&) = delete;
    ~VuqCurrentBodyUpdater()
    {
        // A destructor must not let an exception out, so failures end in this guard. It has to run
        // after the rebuild, when the model's lists are filled again.
        KXU_GUARD_CLEAR("~VuqCurrentBodyUpdater", "ax_SetCurrentBody", [&] {
            AX_ELEMENT* pzFound = nullptr;
            // The step may have taken the body away; the search then finds nothing and the first
            // body of the model is used.
            if (m_iId != 0 && ax_SearchElementById(0, static_cast<char>(AX_TYPE_BODY), m_iId, &pzFound) == 0 &&
                pzFound != nullptr) {
                ax_SetCurrentBody(st_AsBody(pzFound));
                return;
            }
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetModelFirstBody(m_pzModel, &pzFirst) == 0 && pzFirst != nullptr)
                ax_SetCurrentBody(st_AsBody(pzFirst));
            else
                ax_ClearCurrentBodyForVuqInternalUse();
        });
    }

private:
    _AX_MODEL* m_pzModel;
    int32_t m_iId = 0;
};

// Keeps the object plug-ins of assemblies and bodies from mirroring the
// element layer into the occurrence structure; their switches end as they
// were.
class VuqUndoSession {
public:
    // Switches both plug-ins off for the lifetime of the object, which the step limits to the call
    // of the undo manager.
    explicit VuqUndoSession(const mox::KxmModelSessionPtr& pzModelSession)
        : m_zAssemblyOff(PluginOf(pzModelSession, KXM_RUNTIME_CLASS(mox::KxmAssembly), "pzAssemblyPlugin != 0")),
          m_zBodyOff(PluginOf(pzModelSession, KXM_RUNTIME_CLASS(mox::KxmBody), "pzBodyPlugin != 0"))
    {
    }

private:
    static mox::KxmObjectPlugin* PluginOf(const mox::KxmModelSessionPtr& pzModelSession,
                                          const mox::KxmRuntimeClass* pzClass, const char* acCheck)
    {
        // The text acCheck names the plug-in that is missing, so the error tells assemblies from
        // bodies.
        KXU_ASSERT(!pzModelSession.IsNull());
        mox::KxmObjectFamily* pzFamily = pzModelSession->GetObjectFamily();
        KXU_ASSERT(pzFamily != 0);
        mox::KxmObjectPlugin* pzPlugin = pzFamily->GetObjectPlugin(pzClass);
        if (pzPlugin == nullptr)
            throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
        return pzPlugin;
    }
    vuq::KelObjectPluginSyncOff m_zAssemblyOff;
    vuq::KelObjectPluginSyncOff m_zBodyOff;
};

// ---- workers ----

int st_SetModelUndoEnabled(_AX_MODEL* pzModel, int bEnable, int nLevels, int iScope)
{
    return KXU_GUARD_RC("ax_SetModelUndoEnabled", static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        // The conditions apply to switching on only; switching off is not held back by a block or
        // by the kind of the bodies.
        if (bEnable != 0) {
            int bBlocked = 0;
            ax_IsUndoBlocked(&bBlocked);
            if (bBlocked != 0)
                return static_cast<int>(AX_UNDO_RC_DECLINED);
            // In the assembly scope a single body without the flag is enough to refuse; the body
            // scope has no such condition. Nothing has been changed yet at this point.
            if (iScope == ST_SCOPE_ASSEMBLY) {
                st_ElementArray zBodies;
                if (ax_GetModelAllBody(pzModel, zBodies.Count(), zBodies.Address()) != 0)
                    AX_RAISE("ax_GetModelAllBody");
                for (AX_ELEMENT* pz : zBodies.Elements()) {
                    int bBacked = 0;
                    if (ax_IsBodyRequireToCnvAttributeToV2(st_AsBody(pz), &bBacked) != 0)
                        AX_RAISE("ax_IsBodyRequireToCnvAttributeToV2");
                    if (bBacked == 0)
                        return static_cast<int>(AX_UNDO_RC_NO_QOX3_BODY);
                }
            }
        }
        // Already in the wanted state, so nothing is done. A new nLevels therefore takes effect
        // only when undo goes from off to on.
        if (st_IsEnabled(pzModel) == (bEnable != 0))
            return static_cast<int>(AX_UNDO_RC_OK);
        const mox::KxmModelSessionPtr pzModelSession = st_SessionOf(pzModel);
        mox::KxmUndoManager* pzUndoManager = st_UndoManagerOf(pzModelSession);
        if (bEnable != 0) {
            // The elements are connected before recording begins.
            st_Connect(pzModel, iScope);
            pzUndoManager->SetEnabled(true);
            pzUndoManager->SetMaxUndoCount(nLevels);
            return static_cast<int>(AX_UNDO_RC_OK);
        }
        // The values are forgotten and the elements disconnected in both outcomes; when the undo
        // manager throws, its exception goes on to the guard afterwards.
        try {
            pzUndoManager->SetEnabled(false);
        } catch (...) {
            st_Disconnect(pzModel, iScope);
            st_ForgetHeadInfoOfSession(pzModelSession.Get());
            throw;
        }
        // With undo off no header can come back through a recording, so the session's entries have
        // served their purpose.
        st_ForgetHeadInfoOfSession(pzModelSession.Get());
        st_Disconnect(pzModel, iScope);
        return static_cast<int>(AX_UNDO_RC_OK);
    });
}

// A loaded B-rep makes its scope on first use, which is no change of the
// model. Made here, the scope is part of the state at the point, so that
// the model written at the point is written the same after an undo to it,
// however the edits in between reached the body.
void st_MakeBodyScopes(_AX_MODEL* pzModel)
{
    st_ElementArray zBodies;
    if (ax_GetModelAllBody(pzModel, zBodies.Count(), zBodies.Address()) != 0)
        AX_RAISE("ax_GetModelAllBody");
    for (AX_ELEMENT* pz : zBodies.Elements()) {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(st_AsBody(pz), &pzRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        // Loading is not forced: a body whose data is not loaded, or whose comp rep is of another
        // type, is left as it is. GetCompRepScope is called for its effect of making the scope,
        // not for its result.
        if (!pzRep.IsNull() && pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE && pzRep->IsLoaded() &&
            !pzRep->HasCompRepScope())
            pzRep->GetCompRepScope();
    }
}

// Runs before each undo point and each step, so that the table knows the elements of the state
// that is about to be left.
void st_CopyHeadInfo(_AX_MODEL* pzModel, const mox::KxmModelSessionPtr& pzModelSession)
{
    VuqElementHeadInfoCopier zCopier(pzModelSession.Get());
    zCopier.Walk(pzModel);
}

int st_AddModelUndoPoint2(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT* ppzPoint, int iScope)
{
    return KXU_GUARD_RC("st_AddModelUndoPoint2", static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        // Without undo there is nothing to add a point to; this is reported as declined, not as an
        // error.
        if (!st_IsEnabled(pzModel))
            return static_cast<int>(AX_UNDO_RC_DECLINED);
        const mox::KxmModelSessionPtr pzModelSession = st_SessionOf(pzModel);
        mox::KxmUndoManager* pzUndoManager = st_UndoManagerOf(pzModelSession);
        // Done before the question whether the model changed and before the point is added, so the
        // scopes belong to the state of this point.
        st_MakeBodyScopes(pzModel);
        // A forced point needs something to record. If nothing has changed since the last point,
        // an empty change is added; if something has, that change is enough.
        if (bForce != 0) {
            int bChanged = 0;
            if (ax_IsModelChangedAfterLastUndoPoint(pzModel, &bChanged) != 0)
                AX_RAISE("ax_IsModelChangedAfterLastUndoPoint");
            if (bChanged == 0)
                pzUndoManager->AddEmptyChange();
        }
        st_Connect(pzModel, iScope);
        // Must come before the point: an element deleted later can be given its old id by an undo
        // only if its values are in the table.
        st_CopyHeadInfo(pzModel, pzModelSession);
        mox::KxmOpMemento* pzPoint = nullptr;
        // On refusal *ppzPoint is left untouched, so the caller must look at the result before
        // using the point.
        if (!pzUndoManager->AddUndoPoint(&pzPoint))
            return static_cast<int>(AX_UNDO_RC_DECLINED);
        if (ppzPoint != nullptr)
            *ppzPoint = pzPoint;
        return static_cast<int>(AX_UNDO_RC_OK);
    });
}

// Undo (bRedo false) or redo one step.
int st_StepModel(const char* acName, _AX_MODEL* pzModel, int bForce, int iScope, bool bRedo)
{
    // Both directions share this path, since they differ only in the question asked first and in
    // the call made to the undo manager. acName names the direction in the log.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        int bPossible = 0;
        if ((bRedo ? ax_IsModelRedoable(pzModel, &bPossible) : ax_IsModelUndoable(pzModel, &bPossible)) != 0)
            AX_RAISE(bRedo ? "ax_IsModelRedoable" : "ax_IsModelUndoable");
        // Also taken when undo is switched off, as the queries then answer 0. The element layer
        // has not been touched yet.
        if (bPossible == 0)
            return static_cast<int>(AX_UNDO_RC_DECLINED);
        const mox::KxmModelSessionPtr pzModelSession = st_SessionOf(pzModel);
        mox::KxmUndoManager* pzUndoManager = st_UndoManagerOf(pzModelSession);
        // Declared outside the inner block, so its destructor runs after the rebuild and chooses
        // the current body from the new lists, also when the step fails.
        const VuqCurrentBodyUpdater zCurrentBody(pzModel);

        bool bDone = false;
        {
            // Lives in the inner block, so whatever the rebuild does not take up is retired before
            // the current body is chosen, even if an exception ends the block.
            st_DetachedRecords zDetached;
            st_Connect(pzModel, iScope);
            // Stores the state being left, so that the opposite step can later give its elements
            // their ids back. It has to run before the records lose their counterparts.
            st_CopyHeadInfo(pzModel, pzModelSession);
            {
                // Taking the element layer apart and building it again touches
                // links of object-model objects (a comp rep's body, for one);
                // none of that is a change of the model.
                const mox::KxmUndoRecordingPause zOff(pzUndoManager);
                VuqAsmTreeDestructor zDestructor;
                zDestructor.Run(pzModel, zDetached);
            }

            // From here on the element layer is rebuilt whatever happens.
            bool bStepFailed = false;
            // The step must not leave this function by an exception, because the element layer is
            // in pieces at this point. A failure is noted and raised after the rebuild.
            try {
                // Recording is on again here, as the pause ended with the block above; only the
                // two plug-ins are held off, and only for this call.
                const VuqUndoSession zSession(pzModelSession);
                bDone = bRedo ? pzUndoManager->Redo(bForce != 0) : pzUndoManager->Undo(false, bForce != 0);
            } catch (const KxuException& e) {
                // The exception is dropped here, so its code and message go to the log before the
                // general error is raised further down.
                KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
                bStepFailed = true;
            } catch (...) {
                bStepFailed = true;
            }
            // A second pause covers the rebuild, which sets the same links that were cut above.
            const mox::KxmUndoRecordingPause zOff(pzUndoManager);
            // Walks the object model as the undo manager left it, so elements removed by the step
            // get no record and revived ones do.
            VuqAsmTreeConstructor zConstructor(true, pzModel, pzModelSession, &zDetached);
            zConstructor.Walk(pzModelSession);
            // Done here and not left to the destructor, so that records without a counterpart are
            // stale before the table is cleaned up.
            zDetached.RetireRest();
            // Needs the headers the rebuild just collected; called earlier it would drop values of
            // elements that are live.
            st_ForgetUnreachableHeadInfo(pzModelSession.Get(), pzUndoManager, zConstructor.LiveHeaders());
            // Raised only now, so the caller gets the error together with a rebuilt element layer.
            if (bStepFailed)
                AX_RAISE(bRedo ? "KxmUndoManager::Redo" : "KxmUndoManager::Undo");
        }
        // The undo manager may refuse although the query said yes; the layer was rebuilt all the
        // same, and the result is declined.
        return static_cast<int>(bDone ? AX_UNDO_RC_OK : AX_UNDO_RC_DECLINED);
    });
}

// Shared by the three queries. With undo off the undo manager is not asked and the answer is 0
// with a good result. On an error *pbOut stays as it was, so callers must look at the return code.
template <class F>
int st_Query(const char* acName, const _AX_MODEL* pzModel, int* pbOut, F fnAsk)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        int bResult = 0;
        if (st_IsEnabled(pzModel))
            bResult = fnAsk(*st_UndoManagerOf(st_SessionOf(pzModel))) ? 1 : 0;
        if (pbOut != nullptr)
            *pbOut = bResult;
        return static_cast<int>(AX_UNDO_RC_OK);
    });
}

} // namespace

// ---- switching ----

int ax_SetModelUndoEnabled(_AX_MODEL* pzModel, int bEnable, int nLevels)
{
    // The assembly scope is the default; the ...ForBody functions pass the body scope to the same
    // worker.
    return st_SetModelUndoEnabled(pzModel, bEnable, nLevels, ST_SCOPE_ASSEMBLY);
}

int ax_SetModelUndoEnabledForBody(_AX_MODEL* pzModel, int bEnable, int nLevels)
{
    return st_SetModelUndoEnabled(pzModel, bEnable, nLevels, ST_SCOPE_BODY);
}

int ax_IsModelUndoEnabled(const _AX_MODEL* pzModel, int* pbEnabled, int* pnLevels)
{
    return KXU_GUARD_RC("ax_IsModelUndoEnabled", static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        mox::KxmModelSessionPtr pzSession;
        // A failed lookup and a null session are treated alike and end in the internal error code.
        if (ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
            throw KxuRuntimeError("!pzModelSession.IsNull()", __FILE__, __LINE__);
        const mox::KxmUndoManager* pzUndoManager = st_UndoManagerOf(pzSession);
        // Either output may be null, so a caller can ask for the state or the number of levels
        // alone.
        if (pbEnabled != nullptr)
            *pbEnabled = pzUndoManager->IsEnable() ? 1 : 0;
        if (pnLevels != nullptr)
            *pnLevels = static_cast<int>(pzUndoManager->GetMaxUndoCount());
        return static_cast<int>(AX_UNDO_RC_OK);
    });
}

int ax_IsModelUndoEnabledForBody(const _AX_MODEL* pzModel, int* pbEnabled, int* pnLevels)
{
    // The undo manager belongs to the session and knows no scope, so this answer and the other
    // body queries are the same as for the model.
    return ax_IsModelUndoEnabled(pzModel, pbEnabled, pnLevels);
}

// ---- undo points ----

int ax_AddModelUndoPoint2(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT* ppzPoint)
{
    return st_AddModelUndoPoint2(pzModel, bForce, ppzPoint, ST_SCOPE_ASSEMBLY);
}

int ax_AddModelUndoPoint2ForBody(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT* ppzPoint)
{
    return st_AddModelUndoPoint2(pzModel, bForce, ppzPoint, ST_SCOPE_BODY);
}

int ax_AddModelUndoPoint(_AX_MODEL* pzModel, int bForce)
{
    // For callers that do not need the handle of the point, which is what ax_RemoveModelUndoPoint
    // takes.
    return st_AddModelUndoPoint2(pzModel, bForce, nullptr, ST_SCOPE_ASSEMBLY);
}

int ax_AddModelUndoPointForBody(_AX_MODEL* pzModel, int bForce)
{
    return st_AddModelUndoPoint2(pzModel, bForce, nullptr, ST_SCOPE_BODY);
}

// ---- undo and redo ----

int ax_UndoModel(_AX_MODEL* pzModel, int bForce)
{
    // The name given here appears in the log for both scopes, so an entry does not tell which
    // entry point was called.
    return st_StepModel("st_UndoModel", pzModel, bForce, ST_SCOPE_ASSEMBLY, false);
}

int ax_UndoModelForBody(_AX_MODEL* pzModel, int bForce)
{
    return st_StepModel("st_UndoModel", pzModel, bForce, ST_SCOPE_BODY, false);
}

int ax_RedoModel(_AX_MODEL* pzModel, int bForce)
{
    return st_StepModel("st_RedoModel", pzModel, bForce, ST_SCOPE_ASSEMBLY, true);
}

int ax_RedoModelForBody(_AX_MODEL* pzModel, int bForce)
{
    return st_StepModel("st_RedoModel", pzModel, bForce, ST_SCOPE_BODY, true);
}

// ---- queries ----

int ax_IsModelUndoable(const _AX_MODEL* pzModel, int* pbUndoable)
{
    return st_Query("ax_IsModelUndoable", pzModel, pbUndoable,
                    [](const mox::KxmUndoManager& z) { return z.IsUndoable(); });
}

int ax_IsModelUndoableForBody(const _AX_MODEL* pzModel, int* pbUndoable)
{
    return ax_IsModelUndoable(pzModel, pbUndoable);
}

int ax_IsModelRedoable(const _AX_MODEL* pzModel, int* pbRedoable)
{
    return st_Query("ax_IsModelRedoable", pzModel, pbRedoable,
                    [](const mox::KxmUndoManager& z) { return z.IsRedoable(); });
}

int ax_IsModelRedoableForBody(const _AX_MODEL* pzModel, int* pbRedoable)
{
    return ax_IsModelRedoable(pzModel, pbRedoable);
}

int ax_IsModelChangedAfterLastUndoPoint(const _AX_MODEL* pzModel, int* pbChanged)
{
    return st_Query("ax_IsModelChangedAfterLastUndoPoint", pzModel, pbChanged,
                    [](const mox::KxmUndoManager& z) { return z.IsChangedAfterLastUndoPoint(); });
}

int ax_IsModelChangedAfterLastUndoPointForBody(const _AX_MODEL* pzModel, int* pbChanged)
{
    return ax_IsModelChangedAfterLastUndoPoint(pzModel, pbChanged);
}

int ax_RemoveModelUndoPoint(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT pzPoint)
{
    return KXU_GUARD_RC("ax_RemoveModelUndoPoint", static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        // Undo switched off is a refusal here, whereas removing all points below counts as done in
        // that case.
        if (!st_IsEnabled(pzModel))
            return static_cast<int>(AX_UNDO_RC_DECLINED);
        mox::KxmUndoManager* pzUndoManager = st_UndoManagerOf(st_SessionOf(pzModel));
        // The undo manager decides whether the point may go; its refusal is passed on as declined
        // and not as an error.
        return static_cast<int>(pzUndoManager->RemoveUndoPoint(pzPoint, bForce != 0) ? AX_UNDO_RC_OK
                                                                                    : AX_UNDO_RC_DECLINED);
    });
}

int ax_RemoveModelUndoPointForBody(_AX_MODEL* pzModel, int bForce, AX_UNDO_POINT pzPoint)
{
    return ax_RemoveModelUndoPoint(pzModel, bForce, pzPoint);
}

int ax_RemoveModelAllUndoPoints(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_RemoveModelAllUndoPoints", static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        // With undo off there is nothing to remove, which is already the wanted outcome.
        if (!st_IsEnabled(pzModel))
            return static_cast<int>(AX_UNDO_RC_OK);
        mox::KxmUndoManager* pzUndoManager = st_UndoManagerOf(st_SessionOf(pzModel));
        // The undo side and the redo side are emptied by separate calls; both are needed to leave
        // no step in either direction.
        pzUndoManager->RemoveAllUndoPoints();
        pzUndoManager->RemoveAllRedoPoints();
        return static_cast<int>(AX_UNDO_RC_OK);
    });
}

int ax_RemoveModelAllUndoPointsForBody(_AX_MODEL* pzModel)
{
    return ax_RemoveModelAllUndoPoints(pzModel);
}

// ---- rebuild of an empty element layer ----

int ax_ConstructVuqAsmTreeFromMoxAsmTree(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_ConstructVuqAsmTreeFromMoxAsmTree", static_cast<int>(AX_UNDO_RC_INTERNAL), [&] {
        const mox::KxmModelSessionPtr pzModelSession = st_SessionOf(pzModel);
        // Nothing is restored and nothing was detached, so every record is new. The element layer
        // is expected to be empty, because existing elements are not taken out first.
        VuqAsmTreeConstructor zConstructor(false, pzModel, pzModelSession, nullptr);
        zConstructor.Walk(pzModelSession);
        // The new records take no ids from the head table, so they are numbered after the walk,
        // when all of them exist.
        if (ax_SetSequentialId() != 0)
            AX_RAISE("ax_SetSequentialId");
        if (ax_SetSequentialIdToAttributes() != 0)
            AX_RAISE("ax_SetSequentialIdToAttributes");
        return static_cast<int>(AX_UNDO_RC_OK);
    });
}

size_t ax_GetRetiredUndoRecordCountForVuqInternalUse()
{
    // Grows with each retired record and does not fall while the process runs, as nothing is
    // removed from the store.
    return st_Retired().Count();
}
