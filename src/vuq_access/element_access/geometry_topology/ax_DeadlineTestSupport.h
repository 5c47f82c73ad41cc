// Test support: a deadline for a call that must return promptly. A call
// that hangs would otherwise hold the whole test run until its limit; past
// the deadline the process says which call it was and aborts, so the test
// fails at once with a clear message.
#ifndef AX_DEADLINE_TEST_SUPPORT_H
#define AX_DEADLINE_TEST_SUPPORT_H

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace axtest {

class TestDeadline {
public:
    TestDeadline(double dSeconds, std::string strWhat) : m_strWhat(std::move(strWhat))
    {
        m_zWatch = std::thread([this, dSeconds] {
            std::unique_lock<std::mutex> zLock(m_zMutex);
            if (!m_zDone.wait_for(zLock, std::chrono::duration<double>(dSeconds), [this] { return m_bDone; })) {
                std::fprintf(stderr, "%s did not return within %g s\n", m_strWhat.c_str(), dSeconds);
                std::fflush(stderr);
                std::abort();
            }
        });
    }
    ~TestDeadline()
    {
        {
            std::lock_guard<std::mutex> zLock(m_zMutex);
            m_bDone = true;
        }
        m_zDone.notify_one();
        m_zWatch.join();
    }
    TestDeadline(const TestDeadline&) = delete;
    TestDeadline& operator=(const TestDeadline&) = delete;

private:
    std::string m_strWhat;
    std::mutex m_zMutex;
    std::condition_variable m_zDone;
    bool m_bDone = false;
    std::thread m_zWatch;
};

} // namespace axtest

#endif
