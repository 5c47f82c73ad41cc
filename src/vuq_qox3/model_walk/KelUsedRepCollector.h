// The comp reps that the occurrences of a model really show, each once, in
// the depth-first order in which the walk first meets them.
#ifndef KEL_USED_REP_COLLECTOR_H
#define KEL_USED_REP_COLLECTOR_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"

#include <vector>

namespace mox {
class KxmCompRep;
class KxmOccurrence;
} // namespace mox

namespace vuq {

// The comp rep that the occurrence itself refers to, null when none (no
// fall-back along its base occurrences).
mox::KxmSmartPtr<mox::KxmCompRep> KelGetOwnRepresentation(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);

// The occurrences that still refer to the comp rep as their own, in ring
// order (deleted ones keep their link until they are destroyed).
std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>> KelUsingOccurrences(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep);

// An occurrence walk whose instances never stop it.
using KelOccTreeOccurrenceVisitor = mox::KxmOccTreeOccurrenceVisitor;

class KelUsedRepCollector : public KelOccTreeOccurrenceVisitor {
public:
    // bPartsOnly: only comp reps owned by a part component are listed.
    explicit KelUsedRepCollector(bool bPartsOnly) : partsOnly(bPartsOnly) {}
    ~KelUsedRepCollector() override = default;

    // Lists the occurrence's own comp rep (not one of its base). Always
    // true; throws "!pzOcc.IsNull()" and "! pzComp.IsNull()".
    bool OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override;

    // Read by the callers after the walk.
    std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> usedReps;
    bool partsOnly;
};

} // namespace vuq

#endif
