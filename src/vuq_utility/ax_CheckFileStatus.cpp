/*
 * Tells files from directories and fills the colour table, either from a text file or with
 * built-in colours. The two ax_ status functions share st_CheckFileStatus, which turns the path
 * into UTF-8 before asking the system. Both table readers store from row 1 on and leave row 0
 * alone, so the caller's array needs one row more than the count. Argument, open and count errors
 * of the readers go to the error stack with the same code that is returned.
 */
#include "vuq_utility/ax_CheckFileStatus.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/st_AcpPath.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// The first fifteen entries of the built-in table, in fifteenths.
const int BUILT_IN_FIRST[15][3] = {
    {15, 15, 15}, {15, 0, 0}, {0, 15, 0},  {0, 0, 15},  {15, 15, 0}, {15, 4, 8},  {4, 8, 15}, {11, 15, 6},
    {15, 10, 15}, {15, 15, 11}, {11, 5, 14}, {15, 8, 0}, {14, 0, 8},  {0, 15, 10}, {6, 7, 15},
};

// Maps 0..15 to 0..1: 15 gives 1.0 and 6 gives 0.4.
void SetFifteenths(double adEntry[3], int r, int g, int b)
{
    adEntry[0] = r / 15.0;
    adEntry[1] = g / 15.0;
    adEntry[2] = b / 15.0;
}

} // namespace

int st_CheckFileStatus(const char* acFilePath)
{
    // A null path fails the assertion inside the guard, which turns it into the return value 99.
    return KXU_GUARD_RC("st_CheckFileStatus", 99, [&] {
        KXU_ASSERT(acFilePath != 0);
        const std::string strPath = KxuString(acFilePath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
        struct stat zStat;
        // Every failure of stat gives 1, so a path that may not be examined looks the same as a
        // missing one.
        if (::stat(strPath.c_str(), &zStat) != 0)
            return 1;
        // Whatever is not a directory counts as a file here, a device or a pipe included.
        return S_ISDIR(zStat.st_mode) ? 2 : 0;
    });
}

int ax_CheckFileStatus(const char* acFilePath)
{
    return st_CheckFileStatus(acFilePath);
}

int ax_CheckFileStatus2(const char* acFilePath)
{
    return st_CheckFileStatus(acFilePath);
}

int st_GetRgbFromFile(int* pnCount, double aadTable[][3])
{
    const char* const acName = "st_GetRgbFromFile";
    KxuAutoRestoreLocale zLocale;
    if (pnCount == nullptr || aadTable == nullptr) {
        erPush(acName, 1, "NULL input");
        return 1;
    }
    // The variable holds the system's own bytes: no conversion.
    const char* acEnv = std::getenv("QRV_COLOR_TABLE_FILE");
    // An empty or overlong value counts as not set, and the default name is used.
    const size_t nEnv = acEnv != nullptr ? std::strlen(acEnv) : 0;
    const char* acPath = nEnv >= 1 && nEnv <= 1023 ? acEnv : "colortable.txt";
    // A directory there is a table that cannot be opened, not an empty one.
    std::FILE* pFile = st_OpenRegularFileToRead(acPath);
    if (pFile == nullptr) {
        erPush(acName, 5, "failed to open colortable file");
        return 5;
    }
    int nCount = 0;
    // Row 0 is unused, so 1023 is the highest count that fits in 1024 rows. The test comes before
    // any output is written, which leaves the caller's count and table untouched on error 11.
    if (std::fscanf(pFile, "%d", &nCount) != 1 || nCount <= 0 || nCount >= AX_COLOR_TABLE_SIZE) {
        std::fclose(pFile);
        erPush(acName, 11, "invalid color num");
        return 11;
    }
    *pnCount = nCount;
    for (int i = 1; i <= nCount; ++i) {
        double r = 0.0, g = 0.0, b = 0.0;
        // n is the number of leading values read: \"0.5 0.2 x\" gives 2, so r and g are stored and
        // b keeps its old value.
        const int n = std::fscanf(pFile, "%lf %lf %lf", &r, &g, &b);
        if (n >= 1)
            aadTable[i][0] = r;
        if (n >= 2)
            aadTable[i][1] = g;
        if (n >= 3)
            aadTable[i][2] = b;
    }
    std::fclose(pFile);
    return 0;
}

int st_GetRgbDefault(int* pnCount, double aadTable[][3])
{
    if (pnCount == nullptr || aadTable == nullptr) {
        erPush("st_GetRgbDefault", 1, "NULL input");
        return 1;
    }
    *pnCount = 255;
    for (int i = 0; i < 15; ++i)
        SetFifteenths(aadTable[1 + i], BUILT_IN_FIRST[i][0], BUILT_IN_FIRST[i][1], BUILT_IN_FIRST[i][2]);
    // Rows 16 to 20 are greys, from 11/15 up to white.
    for (int k = 11; k <= 15; ++k)
        SetFifteenths(aadTable[16 + k - 11], k, k, k);
    // Seven ramps of 15 rows fill rows 21 to 125, each running from dark to full strength; for k =
    // 1 the red ramp writes row 21, for k = 15 row 35.
    for (int k = 1; k <= 15; ++k) {
        SetFifteenths(aadTable[20 + k], k, 0, 0);
        SetFifteenths(aadTable[35 + k], 0, k, 0);
        SetFifteenths(aadTable[50 + k], 0, 0, k);
        SetFifteenths(aadTable[65 + k], k, k, 0);
        SetFifteenths(aadTable[80 + k], k, 0, k);
        SetFifteenths(aadTable[95 + k], 0, k, k);
        // Green stays at 7/15 in this ramp while blue rises.
        SetFifteenths(aadTable[110 + k], 0, 7, k);
    }
    // The remaining rows are set to black, so the 255 rows counted are all defined.
    for (int i = 126; i <= 255; ++i)
        SetFifteenths(aadTable[i], 0, 0, 0);
    return 0;
}
