#include "vuq_utility/ax_FileUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStdioFile.h"
#include "mox_utility/misc/MogSystemDescription.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

const char* const FILE_UTIL_SOURCE = "src/vuq_utility/ax_FileUtil";

#define AX_FILE_ERROR(name, code, comment) ax_ErrorPush((name), (code), (comment), FILE_UTIL_SOURCE, __LINE__)

std::string SystemPath(const char* acPath)
{
    return KxuString(acPath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
}

// A read-only stream over a CR LF file that hands out its lines with LF
// ends: the text mode of the system this came from, which Linux has not.
ssize_t CrLfRead(void* pCookie, char* pBuf, size_t nSize)
{
    FILE* pFile = static_cast<FILE*>(pCookie);
    size_t n = 0;
    while (n < nSize) {
        int c = std::getc(pFile);
        if (c == EOF)
            break;
        if (c == '\r') {
            const int cNext = std::getc(pFile);
            if (cNext != '\n' && cNext != EOF)
                std::ungetc(cNext, pFile);
            if (cNext == '\n')
                c = '\n';
        }
        pBuf[n++] = static_cast<char>(c);
    }
    if (n == 0 && std::ferror(pFile))
        return -1;
    return static_cast<ssize_t>(n);
}

// Only a return to the start is supported (what rewind asks for).
int CrLfSeek(void* pCookie, off64_t* piOffset, int iWhence)
{
    if (iWhence != SEEK_SET || *piOffset != 0)
        return -1;
    return std::fseek(static_cast<FILE*>(pCookie), 0, SEEK_SET);
}

int CrLfClose(void* pCookie)
{
    return std::fclose(static_cast<FILE*>(pCookie));
}

uint32_t RotateLeft(uint32_t u, int n)
{
    return (u << n) | (u >> (32 - n));
}

// The keystream word of the 4-byte block at position p. Only this program
// reads what it scrambles, so the constants are its own.
uint32_t Mix(uint32_t x)
{
    const uint32_t a = x * 0x9E3779B1u + 0x7F4A7C15u;
    const uint32_t b = (x ^ (x >> 13)) * 0x85EBCA77u + 0xC2B2AE3Du;
    return (a & 0xF0F0F0F0u) ^ (b >> 7) ^ (b & 0x0FF00FF0u) ^ (x & 0x0F0F0F0Fu);
}

unsigned char KeyByte(uint32_t uKey, uint64_t uPosition)
{
    const uint32_t w = Mix(static_cast<uint32_t>(uPosition & ~uint64_t(3)) ^ uKey);
    const int iByte = static_cast<int>(uPosition & 3);
    return static_cast<unsigned char>(w >> (8 * (3 - iByte)));
}

} // namespace

int ax_ReadTextLine(FILE* pFile, size_t nMax, std::string* pstrLine, bool* pbTooLong)
{
    pstrLine->clear();
    size_t nLength = 0;
    int c = 0;
    bool bAny = false;
    while ((c = std::fgetc(pFile)) != EOF) {
        bAny = true;
        if (c == '\n')
            break;
        if (++nLength <= nMax + 1)
            pstrLine->push_back(static_cast<char>(c));
    }
    if (std::ferror(pFile))
        return -1;
    if (nLength == pstrLine->size() && !pstrLine->empty() && pstrLine->back() == '\r') {
        pstrLine->pop_back();
        --nLength;
    }
    *pbTooLong = nLength > nMax;
    return bAny ? 1 : 0;
}

FILE* ax_OpenTextFileToRead(const char* acPath)
{
    FILE* pFile = mog_fopen(acPath, "rb");
    if (pFile == nullptr)
        return nullptr;
    char acLine[1024];
    if (std::fgets(acLine, sizeof(acLine), pFile) == nullptr) {
        std::fclose(pFile);
        return nullptr;
    }
    std::rewind(pFile);
    const size_t n = std::strlen(acLine);
    if (n < 2 || acLine[n - 2] != '\r')
        return pFile;
    cookie_io_functions_t zIo{};
    zIo.read = &CrLfRead;
    zIo.seek = &CrLfSeek;
    zIo.close = &CrLfClose;
    FILE* pText = fopencookie(pFile, "r", zIo);
    if (pText == nullptr)
        std::fclose(pFile);
    return pText;
}

