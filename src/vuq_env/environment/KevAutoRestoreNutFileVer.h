// Scope guards that put the current model's neutral-file version back
// when they go.
#ifndef KEV_AUTO_RESTORE_NUT_FILE_VER_H
#define KEV_AUTO_RESTORE_NUT_FILE_VER_H

#include <cstdint>

namespace vuq {

class KevAutoRestoreNutFileVer {
public:
    KevAutoRestoreNutFileVer() = default;
    KevAutoRestoreNutFileVer(const KevAutoRestoreNutFileVer&) = delete;
    KevAutoRestoreNutFileVer& operator=(const KevAutoRestoreNutFileVer&) = delete;
    virtual ~KevAutoRestoreNutFileVer();

protected:
    int32_t m_iVersion = 0;
    int32_t m_iSubVersion = 0;
    int32_t m_iThird = 0;
    int32_t m_iFourth = 0;
};

// The output version of the current model as it was at construction
// (failure there: KxuRuntimeErrorWithMsg "ax_GetModelOutputNutFileVer");
// the destructor writes it back and never throws (a failure is logged).
class KevAutoRestoreOutputNutFileVer : public KevAutoRestoreNutFileVer {
public:
    KevAutoRestoreOutputNutFileVer();
    ~KevAutoRestoreOutputNutFileVer() override;
};

} // namespace vuq

#endif
