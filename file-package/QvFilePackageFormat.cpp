#include "file-package/QvFilePackageFormat.h"

#include "file-package/QvFilePackageGuard.h"

uint64_t GetFormatFileSizeWidth(uint16_t usVersion)
{
    if (usVersion == 1)
        return 4;
    if (usVersion == 2)
        return 8;
    QvFilePackageUtil::QvRaise(QvFilePackageUtil::QVFP_RC_WIDTH_VERSION, "GetFormatFileSizeWidth", "invalid version");
}

const char* QvCheckFileId(const std::string& strId)
{
    if (strId.empty())
        return "File ID empty";
    for (const char c : strId) {
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
            return "Not Ascii";
    }
    if (strId.find_first_of("\"*/:<>?\\") != std::string::npos)
        return "Invalid File ID Letter";
    static const char* const s_aReserved[] = {"con",  "aux",  "prn",  "nul",  "com1", "com2", "com3", "com4",
                                              "com5", "com6", "com7", "com8", "com9", "lpt1", "lpt2", "lpt3",
                                              "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    const std::string strFolded = QvFoldFileId(strId);
    for (const char* acReserved : s_aReserved) {
        const std::string strReserved(acReserved);
        if (strFolded.compare(0, strReserved.size(), strReserved) == 0 &&
            (strFolded.size() == strReserved.size() || strFolded[strReserved.size()] == '.'))
            return "Invalid File ID";
    }
    return nullptr;
}

std::string QvFoldFileId(const std::string& strId)
{
    std::string str = strId;
    for (char& c : str) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return str;
}

bool QvIsPlainFileName(const std::string& strId)
{
    return QvCheckFileId(strId) == nullptr && strId != "." && strId != "..";
}
