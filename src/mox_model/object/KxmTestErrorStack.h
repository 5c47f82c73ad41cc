// Test helper: switches the error log on for one test and answers whether a
// record was pushed, so tests can check the failed condition's text.
#ifndef KXM_TEST_ERROR_STACK_H
#define KXM_TEST_ERROR_STACK_H

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <functional>
#include <string>

namespace mox {

class KxmTestErrorStack : public QrvErrorLogScope {
public:
    // A record under acName whose comment is acText followed by the ",[" of
    // the source position (an empty acText matches any comment).
    static bool Has(const char* acName, const char* acText) { return HasExact(acName, acText); }
};

// True when fn throws a kernel exception and both the failed check and the
// operation it passed through were logged.
inline bool FailsWith(const std::function<void()>& fn, const char* acOperation, const char* acCheck)
{
    KxmTestErrorStack zStack;
    try {
        fn();
    } catch (const KxuException&) {
        return zStack.Has("KxuRuntimeError", acCheck) && zStack.Has(acOperation, "");
    }
    return false;
}

// The text of the first record that the KxuRuntimeError fn throws logged,
// without its source position; "" when fn throws none.
inline std::string RuntimeErrorOf(const std::function<void()>& fn)
{
    KxmTestErrorStack zLog;
    try {
        fn();
    } catch (const KxuRuntimeError&) {
        if (KxmTestErrorStack::Count() == 0) {
            return "(no record)";
        }
        const std::string strComment = KxmTestErrorStack::Entry(0).acComment;
        return strComment.substr(0, strComment.find(",["));
    }
    return "";
}

} // namespace mox

#endif
