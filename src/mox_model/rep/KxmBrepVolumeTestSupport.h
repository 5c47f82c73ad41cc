// Test support for B-rep volumes and trimmed surfaces: a session knowing
// the object-model classes, with a plug-in and a model-event listener that
// record what they are told, and small builders of B-rep structure.
#ifndef KXM_BREP_VOLUME_TEST_SUPPORT_H
#define KXM_BREP_VOLUME_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/object/KxmModelEvent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/rep/KxmBackNetPluginTestSupport.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mox {
namespace brep_test {

// Plug-in calls as "+kind" (joined the back net), "-kind" (leaves it) and
// "mesh" (mesh data to free), with the element or the mesh pointer.
class BrepRecordingPlugin : public KxmBackNetCallPlugin {
public:
    void OnFreeMeshData(void* p) override
    {
        m_vCalls.emplace_back("mesh", p);
        if (m_bThrowOnFreeMesh)
            throw std::runtime_error("mesh refused");
    }
    // Calls of one kind, whatever the element.
    int CountOf(const std::string& strWhat) const
    {
        int n = 0;
        for (const auto& call : m_vCalls)
            n += call.first == strWhat ? 1 : 0;
        return n;
    }

    void Add(const char* acWhat, const ElementPtr& p) override
    {
        m_vCalls.emplace_back(acWhat, static_cast<const KxmObject*>(p.Get()));
    }
    int Count(const std::string& strWhat, const void* p) const
    {
        int n = 0;
        for (const auto& call : m_vCalls)
            n += call.first == strWhat && call.second == p ? 1 : 0;
        return n;
    }

    std::vector<std::pair<std::string, const void*>> m_vCalls;
    bool m_bThrowOnFreeMesh = false;
};

// Model events as (type, object).
class BrepEventRecorder : public KxuEventListener<KxmModelEvent> {
public:
    void OnEvent(const KxmModelEvent& e) override { m_vEvents.emplace_back(e.m_iType, e.m_pObject); }
    int Count(int32_t iType, const void* pObject) const
    {
        int n = 0;
        for (const auto& e : m_vEvents)
            n += e.first == iType && e.second == pObject ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int32_t, const void*>> m_vEvents;
};

class BrepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzPlugin = new BrepRecordingPlugin;
        m_pzSession->GetObjectFamily()->SetDefaultObjectPlugin(m_pzPlugin.Get());
        m_pzSession->GetModelEventDispatcher().AddListener(&m_zEvents);
    }
    void TearDown() override { m_pzSession->GetModelEventDispatcher().RemoveListener(&m_zEvents); }

    template <class T>
    KxmSmartPtr<T> Make()
    {
        return MogCreateObject<T>(m_pzSession->GetObjectFamily());
    }
    // A representation with its scope made.
    KxmSmartPtr<KxmCompRep> MakeRep()
    {
        KxmSmartPtr<KxmCompRep> pzRep = Make<KxmCompRep>();
        pzRep->GetCompRepScope();
        return pzRep;
    }
    // A face on its own trimmed surface, used by a new trimmed face in the shell.
    KxmSmartPtr<KxmBrepTFace> AddFaceTo(const KxmSmartPtr<KxmBrepShell>& pzShell)
    {
        KxmSmartPtr<KxmBrepTFace> pzTFace = Make<KxmBrepTFace>();
        KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
        Make<KxmBrepTSurface>()->AddFace(pzFace);
        pzShell->AddTFace(pzTFace);
        pzFace->AddTFace(pzTFace);
        return pzTFace;
    }
    // Whether the object has been destroyed since the events were cleared.
    bool IsDestroyed(const KxmObject* pObject) const
    {
        return m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_DELETED, pObject) +
                   m_zEvents.Count(KXM_MODEL_EVENT_OBJECT_DELETED_BY_SMART_PTR, pObject) >
               0;
    }
    template <class T, int K>
    static uint32_t CountOf(const KxmSmartPtr<T, K>& pz)
    {
        return pz->GetObjectHeader()->GetCount();
    }

    KxmModelSessionPtr m_pzSession;
    KxuRefCountPtr<BrepRecordingPlugin> m_pzPlugin;
    BrepEventRecorder m_zEvents;
};

// fn fails with a KxuRuntimeError raised on the check text, and the
// operation logs itself under acOperation.
template <class F>
void ExpectThrowText(F fn, const char* acText, const char* acOperation)
{
    QrvErrorLogScope zLog;
    EXPECT_THROW(fn(), KxuRuntimeError) << acText;
    EXPECT_TRUE(QrvErrorLogScope::HasExact("KxuRuntimeError", acText)) << acText;
    EXPECT_TRUE(QrvErrorLogScope::HasName(acOperation)) << acOperation;
}

// A call that must be refused before it changes anything.
struct RejectedCall {
    const char* acText;
    const char* acOperation;
    std::function<void()> fnCall;
};

// The ring's members in order.
template <class TList>
std::vector<const void*> MembersOf(const TList& zList)
{
    std::vector<const void*> v;
    for (auto it = zList.Begin(); it != zList.End(); ++it)
        v.push_back(it.GetRawObject());
    return v;
}

} // namespace brep_test
} // namespace mox

#endif
