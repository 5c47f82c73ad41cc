// Feeds outside bytes to the archive's head and object reader: the first
// byte chooses the serialize mode and whether the reader knows every class,
// the rest is read as an archive of the small test classes.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveTestClasses.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <vector>

namespace {

// The bytes may make nodes refer to each other in a circle, which counted
// references never free: the harness cuts those references before the
// mapper lets go of what it read.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    using namespace mox;
    using namespace mox::archive_test;
    const uint32_t nSerializeMode = (pData[0] & 1) != 0 ? 1 : 2;
    TstFamily zFamily((pData[0] & 2) == 0);
    KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(pData + 1, nSize - 1);
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    try {
        FuzzMapper zMapper;
        KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, zFamily.Get(), nSerializeMode, KxmLibInfoTable(),
                      4096, true);
        // A few top objects, as long as the data lasts.
        for (int i = 0; i < 4; ++i) {
            KxmSmartPtr<KxmObject> pzObject;
            ar.ReadXmObject(pzObject, nullptr, nullptr);
        }
    } catch (const KxuException&) {
        // Rejected input is the expected outcome.
    }
    return 0;
}
