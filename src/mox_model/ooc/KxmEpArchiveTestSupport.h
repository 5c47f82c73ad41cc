// Test support: file archives held in memory, for the round trips of the
// tests and the bytes the fuzz targets feed to the readers.
#ifndef KXM_EP_ARCHIVE_TEST_SUPPORT_H
#define KXM_EP_ARCHIVE_TEST_SUPPORT_H

#include "mox_model/archive/KxmArchive.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstddef>
#include <functional>
#include <vector>

using QrvBytes = std::vector<unsigned char>;

inline QrvBytes QrvArchiveStore(const std::function<void(mox::KxmArchive&)>& fn, bool bCompact = true)
{
    mox::KxuMemFile f(1024, nullptr);
    {
        mox::KxmArchive ar(&f, mox::KxmArchive::MODE_STORE, 4096);
        ar.SetCompactMode(bCompact);
        fn(ar);
        ar.Close();
    }
    QrvBytes v(static_cast<size_t>(f.OnGetLength()));
    f.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    if (!v.empty())
        f.OnRead(v.data(), v.size());
    return v;
}

inline void QrvArchiveLoad(const unsigned char* pData, size_t nSize, const std::function<void(mox::KxmArchive&)>& fn,
                           bool bCompact = true)
{
    mox::KxuMemFile f(1024, nullptr);
    if (nSize > 0)
        f.OnWrite(pData, nSize);
    f.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    mox::KxmArchive ar(&f, mox::KxmArchive::MODE_LOAD, 4096);
    ar.SetCompactMode(bCompact);
    fn(ar);
}

inline void QrvArchiveLoad(const QrvBytes& v, const std::function<void(mox::KxmArchive&)>& fn, bool bCompact = true)
{
    QrvArchiveLoad(v.data(), v.size(), fn, bCompact);
}

// Loads like QrvArchiveLoad and answers whether the reader accepted the
// bytes; a refusal (a KxuException) is an expected answer, anything else
// goes on.
inline bool QrvArchiveAccepts(const unsigned char* pData, size_t nSize,
                              const std::function<void(mox::KxmArchive&)>& fn, bool bCompact)
{
    try {
        QrvArchiveLoad(pData, nSize, fn, bCompact);
        return true;
    } catch (const KxuException&) {
        return false;
    }
}

#endif
