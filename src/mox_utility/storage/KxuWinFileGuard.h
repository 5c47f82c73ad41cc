// The inner re-log of the handle-file operations. Private to this directory.
#ifndef KXU_WIN_FILE_GUARD_H
#define KXU_WIN_FILE_GUARD_H

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include <utility>

namespace mox {

// Marks on the error stack that a kernel exception went through a handle
// operation, then lets it go on unchanged.
template <class F>
decltype(auto) KxuWinFileHandleException(F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (KxuException&) {
        KxuErrorLog::ErrorPush("KxuWinFile::HandleException", 0, "", __FILE__, __LINE__);
        throw;
    }
}

} // namespace mox

#endif
