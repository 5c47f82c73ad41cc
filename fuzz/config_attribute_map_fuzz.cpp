// Feeds outside bytes to the kernel interface's configuration readers, the
// attribute map and the colour-table file. The first byte chooses the reader.
#include "FuzzInputFile.h"
#include "vuq_utility/ax_CheckFileStatus.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadAttributeMap.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Writes the input after its first byte to a scratch file, and that byte modulo 3 picks one
// branch: 4 gives 1, the attribute map. The config and map branches set the file as current, query
// it with fixed names and then replace the setting before the file is removed; the colour branch
// passes the path in an environment variable. Return codes matter only where they decide whether
// memory is freed.
void ReadConfig()
{
    char* ac = nullptr;
    if (ax_ReadConfigFileText("VUQ", "x", &ac) == 0)
        ax_free(reinterpret_cast<void**>(&ac));
    char acBuffer[16];
    ax_ReadConfigFileTextBuffer("VUQ", "x", sizeof(acBuffer), acBuffer);
    int n = 0;
    char** aac = nullptr;
    // The count that came with the list also drives its release, so the two must agree.
    if (ax_ReadConfigFileAll("VUQ", "x", &n, &aac) == 0) {
        void** aapv = reinterpret_cast<void**>(aac);
        ax_FreePointerArray(n, &aapv);
    }
    int i = 0;
    double d = 0, d2 = 0;
    unsigned char ab[3];
    ax_ReadConfigFileInt("VUQ", "x", &i);
    ax_ReadConfigFileDouble("VUQ", "x", &d);
    ax_ReadConfigFileDoubleDouble("VUQ", "x", &d, &d2);
    ax_ReadConfigFileColor2("VUQ", "x", &i, &i, &i);
    ax_ReadConfigFileRgb255("VUQ", "x", ab);
    ax_ReadConfigFileColor("VUQ", "x", &i);
}

void ReadAttributeMap()
{
    int iKind = 0;
    char acTarget[AX_ATTRIBUTE_NAME_SIZE];
    ax_ReadAttributeMap(0, "A", &iKind, acTarget);
    ax_ReadAttributeMap(1, "A", &iKind, acTarget);
}

void ReadColorTable(const std::string& strPath)
{
    static double s_aad[AX_COLOR_TABLE_SIZE][3];
    // The table reader takes no path argument, so the file reaches it through this variable; the
    // final 1 overwrites any value already set.
    setenv("QRV_COLOR_TABLE_FILE", strPath.c_str(), 1);
    int n = 0;
    st_GetRgbFromFile(&n, s_aad);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1)
        return 0;
    static const std::string s_strPath = FuzzInputPath("config_attribute_map_fuzz", ".txt");
    if (!WriteFuzzInputFile(s_strPath, pData + 1, nSize - 1))
        return 0;
    switch (pData[0] % 3) {
    case 0:
        ax_SetConfigFile(s_strPath.c_str());
        ReadConfig();
        // The setting outlives the call, so it is replaced before the file it names is removed.
        ax_SetConfigFile(nullptr);
        break;
    case 1:
        ax_SetAttributeMapFile(s_strPath.c_str());
        ReadAttributeMap();
        ax_SetAttributeMapFile("\"\"");
        break;
    default:
        ReadColorTable(s_strPath);
        break;
    }
    std::remove(s_strPath.c_str());
    return 0;
}
