// Test support: one input of the archive-objects fuzz target, read as the
// target reads it and written back when it is accepted, so that the target
// and the tests of its kept cases judge an input alike. The first byte
// chooses the serialize mode (bit 0), whether the reader knows every test
// class (bit 1 clear) and whether the objects are read as a model into the
// session (bit 2) or as top objects; the rest is the archive. Include from
// the source file that includes KxmArchiveTestClasses.h.
#ifndef KXM_ARCHIVE_OBJECTS_TEST_SUPPORT_H
#define KXM_ARCHIVE_OBJECTS_TEST_SUPPORT_H

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveTestClasses.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
namespace archive_test {

struct ObjectsInputOutcome {
    bool bAccepted = false;
    bool bWrittenBack = false;
    // Why an accepted input could not be written back.
    std::string strWriteError;
};

// The bytes may make test nodes refer to each other in a circle, which
// counted references never free: every node read is kept, and those
// references are cut once the input is done with.
class ObjectsInputMapper : public KxmDocArchiveMapper {
public:
    explicit ObjectsInputMapper(std::vector<KxmSmartPtr<ArcTstNode>>& rvzNodes) : m_rvzNodes(rvzNodes) {}
    uint64_t OnMapObject(KxmObject* pzObject) override
    {
        if (pzObject != nullptr && pzObject != UNKNOWN_OBJECT) {
            if (auto* pNode = dynamic_cast<ArcTstNode*>(pzObject))
                m_rvzNodes.emplace_back(pNode);
        }
        return KxmDocArchiveMapper::OnMapObject(pzObject);
    }

private:
    std::vector<KxmSmartPtr<ArcTstNode>>& m_rvzNodes;
};

// The classes a model session of the kernel knows, and the test classes.
inline KxmModelSessionPtr NewObjectsInputSession(bool bWithOther)
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    pzTable->AddRuntimeClass(ArcTstOwner::GetThisClass());
    pzTable->AddRuntimeClass(ArcTstNode::GetThisClass());
    if (bWithOther)
        pzTable->AddRuntimeClass(ArcTstOtherNode::GetThisClass());
    return KxmModelSession::CreateModel(pzTable);
}

inline ObjectsInputOutcome ReadAndWriteBackObjectsInput(const uint8_t* pData, size_t nSize)
{
    ObjectsInputOutcome zOutcome;
    if (nSize == 0)
        return zOutcome;
    const uint32_t nSerializeMode = (pData[0] & 1) != 0 ? 1 : 2;
    const bool bWithOther = (pData[0] & 2) == 0;
    const bool bIntoSession = (pData[0] & 4) != 0;
    KxmModelSessionPtr pzSession = NewObjectsInputSession(bWithOther);
    std::vector<KxmSmartPtr<ArcTstNode>> vzNodes;
    std::vector<KxmSmartPtr<KxmObject>> vzRead;
    {
        KxuMemFile zFile(1024, nullptr);
        zFile.OnWrite(pData + 1, nSize - 1);
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        try {
            ObjectsInputMapper zMapper(vzNodes);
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
            zOutcome.bAccepted = true;
        } catch (const KxuException&) {
            // Refused input is the expected outcome.
        }
    }
    if (zOutcome.bAccepted) {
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
            zOutcome.bWrittenBack = true;
        } catch (const KxuException& e) {
            zOutcome.strWriteError = e.GetMessage();
        }
    }
    // What was accepted is closed as the kernel closes a model: deleted, so
    // that relations keeping both their ends let go of them.
    auto fnDelete = [](KxmObject* pzObject) {
        try {
            if (auto* pzModel = dynamic_cast<KxmModel*>(pzObject))
                pzModel->DeleteElement();
            else if (auto* pzElement = dynamic_cast<KxmElement*>(pzObject))
                pzElement->DeleteElement();
        } catch (const KxuException&) {
        }
    };
    for (const KxmSmartPtr<KxmObject>& pzObject : vzRead)
        fnDelete(pzObject.Get());
    fnDelete(pzSession->GetModel().Get());
    vzRead.clear();
    for (const KxmSmartPtr<ArcTstNode>& pzNode : vzNodes)
        pzNode->m_pzRef = nullptr;
    return zOutcome;
}

} // namespace archive_test
} // namespace mox

#endif
