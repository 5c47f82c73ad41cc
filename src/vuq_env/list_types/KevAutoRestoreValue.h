// Scope guards of one special value of the current model: the value found
// at construction is set again when the guard goes (through a deferred
// call, which never throws). Without a current model nothing is saved, set
// or restored.
#ifndef KEV_AUTO_RESTORE_VALUE_H
#define KEV_AUTO_RESTORE_VALUE_H

#include "mox_utility/base/KxuDefer.h"
#include "mox_utility/base/KxuNonCopyable.h"

#include <cstdint>
#include <memory>

namespace vuq {

class KevAutoRestoreSpecialValue : public KxuNonCopyable {
public:
    ~KevAutoRestoreSpecialValue() override = default;

protected:
    KevAutoRestoreSpecialValue() = default;
    // The restoring call, run when the guard goes.
    std::unique_ptr<KxuDefer> m_pzRestore;
};

// The model's merge-shell flag of edge stitching, set to iValue for the
// guard's life.
class KevAutoRestoreFlagToMergeShellInStitchEdges : public KevAutoRestoreSpecialValue {
public:
    explicit KevAutoRestoreFlagToMergeShellInStitchEdges(int32_t iValue);
};

} // namespace vuq

#endif
