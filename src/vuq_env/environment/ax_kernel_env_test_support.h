// Test support: environment variables set for a test and restored after it.
#ifndef AX_KERNEL_ENV_TEST_SUPPORT_H
#define AX_KERNEL_ENV_TEST_SUPPORT_H

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace axtest {

// Remembers the value each variable had before its first change here, so the destructor restores
// that state however often a name is set or unset in between.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const auto& z : m_mapSaved) {
            if (z.second)
                setenv(z.first.c_str(), z.second->c_str(), 1);
            else
                unsetenv(z.first.c_str());
        }
    }
    void Set(const std::string& strName, const std::string& strValue)
    {
        // Saving has to come before setenv, which would overwrite the value to be kept.
        Save(strName);
        setenv(strName.c_str(), strValue.c_str(), 1);
    }
    void Unset(const std::string& strName)
    {
        Save(strName);
        unsetenv(strName.c_str());
    }

private:
    void Save(const std::string& strName)
    {
        if (m_mapSaved.count(strName) != 0)
            return;
        const char* acValue = std::getenv(strName.c_str());
        // Null records that the variable did not exist, so the destructor unsets it; a variable
        // that was set but empty is kept as an empty string and set again.
        m_mapSaved[strName] = acValue != nullptr ? std::make_unique<std::string>(acValue) : nullptr;
    }
    std::map<std::string, std::unique_ptr<std::string>> m_mapSaved;
};

} // namespace axtest

#endif
