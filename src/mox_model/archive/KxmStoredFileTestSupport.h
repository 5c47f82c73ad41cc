// Test helper of the stored-file tests: a memory file that holds given bytes,
// positioned at its start.
#ifndef KXM_STORED_FILE_TEST_SUPPORT_H
#define KXM_STORED_FILE_TEST_SUPPORT_H

#include "mox_utility/file/KxuMemFile.h"

#include <memory>
#include <string>

namespace mox {

inline std::unique_ptr<KxuMemFile> MemFileOf(const std::string& strBytes)
{
    auto pzFile = std::make_unique<KxuMemFile>(1024, nullptr);
    if (!strBytes.empty()) {
        pzFile->OnWrite(strBytes.data(), strBytes.size());
    }
    pzFile->OnSeek(0, KxuFile::FROM_BEGIN);
    return pzFile;
}

} // namespace mox

#endif
