// An occurrence-tree walk for the visitors that judge occurrence
// instances: occurrences never stop it; each subclass gives the instance
// callback.
#ifndef KEL_OCC_TREE_OCC_INST_VISITOR_H
#define KEL_OCC_TREE_OCC_INST_VISITOR_H

#include "mox_model/rep/KxmOccTreeVisitor.h"

namespace vuq {

class KelOccTreeOccInstVisitor : public mox::KxmOccTreeVisitor {
public:
    bool OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>& /*pzOcc*/) override { return true; }
};

} // namespace vuq

#endif
