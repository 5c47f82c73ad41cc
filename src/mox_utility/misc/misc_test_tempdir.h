// Test helper: a fresh directory under the system temp dir, removed with its
// files when the helper goes away.
#ifndef MISC_TEST_TEMPDIR_H
#define MISC_TEST_TEMPDIR_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <dirent.h>
#include <unistd.h>

class MiscTestTempDir {
public:
    MiscTestTempDir()
    {
        const char* acTmp = std::getenv("TMPDIR");
        std::string str = std::string(acTmp != nullptr && acTmp[0] != '\0' ? acTmp : "/tmp") + "/misc_test_XXXXXX";
        if (mkdtemp(&str[0]) != nullptr)
            m_strPath = str;
    }
    ~MiscTestTempDir()
    {
        if (m_strPath.empty())
            return;
        if (DIR* pDir = opendir(m_strPath.c_str())) {
            while (dirent* p = readdir(pDir)) {
                std::string strName = p->d_name;
                if (strName != "." && strName != "..")
                    unlink((m_strPath + "/" + strName).c_str());
            }
            closedir(pDir);
        }
        rmdir(m_strPath.c_str());
    }
    MiscTestTempDir(const MiscTestTempDir&) = delete;
    MiscTestTempDir& operator=(const MiscTestTempDir&) = delete;

    bool Ok() const { return !m_strPath.empty(); }
    std::string File(const std::string& strName) const { return m_strPath + "/" + strName; }

    std::string Write(const std::string& strName, const std::string& strBytes) const
    {
        std::string strPath = File(strName);
        std::ofstream os(strPath, std::ios::binary);
        os << strBytes;
        return strPath;
    }

    static std::string Read(const std::string& strPath)
    {
        std::ifstream is(strPath, std::ios::binary);
        std::stringstream ss;
        ss << is.rdbuf();
        return ss.str();
    }

private:
    std::string m_strPath;
};

#endif
