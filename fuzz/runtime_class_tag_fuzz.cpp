// Feeds outside bytes to the class-tag reader of the archive and to the
// persistent-id text parser. The first byte chooses compact mode, byte
// order and which reader runs.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const uint8_t ucMode = pData[0];
    if ((ucMode & 4) != 0) {
        try {
            mox::MogPersistIdToBinary(std::string(reinterpret_cast<const char*>(pData + 1), nSize - 1));
        } catch (const KxuException&) {
        }
        return 0;
    }
    mox::KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(pData + 1, nSize - 1);
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    try {
        mox::KxmArchive ar(&zFile, 10u);
        ar.SetCompactMode((ucMode & 1) != 0);
        ar.SetReadLittleEndian((ucMode & 2) != 0);
        uint32_t uSchema = 0;
        while (mox::KxmRuntimeClass::Load(ar, &uSchema) != nullptr) {
        }
    } catch (const KxuException&) {
    }
    return 0;
}
