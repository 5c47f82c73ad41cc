// Test helper: a fresh directory under the system temporary directory,
// removed with its contents when the helper goes away.
#ifndef TESTING_TEST_DIR_H
#define TESTING_TEST_DIR_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class QrvTestDir {
public:
    QrvTestDir()
    {
        std::string str = (std::filesystem::temp_directory_path() / "qrv_test_XXXXXX").string();
        if (mkdtemp(str.data()) != nullptr)
            m_path = str;
    }
    ~QrvTestDir()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    QrvTestDir(const QrvTestDir&) = delete;
    QrvTestDir& operator=(const QrvTestDir&) = delete;

    bool Ok() const { return !m_path.empty(); }
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& strName) const { return (m_path / strName).string(); }

    // Writes the bytes into a file of the directory and returns its path.
    std::string Write(const std::string& strName, const std::string& strBytes) const
    {
        const std::string strPath = File(strName);
        WriteAll(strPath, strBytes);
        return strPath;
    }
    static std::string Read(const std::string& strPath)
    {
        std::ifstream is(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(is), std::istreambuf_iterator<char>());
    }
    // The names of a directory's entries, sorted.
    static std::vector<std::string> Entries(const std::filesystem::path& zDir)
    {
        std::vector<std::string> vec;
        std::error_code zError;
        for (const auto& e : std::filesystem::directory_iterator(zDir, zError))
            vec.push_back(e.path().filename().string());
        std::sort(vec.begin(), vec.end());
        return vec;
    }
    static void WriteAll(const std::string& strPath, const std::string& strBytes)
    {
        std::ofstream os(strPath, std::ios::binary);
        os.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    }

private:
    std::filesystem::path m_path;
};

#endif
