// Feeds outside bytes to the property-container and property-value readers.
// The first byte chooses compact mode (bit 0), memento mode (bit 1) and
// whether a whole container or a run of single values is read (bit 2).
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmPropertyContainer.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <string>

namespace {

class FuzzContainer : public mox::KxmPropertyContainer {
public:
    explicit FuzzContainer(mox::KxmModelSession* pSession) : m_pSession(pSession) {}
    mox::KxmObject* OnGetObjectForPropertyContainer() const override { return nullptr; }
    mox::KxmModelSession* OnGetModelSessionForPropertyContainer() const override { return m_pSession; }
    bool CachePersistIdFromPropertyToObjHeader(bool*) override { return false; }
    void OnPersistIdChanged(const std::string&, const std::string&) override {}

private:
    mox::KxmModelSession* m_pSession;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    static mox::KxmModelSessionPtr s_pzSession(new mox::KxmModelSession);
    mox::KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(pData + 1, nSize - 1);
    zFile.OnSeek(0, 0);
    const uint32_t nMode = mox::KxmArchive::MODE_LOAD | ((pData[0] & 2) != 0 ? mox::KxmArchive::MODE_MEMENTO : 0u);
    try {
        mox::KxmArchive ar(&zFile, nMode, 4096);
        ar.SetCompactMode((pData[0] & 1) != 0);
        FuzzContainer zContainer(s_pzSession.Get());
        if ((pData[0] & 4) != 0) {
            zContainer.Serialize(ar);
            // What was read must be writable again.
            mox::KxuMemFile zOut(1024, nullptr);
            mox::KxmArchive arOut(&zOut, mox::KxmArchive::MODE_STORE | (nMode & mox::KxmArchive::MODE_MEMENTO),
                                  4096);
            zContainer.Serialize(arOut);
        } else {
            for (int i = 0; i < 1000; ++i) {
                mox::KxmPropertyValue zValue;
                ar >> zValue;
            }
        }
    } catch (const KxuException&) {
        // Rejected input is the expected outcome.
    }
    return 0;
}
