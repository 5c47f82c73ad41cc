// Small deviations from orthonormality of the occurrence instances'
// "$Xform" repaired in place with the rule of ax_MakeMatrixOrthogonal;
// larger ones are reported and left.
#ifndef Q3_MAKE_MATRIX_ORTHOGONAL_H
#define Q3_MAKE_MATRIX_ORTHOGONAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/model_cleanup/assembly_names/KelOccTreeOccInstVisitor.h"
#include "vuq_qox3/model_walk/KelOrderedElementSet.h"

#include "mox_model/scope/KxmOccInst.h"

namespace vuq {

// The configured occurrence instances of a walk, each once, in the order
// met. An unconfigured or already seen instance is passed over and the walk
// goes on.
class KclInstanceCollector : public KelOccTreeOccInstVisitor {
public:
    bool OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst) override;
    const KelOrderedElementSet<mox::KxmOccInst>::Items& Instances() const { return m_zSeen.List(); }

private:
    KelOrderedElementSet<mox::KxmOccInst> m_zSeen;
};

}  // namespace vuq

// Every collected instance with a "$Xform" (one without counts as the
// identity and is skipped). 0; 99 when a callee failed (repairs made before
// stay).
int q3_MakeMatrixOrthogonal();

#endif
