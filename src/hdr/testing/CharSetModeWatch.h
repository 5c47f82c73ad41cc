// Test helper: a reader on one thread must never change the character-set
// mode that another thread converts with.
#ifndef QRV_TESTING_CHAR_SET_MODE_WATCH_H
#define QRV_TESTING_CHAR_SET_MODE_WATCH_H

#include "mox_utility/base/KxuString.h"

#include <atomic>
#include <functional>
#include <thread>

// Runs fnWork on a second thread while this one keeps looking at the
// process-wide mode (and runs fnLook, when given, at each look); the number
// of looks that found another mode than eExpected.
inline int QrvCountModeChangesWhile(KxuCharSetMode eExpected, const std::function<void()>& fnWork,
                                    const std::function<void()>& fnLook = {})
{
    std::atomic<bool> bDone{false};
    std::thread zWorker([&] {
        fnWork();
        bDone.store(true);
    });
    int nChanges = 0;
    while (!bDone.load()) {
        if (KxuString::GetCurrentCharSetMode() != eExpected)
            ++nChanges;
        if (fnLook)
            fnLook();
    }
    zWorker.join();
    return nChanges;
}

#endif
