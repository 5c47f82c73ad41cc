// The reading-direction table of an assembly split over many component
// files: for every component (by permanent id) the component files that
// may hold it, the ".red" file listing its children, and the system and
// user properties it is to carry. A ".red" file and the sub-files it names
// are loaded into one table before any component file is read.
//
// Every name the table hands out lies in the directory of the top ".red"
// file: sub-file names that are not plain names are refused when loading,
// and the component-file names are checked by the caller.
#ifndef MARLIT_READING_DIRECTION_H
#define MARLIT_READING_DIRECTION_H

#include <map>
#include <string>
#include <vector>

namespace marlit {

struct ReadingDirectionComponent {
    std::string permanentId;
    std::string fallbackFile;
    std::string primaryFile;
    std::string subFile;
    std::map<std::string, std::string> systemProperties;
    std::map<std::string, std::string> userProperties;
};

class ReadingDirection {
public:
    // Sub-files nest at most this deep below the top file, and one load
    // opens at most s_nMaxFiles files, so that no file set can exhaust the
    // stack or the time.
    static const int s_nMaxDepth = 64;
    static const int s_nMaxFiles = 4096;

    bool Load(const char* acPath);
    bool LoadRecur(const char* acPath);

    std::string GetTopComponentId() const { return m_topComponentId; }
    std::string GetPrimaryFilePath(const std::string& strId) const;
    std::string GetFallbackFilePath(const std::string& strId) const;
    // The file names as the table holds them (not joined to the directory).
    const ReadingDirectionComponent* Find(const std::string& strId) const;
    bool GetSystemProperties(const std::string& strId, std::map<std::string, std::string>& mapOut) const;
    bool GetUserProperties(const std::string& strId, std::map<std::string, std::string>& mapOut) const;

    const std::string& GetDirectory() const { return m_directory; }
    const std::map<std::string, ReadingDirectionComponent>& GetComponents() const { return m_components; }

private:
    bool LoadOne(const std::string& strPath, int iDepth);

    std::string m_directory;
    std::string m_topComponentId;
    std::map<std::string, ReadingDirectionComponent> m_components;
    // Files being loaded, outermost first: a sub-file among them is a cycle.
    std::vector<std::string> m_vecFilesInLoad;
    int m_nFilesOpened = 0;
};

// Standard alphabet with '=' padding. Decoding throws KxuRuntimeErrorWithMsg
// "(nTotalEnd % STEP) != 0" for a length that is not a multiple of 4 and
// "invalid Base64 character" for a character outside the alphabet or a '='
// before the end.
std::string DecodeBase64(const std::string& strText);
std::string EncodeBase64(const std::string& strBytes);

} // namespace marlit

#endif
