// Test helper: switches the error log on for one test and answers whether a
// record was pushed, so tests can check the failed condition's text.
#ifndef KXM_TEST_ERROR_STACK_H
#define KXM_TEST_ERROR_STACK_H

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>

namespace mox {

class KxmTestErrorStack {
public:
    KxmTestErrorStack() : m_bWasLogging(KxuErrorLog::IsLogging())
    {
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        erClear();
    }
    KxmTestErrorStack(const KxmTestErrorStack&) = delete;
    KxmTestErrorStack& operator=(const KxmTestErrorStack&) = delete;
    ~KxmTestErrorStack()
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bWasLogging);
    }

    // A record under acName (as far as the stack keeps names) whose comment starts with acText followed by the
    // ",[" of the source position (an empty acText matches any comment).
    bool Has(const char* acName, const char* acText) const
    {
        const ER_STACK* pStack = &zbGetThreadContext()->zErStack;
        const size_t nText = std::strlen(acText);
        for (int32_t i = 0; i < pStack->nEntry; ++i) {
            const ER_STACK_ENTRY& entry = pStack->aEntry[i];
            if (std::strncmp(entry.acName, acName, ER_NAME_SIZE - 1) != 0) {
                continue;
            }
            if (nText == 0 || (std::strncmp(entry.acComment, acText, nText) == 0 &&
                               std::strncmp(entry.acComment + nText, ",[", 2) == 0)) {
                return true;
            }
        }
        return false;
    }
    void Clear() { erClear(); }

private:
    bool m_bWasLogging;
};

} // namespace mox

#endif
