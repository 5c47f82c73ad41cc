// Test support for undo: a session of the object-model classes with undo
// enabled, the model's archive bytes, and a listener of undo events.
#ifndef KXM_UNDO_TEST_SUPPORT_H
#define KXM_UNDO_TEST_SUPPORT_H

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmUndoEvent.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mox {
namespace undo_test {

typedef std::vector<uint8_t> Bytes;

inline KxmModelSessionPtr NewSession()
{
    return QrvNewMoxSession();
}

inline Bytes FileBytes(KxuFile& f)
{
    return QrvFileBytes(f);
}

// An object as a file archive writes it, with all it holds.
inline Bytes ArchiveBytes(KxmModelSession& rSession, const KxmSmartPtr<KxmObject>& pzTop)
{
    KxuMemFile f(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, rSession.GetObjectFamily(), 1, KxmLibInfoTable(),
                      4096, true);
        ar << pzTop;
        ar.Close();
    }
    return FileBytes(f);
}

// Undo replaces a changed object by a new one on the same header, and the
// rings that held the old object hand its place over by comparing headers:
// the old object must keep naming its header until it is deleted.
inline bool ReplacedObjectKeepsItsHeader()
{
    KxmModelSessionPtr pzSession = NewSession();
    KxmObjectFamily* pFamily = pzSession->GetObjectFamily();
    KxmSmartPtr<KxmComponent> pzOld = MogCreateObject<KxmComponent>(pFamily);
    KxmComponent* pOld = pzOld.Get();
    KxmObjectHeader* pHeader = pzOld.GetObjectHeader();
    MogCreateObjectWithoutThrowPostCreate(pFamily, static_cast<int32_t>(KxmComponent::GetThisClass()->GetClassId()),
                                          pHeader, true);
    const bool bKept = pOld->GetObjectHeader() == pHeader;
    pOld->DeleteThisWithoutThrowEvent();
    return bKept;
}

// Undo events as they come; answers event 0 with m_bAllowStart.
class UndoEventRecorder : public KxmUndoEventListener {
public:
    void OnEvent(const KxmUndoEvent& e) override
    {
        m_vTypes.push_back(e.m_iType);
        if (e.m_iType == KXM_UNDO_EVENT_CAN_START && !m_bAllowStart)
            *static_cast<bool*>(e.m_pData) = false;
    }
    int Count(int32_t iType) const
    {
        int n = 0;
        for (int32_t i : m_vTypes)
            n += i == iType ? 1 : 0;
        return n;
    }
    std::vector<int32_t> m_vTypes;
    bool m_bAllowStart = true;
};

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzSession = NewSession();
        m_pUndo = m_pzSession->GetUndoManager();
        m_pzModel = m_pzSession->GetModel();
        // The model component is made before recording starts.
        m_pzModel->GetModelComponentForVuqInternalUse();
        m_pUndo->SetEnabled(true);
    }
    void TearDown() override
    {
        if (m_zEvents.GetDispatcher() != nullptr)
            m_pUndo->RemoveListener(&m_zEvents);
        m_pUndo->SetEnabled(false);
    }

    Bytes ModelBytes() { return ArchiveBytes(*m_pzSession, KxmSmartPtr<KxmObject>(m_pzModel)); }

    KxmModelSessionPtr m_pzSession;
    KxmUndoManager* m_pUndo = nullptr;
    KxmSmartPtr<KxmModel> m_pzModel;
    UndoEventRecorder m_zEvents;
};

} // namespace undo_test
} // namespace mox

#endif
