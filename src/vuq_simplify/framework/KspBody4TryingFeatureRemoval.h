// The trial body of a feature removal that picks its stores and tests by a
// check mask (the SP_CHECK_* bits of sp_SimplifySettings.h): the stores run
// after the copy, the tests in a fixed order after the operation, and the
// reason names the bit of the test that rejected the result. Loose edges
// of the work body, face-group borders apart, are deleted before the copy
// back. The subclass says which tests it wants; the mask must not change
// during a trial.
#ifndef KSP_BODY_4_TRYING_FEATURE_REMOVAL_H
#define KSP_BODY_4_TRYING_FEATURE_REMOVAL_H

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

class KspBody4TryingFeatureRemoval : public KspBody4TryingSimplification {
public:
    // True when every selected test accepts; *reason (may be null) 0 or the
    // bit of the rejecting test. A test that fails with a code rejects with
    // reason 0.
    bool IsAcceptableInternalShape(int* reason) override;
    using KspBody4TryingSimplification::IsAcceptableInternalShape;
    // The selected stores. 0; 10 to 16 the first store that failed.
    int StoreOptionalInfo(AX_MAPPING_ARRAY* mapping) override;
    // Deletes the loose edges of the work body (face-group borders stay)
    // and copies back with the replaced-faces record. 0; 11 the loose
    // edges; 12 the copy back; 99.
    virtual int UpdateResult();
    using KspBody4TryingSimplification::UpdateResult;
    // Slot 12: the check mask.
    virtual int GetCheckMask() = 0;
};

#endif
