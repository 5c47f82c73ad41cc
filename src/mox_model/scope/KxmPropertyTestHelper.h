// Test support of the property and element tests: error-stack inspection
// and in-memory archives.
#ifndef KXM_PROPERTY_TEST_HELPER_H
#define KXM_PROPERTY_TEST_HELPER_H

#include "mox_model/archive/KxmArchive.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/er_stack.h"

#include "hdr/testing/SessionArchive.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "testing/ErrorLogScope.h"

namespace mox {
namespace test {

typedef std::vector<uint8_t> Bytes;

// Logging on, stack empty, for the life of the object.
using ErrorLogOn = QrvErrorLogScope;

inline bool StackHas(const std::string& strText)
{
    return QrvErrorLogScope::HasExact(nullptr, strText.c_str());
}

inline bool StackHasFunction(const std::string& strName)
{
    return QrvErrorLogScope::HasName(strName.c_str());
}

// True when fn throws a KxuException whose failed check left strText on the stack.
inline bool ThrowsWith(const std::function<void()>& fn, const std::string& strText)
{
    ErrorLogOn zLog;
    try {
        fn();
    } catch (const KxuException&) {
        return StackHas(strText);
    }
    return false;
}

inline Bytes FileBytes(KxuMemFile& f)
{
    return QrvFileBytes(f);
}

inline Bytes Store(bool bCompact, const std::function<void(KxmArchive&)>& fn,
                   uint32_t nMode = KxmArchive::MODE_STORE)
{
    KxuMemFile f(1024, nullptr);
    {
        KxmArchive ar(&f, nMode, 4096);
        ar.SetCompactMode(bCompact);
        fn(ar);
        ar.Close();
    }
    return FileBytes(f);
}

inline void Load(const Bytes& v, bool bCompact, const std::function<void(KxmArchive&)>& fn,
                 uint32_t nMode = KxmArchive::MODE_LOAD)
{
    KxuMemFile f(1024, nullptr);
    if (!v.empty()) {
        f.OnWrite(v.data(), v.size());
    }
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&f, nMode, 4096);
    ar.SetCompactMode(bCompact);
    fn(ar);
}

} // namespace test
} // namespace mox

#endif