int ax_CopyFile(const char* acFromFileName, const char* acToFileName)
{
    const char* const acName = "ax_CopyFile";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (acFromFileName == nullptr) {
            AX_FILE_ERROR(acName, 0, "acFromFileName == NULL");
            return 1;
        }
        if (acToFileName == nullptr) {
            AX_FILE_ERROR(acName, 0, "acToFileName == NULL");
            return 2;
        }
        FILE* pFrom = mog_fopen(acFromFileName, "rb");
        if (pFrom == nullptr) {
            AX_FILE_ERROR(acName, 0, "fopen");
            return 3;
        }
        // Opening the destination truncates it: a copy onto the source
        // itself would destroy it.
        struct stat zFrom, zTo;
        if (::fstat(fileno(pFrom), &zFrom) == 0 && ::stat(SystemPath(acToFileName).c_str(), &zTo) == 0 &&
            zFrom.st_dev == zTo.st_dev && zFrom.st_ino == zTo.st_ino) {
            std::fclose(pFrom);
            AX_FILE_ERROR(acName, 0, "same file");
            return 5;
        }
        FILE* pTo = mog_fopen(acToFileName, "wb");
        if (pTo == nullptr) {
            std::fclose(pFrom);
            AX_FILE_ERROR(acName, 0, "fopen");
            return 4;
        }
        int iRc = 0;
        unsigned char abBlock[1024];
        for (;;) {
            const size_t nRead = std::fread(abBlock, 1, sizeof(abBlock), pFrom);
            if (nRead > 0 && std::fwrite(abBlock, 1, nRead, pTo) != nRead) {
                AX_FILE_ERROR(acName, 0, "fwrite");
                iRc = 10;
                break;
            }
            if (nRead < sizeof(abBlock)) {
                // A short read that is not the end leaves a short copy,
                // which must not pass for a copy.
                if (!std::feof(pFrom)) {
                    AX_FILE_ERROR(acName, 11, "fread");
                    iRc = 11;
                }
                break;
            }
        }
        std::fclose(pFrom);
        // Buffered bytes reach the file only here.
        if (std::fclose(pTo) != 0 && iRc == 0) {
            AX_FILE_ERROR(acName, 0, "fclose");
            iRc = 12;
        }
        return iRc;
    });
}

int ax_GetFileSize(const char* acFileName, uint64_t* piFileSize)
{
    return KXU_GUARD_RC("ax_GetFileSize", 99, [&] {
        KXU_ASSERT(acFileName != 0);
        KXU_ASSERT(piFileSize != 0);
        mox::KxuStdioFile zFile(acFileName, "rb");
        zFile.OnSeek(0, mox::KxuFile::FROM_END);
        *piFileSize = static_cast<uint64_t>(zFile.OnGetPosition());
        return 0;
    });
}

int ax_GetFileLastWriteTime(const char* acFileName, time_t* pzLastWriteTime)
{
    return KXU_GUARD_RC("ax_GetFileLastWriteTime", 99, [&] {
        KXU_ASSERT(acFileName != 0);
        KXU_ASSERT(pzLastWriteTime != 0);
        struct stat zStat;
        if (::stat(SystemPath(acFileName).c_str(), &zStat) != 0)
            throw KxuRuntimeErrorWithMsg("stat", __FILE__, __LINE__);
        *pzLastWriteTime = zStat.st_mtime;
        return 0;
    });
}

int ax_uname(char* acText, unsigned* puMajor, unsigned* puMinor, int* piBuild)
{
    uint32_t uMajor = 0, uMinor = 0, uBuild = 0;
    const int iRc = mog_uname(acText, &uMajor, &uMinor, &uBuild);
    if (iRc != 0)
        return iRc;
    if (puMajor != nullptr)
        *puMajor = uMajor;
    if (puMinor != nullptr)
        *puMinor = uMinor;
    if (piBuild != nullptr)
        *piBuild = static_cast<int>(uBuild);
    return 0;
}

int ax_WriteNewLineEvery(FILE* pFile, int* piCounter, int nPerLine)
{
    if (pFile == nullptr || piCounter == nullptr)
        return 1;
    ++*piCounter;
    if (*piCounter == nPerLine) {
        mog_fprintf(pFile, "\n");
        *piCounter = 0;
    }
    return 0;
}

int ax_GenerateStringHash32(const char* acText, uint32_t* puHash)
{
    if (acText == nullptr || puHash == nullptr) {
        AX_FILE_ERROR("ax_GenerateStringHash32", 1, "NULL pointer");
        return 1;
    }
    uint32_t h = 0;
    for (const char* p = acText; *p != '\0'; ++p)
        h = RotateLeft(h, 5) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*p)));
    *puHash = h;
    return 0;
}

int ax_CodeBufferWithKeyAndLocation(int iKey, int iLocation, size_t nSize, unsigned char* pBuffer)
{
    if (pBuffer == nullptr) {
        AX_FILE_ERROR("ax_CodeBufferWithKeyAndLocation", 1, "NULL pointer");
        return 1;
    }
    const uint32_t uKey = static_cast<uint32_t>(iKey);
    uint64_t uPos = static_cast<uint32_t>(iLocation);
    size_t i = 0;
    while (i < nSize) {
        if ((uPos & 3) != 0 || nSize - i < 4) {
            pBuffer[i] ^= KeyByte(uKey, uPos);
            ++i;
            ++uPos;
            continue;
        }
        const uint32_t w = Mix(static_cast<uint32_t>(uPos) ^ uKey);
        pBuffer[i] ^= static_cast<unsigned char>(w >> 24);
        pBuffer[i + 1] ^= static_cast<unsigned char>(w >> 16);
        pBuffer[i + 2] ^= static_cast<unsigned char>(w >> 8);
        pBuffer[i + 3] ^= static_cast<unsigned char>(w);
        i += 4;
        uPos += 4;
    }
    return 0;
}
