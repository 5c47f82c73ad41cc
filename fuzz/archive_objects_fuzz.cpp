// Feeds outside bytes to the archive's head and object reader: the first
// byte chooses the serialize mode, whether the reader knows every class and
// whether the objects are read as top objects or as a model into the
// session; the rest is read as an archive of the object model's classes
// and of the small test classes, in a fresh model session per input. An
// input the reader accepts must leave a session (and objects) that can be
// written back: a failing write-back stops the run.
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
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The bytes may make test nodes refer to each other in a circle, which
// counted references never free: the harness keeps every node it read and
// cuts those references once it is done with them.
class FuzzMapper : public mox::KxmDocArchiveMapper {
public:
    explicit FuzzMapper(std::vector<mox::KxmSmartPtr<mox::archive_test::ArcTstNode>>& rvzNodes)
        : m_rvzNodes(rvzNodes)
    {
    }
    uint64_t OnMapObject(mox::KxmObject* pzObject) override
    {
        if (pzObject != nullptr && pzObject != UNKNOWN_OBJECT) {
            if (auto* pNode = dynamic_cast<mox::archive_test::ArcTstNode*>(pzObject))
                m_rvzNodes.emplace_back(pNode);
        }
        return mox::KxmDocArchiveMapper::OnMapObject(pzObject);
    }

private:
    std::vector<mox::KxmSmartPtr<mox::archive_test::ArcTstNode>>& m_rvzNodes;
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
    std::vector<KxmSmartPtr<archive_test::ArcTstNode>> vzNodes;
    std::vector<KxmSmartPtr<KxmObject>> vzRead;
    bool bAccepted = false;
    {
        KxuMemFile zFile(1024, nullptr);
        zFile.OnWrite(pData + 1, nSize - 1);
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        try {
            FuzzMapper zMapper(vzNodes);
            KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, pzSession->GetObjectFamily(), nSerializeMode,
                          KxmLibInfoTable(), 4096, true);
            if (bIntoSession) {
                // The first top object must be a model; its contents join the session's.
                pzSession->Serialize(ar);
            } else {
                // A few top objects, as long as the data lasts: an archive
                // that ends after its last object is accepted.
                for (int i = 0; i < 4 && ar.GetRemainingBytes() > 0; ++i) {
                    KxmSmartPtr<KxmObject> pzObject;
                    ar.ReadXmObject(pzObject, nullptr, nullptr);
                    vzRead.push_back(pzObject);
                }
            }
            bAccepted = true;
        } catch (const KxuException&) {
            // Rejected input is the expected outcome.
        }
    }
    if (bAccepted) {
        // What was accepted is written back as a model archive would be:
        // the session, then the objects read.
        try {
            KxuMemFile zOut(1024, nullptr);
            KxmDocArchiveMapper zMapper;
            KxmArchive ar(&zOut, KxmArchive::MODE_STORE, &zMapper, pzSession->GetObjectFamily(), nSerializeMode,
                          KxmLibInfoTable(), 4096, true);
            pzSession->Serialize(ar);
            for (const KxmSmartPtr<KxmObject>& pzObject : vzRead)
                ar.WriteXmObject(pzObject);
            ar.Close();
        } catch (const KxuException& e) {
            std::fprintf(stderr, "accepted archive cannot be written back: %s\n", e.GetMessage());
            std::abort();
        }
    }
    vzRead.clear();
    for (const KxmSmartPtr<archive_test::ArcTstNode>& pzNode : vzNodes)
        pzNode->m_pzRef = nullptr;
    vzNodes.clear();
    pzSession.Reset();
    erClear();
    return 0;
}
