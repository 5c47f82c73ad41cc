// Test helper: error logging on, into the calling thread's stack only, for
// the life of the helper.
#ifndef MISC_TEST_LOG_H
#define MISC_TEST_LOG_H

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>
#include <string>

class MiscTestLogOn {
public:
    MiscTestLogOn() : m_bWasOn(KxuErrorLog::IsLogging())
    {
        zbSetDefaultThreadContext(zbGetThreadContext()); // no error file
        KxuErrorLog::SetLoggingFlag(true);
    }
    ~MiscTestLogOn()
    {
        KxuErrorLog::SetLoggingFlag(m_bWasOn);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    MiscTestLogOn(const MiscTestLogOn&) = delete;
    MiscTestLogOn& operator=(const MiscTestLogOn&) = delete;

    static int32_t Count()
    {
        int32_t n = 0;
        erGetNum(&n);
        return n;
    }
    // True when a record of that function name has a comment starting with acText.
    static bool Has(const char* acName, const char* acText)
    {
        const ER_STACK& z = zbGetThreadContext()->zErStack;
        for (int32_t i = 0; i < z.nEntry; ++i) {
            if (std::strcmp(z.aEntry[i].acName, acName) == 0 &&
                std::strncmp(z.aEntry[i].acComment, acText, std::strlen(acText)) == 0)
                return true;
        }
        return false;
    }
    static bool HasName(const char* acName) { return Has(acName, ""); }

private:
    bool m_bWasOn;
};

#endif
