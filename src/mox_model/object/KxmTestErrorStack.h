// Test helper: switches the error log on for one test and answers whether a
// record was pushed, so tests can check the failed condition's text.
#ifndef KXM_TEST_ERROR_STACK_H
#define KXM_TEST_ERROR_STACK_H

#include "testing/ErrorLogScope.h"

namespace mox {

class KxmTestErrorStack : public QrvErrorLogScope {
public:
    // A record under acName whose comment is acText followed by the ",[" of
    // the source position (an empty acText matches any comment).
    static bool Has(const char* acName, const char* acText) { return HasExact(acName, acText); }
};

} // namespace mox

#endif
