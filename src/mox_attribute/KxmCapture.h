// A capture: an attribute of type AX_CAPTURE (30026) with the view settings
// of a camera and an active flag of its own ("$Active").
#ifndef KXM_CAPTURE_H
#define KXM_CAPTURE_H

#include "mox_attribute/KxmCameraBase.h"
#include "mox_model/object/KxmModelSession.h"

#include <cstdint>

namespace mox {

class KxmElementOwner;

class KxmCapture : public KxmCameraBase {
public:
    // The attribute must be a capture; a failed check releases it and throws.
    explicit KxmCapture(KxmObject* pzObject);
    explicit KxmCapture(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    ~KxmCapture() override;

    static KxmSmartPtr<KxmAttribute> CreateCapture(const KxmModelSessionPtr& pzModel, int32_t iActiveFlag);
    static KxmSmartPtr<KxmAttribute> CreateCapture3(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                    int32_t iActiveFlag);

    // Non-zero is true.
    void SetActiveFlag(int32_t iFlag);
    // False, the output untouched, when absent.
    bool GetActiveFlag(bool* pbActiveFlag) const;
};

} // namespace mox

#endif
