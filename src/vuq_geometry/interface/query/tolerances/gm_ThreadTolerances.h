// The calling thread's NURBS tolerances set from calculation tolerances for
// one computation and put back exactly as they were when it ends, whatever
// they were (a thread that never set any holds values nfSetTol refuses).
#ifndef GM_THREAD_TOLERANCES_H
#define GM_THREAD_TOLERANCES_H

#include "nurbs/analysis/na_tol_scope.h"

class gmThreadTolerances : public na::ThreadTolScope {
public:
    // adTol: point coincidence, underflow, fitting. False when refused.
    bool Set(const double adTol[3]) { return na::SetTolerances(adTol) == 0; }
};

#endif
