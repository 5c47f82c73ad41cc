// Tests: the messages the kernel shows at a chosen debug level.
#pragma once

#include "vuq_utility/ax_ShowMessageString.h"

#include <string>
#include <vector>

namespace msgtest {

// Collects every shown message while it lives; the old debug level and
// callback are put back when it goes.
class MessageCapture {
public:
    explicit MessageCapture(int iLevel) : m_iLevel(ax_GetDebugLevel()), m_pfOld(ax_SetMessageCallback(Record))
    {
        Messages().clear();
        ax_SetDebugLevelOnly(iLevel);
    }
    ~MessageCapture()
    {
        ax_SetMessageCallback(m_pfOld);
        ax_SetDebugLevelOnly(m_iLevel);
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> v;
        return v;
    }
    // How many messages hold the text.
    static int Count(const std::string& strPart)
    {
        int n = 0;
        for (const std::string& str : Messages())
            n += str.find(strPart) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    static int Record(int, int, const char* acText)
    {
        Messages().emplace_back(acText != nullptr ? acText : "");
        return 0;
    }
    int m_iLevel;
    AX_MESSAGE_CALLBACK m_pfOld;
};

}  // namespace msgtest
