// Closes the base chain of the triangle storage; adds nothing but its
// equality slot.
#ifndef KXM_EP_MULTI_TRIANGLE_BASE_WITH_ITERATIVE_ACCESS_H
#define KXM_EP_MULTI_TRIANGLE_BASE_WITH_ITERATIVE_ACCESS_H

#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveOperation.h"

namespace mox {

class KxmEpMultiTriangleBaseWithIterativeAccess : public KxmEpMultiTriangleBaseWithPrimitiveOperation {
public:
    virtual bool IsEqualToIterativeAccess(const KxmEpMultiSection& other) const { return IsEqualTo(other); }
};

} // namespace mox

#endif
