// Shows the first lines of a neutral file: a text file (versions 1 and 2)
// as it is, a package (version 3) member by member, with the first lines of
// each text member.
//   show_qox <file> [lines per member (default 12)]
#include "file-package/QvFilePackageExtractor.h"
#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void PrintLines(const std::string& strText, int nLines)
{
    std::istringstream is(strText);
    std::string strLine;
    for (int i = 0; i < nLines && std::getline(is, strLine); ++i)
        std::cout << strLine << "\n";
}

bool IsText(const std::string& str)
{
    for (unsigned char c : str.substr(0, 512))
        if (c == 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: show_qox <file> [lines]\n");
        return 2;
    }
    const int nLines = argc == 3 ? std::max(1, std::atoi(argv[2])) : 12;
    std::ifstream is(argv[1], std::ios::binary);
    if (!is) {
        std::fprintf(stderr, "show_qox: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string strBytes((std::istreambuf_iterator<char>(is)), std::istreambuf_iterator<char>());
    const std::string strPackage = "Quarvel File Package";
    if (strBytes.compare(0, strPackage.size(), strPackage) != 0) {
        PrintLines(strBytes, nLines);
        return 0;
    }
    QvFilePackageExtractorOption zOption;
    vuq::KelTemporaryEncryptedQoxFilter zFilter;
    if (const char* acKey = vuq::KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment()) {
        zFilter.SetKey(acKey);
        zOption.m_pRawFileFilter = &zFilter;
    }
    QvFilePackageExtractor zExtractor(argv[1]);
    if (zExtractor.Open(&zOption) != 0) {
        std::fprintf(stderr, "show_qox: %s is no readable package\n", argv[1]);
        return 1;
    }
    for (size_t i = 0; i < zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        const uint64_t nSize = zExtractor.GetExtractedSize(strId.c_str());
        std::cout << "== member " << strId << " (" << nSize << " bytes)\n";
        if (nSize == 0 || nSize > (64u << 20))
            continue;
        std::string strMember(static_cast<size_t>(nSize), '\0');
        if (zExtractor.ExtractFileToBuffer(strId.c_str(), &strMember[0], nSize) != 0)
            continue;
        if (IsText(strMember))
            PrintLines(strMember, nLines);
    }
    zExtractor.Close();
    return 0;
}
