// Feeds outside bytes to the archive's head and object reader: the first
// byte chooses the serialize mode, whether the reader knows every class and
// whether the objects are read as top objects or as a model into the
// session; the rest is read as an archive of the object model's classes
// and of the small test classes, in a fresh model session per input.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveTestClasses.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <vector>

namespace {

// The bytes may make test nodes refer to each other in a circle, which
// counted references never free: the harness cuts those references before
// the mapper lets go of what it read.
class FuzzMapper : public mox::KxmDocArchiveMapper {
public:
    uint64_t OnMapObject(mox::KxmObject* pzObject) override
    {
        if (pzObject != nullptr && pzObject != UNKNOWN_OBJECT) {
            if (auto* pNode = dynamic_cast<mox::archive_test::ArcTstNode*>(pzObject))
                m_vNodes.push_back(pNode);
        }
        return mox::KxmDocArchiveMapper::OnMapObject(pzObject);
    }
    void OnEndArchive() override
    {
        for (mox::archive_test::ArcTstNode* pNode : m_vNodes)
            pNode->m_pzRef = nullptr;
        m_vNodes.clear();
        mox::KxmDocArchiveMapper::OnEndArchive();
    }

private:
    std::vector<mox::archive_test::ArcTstNode*> m_vNodes;
};

// The classes a model session of the kernel knows, and the test classes.
mox::KxmModelSessionPtr NewSession(bool bWithOther)
{
    using namespace mox;
    using namespace mox::archive_test;
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    pzTable->AddRuntimeClass(ArcTstOwner::GetThisClass());
    pzTable->AddRuntimeClass(ArcTstNode::GetThisClass());
    if (bWithOther)
        pzTable->AddRuntimeClass(ArcTstOtherNode::GetThisClass());
    return KxmModelSession::CreateModel(pzTable);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    using namespace mox;
    // Rejected input logs its records; nothing is to be kept between inputs.
    KxuErrorLog::SetLoggingFlag(false);
    const uint32_t nSerializeMode = (pData[0] & 1) != 0 ? 1 : 2;
    const bool bWithOther = (pData[0] & 2) == 0;
    const bool bIntoSession = (pData[0] & 4) != 0;
    KxmModelSessionPtr pzSession = NewSession(bWithOther);
    {
        KxuMemFile zFile(1024, nullptr);
        zFile.OnWrite(pData + 1, nSize - 1);
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        try {
            FuzzMapper zMapper;
            KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, pzSession->GetObjectFamily(), nSerializeMode,
                          KxmLibInfoTable(), 4096, true);
            if (bIntoSession) {
                // The first top object must be a model; its contents join the session's.
                pzSession->Serialize(ar);
            } else {
                // A few top objects, as long as the data lasts.
                for (int i = 0; i < 4; ++i) {
                    KxmSmartPtr<KxmObject> pzObject;
                    ar.ReadXmObject(pzObject, nullptr, nullptr);
                }
            }
        } catch (const KxuException&) {
            // Rejected input is the expected outcome.
        }
    }
    pzSession.Reset();
    erClear();
    return 0;
}
