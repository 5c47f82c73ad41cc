// Scope guards of the cuboid approximation drivers: process-wide state a
// driver phase changes is put back on every way out, exceptions included.
#ifndef KSP_AC_AUTO_RESTORE_H
#define KSP_AC_AUTO_RESTORE_H

#include "vuq_env/list_types/KevAutoRestoreValue.h"

#include <cstdint>
#include <memory>

namespace vuq {
namespace KspACUtil {

// Saves the current model's target system (iDefault until it is read) and
// sets it again on destruction. Only a value that was read is restored:
// without a model, or when the read fails, nothing is written back.
class AutoRestoreTargetSystem {
public:
    explicit AutoRestoreTargetSystem(int32_t iDefault = 100);
    AutoRestoreTargetSystem(const AutoRestoreTargetSystem&) = delete;
    AutoRestoreTargetSystem& operator=(const AutoRestoreTargetSystem&) = delete;
    virtual ~AutoRestoreTargetSystem();

    int32_t Saved() const { return m_iSaved; }
    bool IsArmed() const { return m_bRead; }

private:
    int32_t m_iSaved;
    int32_t m_iProductId = 0;
    bool m_bRead = false;
};

} // namespace KspACUtil

// Free-edge filling as the approximation wants it: fill mode 2, a time
// limit of 15 seconds and no merging of shells when edges are stitched;
// the values seen at construction come back on destruction.
class AutoRestoreFillHoleSettings {
public:
    AutoRestoreFillHoleSettings();
    AutoRestoreFillHoleSettings(const AutoRestoreFillHoleSettings&) = delete;
    AutoRestoreFillHoleSettings& operator=(const AutoRestoreFillHoleSettings&) = delete;
    ~AutoRestoreFillHoleSettings();

    static constexpr int32_t FILL_MODE = 2;
    static constexpr int32_t TIME_LIMIT = 15;

private:
    int32_t m_iFillMode;
    int32_t m_iTimeLimit;
    // Restores the merge-shell flag after the two settings.
    std::unique_ptr<KevAutoRestoreFlagToMergeShellInStitchEdges> m_pzMergeShellFlag;
};

} // namespace vuq

#endif
