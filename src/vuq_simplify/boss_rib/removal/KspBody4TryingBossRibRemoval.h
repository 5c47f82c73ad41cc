// The trial work body of boss and rib removal. The bits of
// BossRibRemovalCheckMask choose what is stored about the copies and which
// tests the changed work body must pass:
//   0x01 free edges        0x02 acutely connected edges
//   0x04 loops intersect   0x08 self-intersecting loops
//   0x10 acutely connected faces (stored only)
//   0x20 self-intersecting shells (stored only)
// Other bits are ignored. The reason of a rejection is never written: the
// caller's value stands.
#ifndef KSP_BODY_4_TRYING_BOSS_RIB_REMOVAL_H
#define KSP_BODY_4_TRYING_BOSS_RIB_REMOVAL_H

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

class KspBody4TryingBossRibRemoval : public KspBody4TryingSimplification {
public:
    KspBody4TryingBossRibRemoval() = default;
    ~KspBody4TryingBossRibRemoval() override;

    // The enabled tests in bit order; false at the first that fails (the
    // failure logged) or rejects, true when all pass. Logs and passes
    // exceptions.
    bool IsAcceptableInternalShape() override;
    using KspBody4TryingSimplification::IsAcceptableInternalShape;
    // The stores of the set bits in bit order. 0; a failed store raises its
    // name (logged), which fails the copy.
    int StoreOptionalInfo(AX_MAPPING_ARRAY* mapping) override;
    // Deletes the isolated edges of the work body that mark no face-group
    // border, then copies the result back. An edge whose mark cannot be read
    // is kept: it may be a border the result needs. 0; 99 (logged).
    virtual int UpdateResult();
    using KspBody4TryingSimplification::UpdateResult;
};

#endif
