// Test helper: the error log switched on, with an empty stack and no error
// file, for the life of the helper; and questions about the records pushed.
#ifndef TESTING_ERROR_LOG_SCOPE_H
#define TESTING_ERROR_LOG_SCOPE_H

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>
#include <string>

class QrvErrorLogScope {
public:
    QrvErrorLogScope() : m_bWasLogging(KxuErrorLog::IsLogging())
    {
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        erClear();
    }
    ~QrvErrorLogScope()
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bWasLogging);
    }
    QrvErrorLogScope(const QrvErrorLogScope&) = delete;
    QrvErrorLogScope& operator=(const QrvErrorLogScope&) = delete;

    static int32_t Count()
    {
        int32_t n = 0;
        erGetNum(&n);
        return n;
    }
    static const ER_STACK_ENTRY& Entry(int32_t i) { return zbGetThreadContext()->zErStack.aEntry[i]; }
    static const ER_STACK_ENTRY& Top() { return Entry(Count() - 1); }

    // A record under acName (null: any name; compared as far as the stack
    // keeps names) whose comment starts with acText.
    static bool Has(const char* acName, const char* acText)
    {
        const size_t nText = std::strlen(acText);
        for (int32_t i = 0; i < Count(); ++i) {
            const ER_STACK_ENTRY& e = Entry(i);
            if (acName != nullptr && std::strncmp(e.acName, acName, ER_NAME_SIZE - 1) != 0)
                continue;
            if (std::strncmp(e.acComment, acText, nText) == 0)
                return true;
        }
        return false;
    }
    // The same, with the comment exactly acText followed by the ",[" of the
    // source position (an empty acText matches any comment).
    static bool HasExact(const char* acName, const char* acText)
    {
        const size_t nText = std::strlen(acText);
        for (int32_t i = 0; i < Count(); ++i) {
            const ER_STACK_ENTRY& e = Entry(i);
            if (acName != nullptr && std::strncmp(e.acName, acName, ER_NAME_SIZE - 1) != 0)
                continue;
            if (nText == 0 ||
                (std::strncmp(e.acComment, acText, nText) == 0 && std::strncmp(e.acComment + nText, ",[", 2) == 0))
                return true;
        }
        return false;
    }
    static bool HasName(const char* acName) { return Has(acName, ""); }
    // The check text a KxuRuntimeError was raised with.
    static bool Raised(const char* acText) { return Has("KxuRuntimeError", acText); }
    static void Clear() { erClear(); }

private:
    bool m_bWasLogging;
};

// Test helper: the lines the error stack prints while the helper lives
// (the clearing forms print the stack before they empty it).
class QrvPrintedErrors {
public:
    QrvPrintedErrors() { erSetCallback(this, &Capture); }
    ~QrvPrintedErrors() { erSetCallback(nullptr, nullptr); }
    QrvPrintedErrors(const QrvPrintedErrors&) = delete;
    QrvPrintedErrors& operator=(const QrvPrintedErrors&) = delete;
    bool Has(const std::string& strText) const { return m_strAll.find(strText) != std::string::npos; }
    const std::string& All() const { return m_strAll; }

private:
    static void Capture(void* pUser, const char* acLine)
    {
        static_cast<QrvPrintedErrors*>(pUser)->m_strAll += acLine != nullptr ? acLine : "";
        static_cast<QrvPrintedErrors*>(pUser)->m_strAll += "\n";
    }
    std::string m_strAll;
};

#endif
