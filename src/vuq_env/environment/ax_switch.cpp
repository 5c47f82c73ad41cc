/*
 * Holds the working switches and the original switches in two byte arrays and gives access to them
 * by number or through typed functions. Access by a caller's number goes through Store and Load,
 * which carry the range check; typed functions that index an array directly do so with a fixed
 * switch constant. Original values reach the working array only through ax_ResetSwitchByOrgSwitch,
 * so they have to be stored before it is called.
 */
#include "vuq_env/environment/ax_switch.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

uint8_t s_auSwitch[AX_NUM_SWITCH] = {};
uint8_t s_auOrgSwitch[AX_NUM_SWITCH] = {};

bool IsSwitch(int iSwitch)
{
    return iSwitch >= 0 && iSwitch < AX_NUM_SWITCH;
}

// Keeps only the low byte, so 256 is stored as 0 and -1 as 255.
void Store(uint8_t* auArray, int iSwitch, int iValue)
{
    if (IsSwitch(iSwitch))
        auArray[iSwitch] = static_cast<uint8_t>(iValue);
}

uint8_t Load(const uint8_t* auArray, int iSwitch)
{
    return IsSwitch(iSwitch) ? auArray[iSwitch] : 0;
}

// Two switches that take nothing but 0 and 1 through the interface.
int StoreFlag(const char* acFunction, int iSwitch, int iValue)
{
    // The unsigned cast turns a negative value into a very large one, so a single comparison
    // rejects both sides. Testing before the narrowing matters: 256 is refused here instead of
    // being stored as 0.
    if (static_cast<unsigned>(iValue) > 1u) {
        KxuErrorLog::ErrorPush(acFunction, 1, "Illegal switch value", __FILE__, __LINE__);
        return 1;
    }
    s_auSwitch[iSwitch] = static_cast<uint8_t>(iValue);
    return 0;
}

} // namespace

int ax_GetNumSwitch()
{
    return AX_NUM_SWITCH;
}

const char* ax_GetSwitchName(int iSwitch)
{
    const KacSwitchTableEntry* pzEntry = st_GetSwitchTableEntry(iSwitch);
    return pzEntry != nullptr ? pzEntry->acName : nullptr;
}

void ax_SetSwitch(int iSwitch, int iValue)
{
    Store(s_auSwitch, iSwitch, iValue);
}

void ax_SetOrgSwitch(int iSwitch, int iValue)
{
    Store(s_auOrgSwitch, iSwitch, iValue);
}

unsigned char ax_GetSwitch(int iSwitch, int* piValue)
{
    uint8_t u = Load(s_auSwitch, iSwitch);
    if (piValue != nullptr)
        *piValue = u;
    return u;
}

void ax_GetOrgSwitch(int iSwitch, int* piValue)
{
    if (piValue != nullptr)
        *piValue = Load(s_auOrgSwitch, iSwitch);
}

int ax_ClearAllSwitch()
{
    // Clearing the originals too means that a later reset copies zeros, not the values of an
    // earlier model.
    std::fill(std::begin(s_auSwitch), std::end(s_auSwitch), uint8_t{0});
    std::fill(std::begin(s_auOrgSwitch), std::end(s_auOrgSwitch), uint8_t{0});
    return 0;
}

int ax_ClearAllSwitches()
{
    return ax_ClearAllSwitch();
}

void ax_ResetSwitchByOrgSwitch()
{
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        // The UV3D keeping and the output settings are chosen for this run.
        if (i == 197 || (i >= 200 && i <= 204))
            continue;
        s_auSwitch[i] = s_auOrgSwitch[i];
    }
}

int ax_SwitchCurveApx(int iValue)
{
    return StoreFlag("ax_SwitchCurveApx", AX_SW_APPROXIMATE_CRV, iValue);
}

int ax_SwitchSurfaceApx(int iValue)
{
    return StoreFlag("ax_SwitchSurfaceApx", AX_SW_APPROXIMATE_SRF, iValue);
}

void ax_SwitchCurveApxLimit(int iValue)
{
    // Unlike the two approximation flags, the limit is not restricted to 0 and 1; any byte value
    // is stored.
    ax_SetSwitch(AX_SW_APPROXIMATE_CRV_LIMIT, iValue);
}

int ax_GetSwitchCurveApxLimit()
{
    return s_auSwitch[AX_SW_APPROXIMATE_CRV_LIMIT];
}

void ax_SwitchSurfaceApxLimit(int iValue)
{
    ax_SetSwitch(AX_SW_APPROXIMATE_SRF_LIMIT, iValue);
}

int ax_GetSwitchSurfaceApxLimit()
{
    return s_auSwitch[AX_SW_APPROXIMATE_SRF_LIMIT];
}

void ax_SwitchWriteAttribute(int iOn)
{
    // Reducing to 0 or 1 before the store keeps an argument such as 256 on; its low byte alone
    // would switch it off.
    ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, iOn != 0 ? 1 : 0);
}

void ax_SwitchCheckAllIndex(int iOn)
{
    ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, iOn != 0 ? 1 : 0);
}

void ax_SwitchWriteCheckResult(int iOn)
{
    ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, iOn != 0 ? 1 : 0);
}

void ax_SwitchWriteMultiFile(int iOn)
{
    ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, iOn != 0 ? 1 : 0);
}

int ax_SwitchHealCasual(int iValue)
{
    // Stores the mode only; the settings that belong to it are run separately, as
    // ax_SetSwitchByEnvironment does through its services.
    ax_SetSwitch(AX_SW_HEAL_CASUAL, iValue);
    return 0;
}

int ax_SwitchHealExtended(int iValue)
{
    ax_SetSwitch(AX_SW_HEAL_EXTENDED, iValue);
    return 0;
}

int ax_SwitchPartWiseConversion(int iValue)
{
    ax_SetSwitch(AX_SW_PART_WISE_CNV, iValue);
    return 0;
}

int ax_GetSwitchPartWiseConversion()
{
    return s_auSwitch[AX_SW_PART_WISE_CNV];
}

void ax_SwitchLessMemoryMode(int iValue)
{
    ax_SetSwitch(AX_SW_LESS_MEMORY_MODE, iValue);
}

int ax_GetSwitchLessMemoryMode()
{
    return s_auSwitch[AX_SW_LESS_MEMORY_MODE];
}

void ax_SwitchWriteRemovedAttr(int iValue)
{
    ax_SetSwitch(AX_SW_WRITE_REMOVED_ATTR, iValue);
}

int ax_GetSwitchWriteRemovedAttr()
{
    return s_auSwitch[AX_SW_WRITE_REMOVED_ATTR];
}

void ax_SwitchWriteOldFileWithRevision(int iVersion, int iRevision)
{
    // Narrowing happens before the range test, so version 257 counts as 1, while 256 becomes 0 and
    // clears both switches.
    const uint8_t uVersion = static_cast<uint8_t>(iVersion);
    const uint8_t uRevision = static_cast<uint8_t>(iRevision);
    if (uVersion < 1 || uVersion > 3) {
        s_auSwitch[AX_SW_WRITE_OLD_FILE] = 0;
        s_auSwitch[AX_SW_WRITE_OLD_FILE_REV] = 0;
        return;
    }
    s_auSwitch[AX_SW_WRITE_OLD_FILE] = uVersion;
    // Indexed by version; entry 0 only fills the place, since version 0 has returned above.
    static const uint8_t s_auLargest[4] = {0, 1, 7, 4};
    // Too large a revision gets a fixed one; for version 2 that is 6, not
    // its largest 7.
    static const uint8_t s_auFallback[4] = {0, 1, 6, 4};
    // For version 2, revision 7 is kept but 8 becomes 6; for version 3, revision 9 becomes 4.
    s_auSwitch[AX_SW_WRITE_OLD_FILE_REV] = uRevision <= s_auLargest[uVersion] ? uRevision : s_auFallback[uVersion];
}

void ax_SwitchWriteOldFile(int iVersion)
{
    // The whole int is tested here, so 257 ends in 0 and 0 and is not narrowed to version 1.
    // Revision 255 lies above every entry of s_auLargest and so selects the fallback: 1, 6 or 4.
    if (iVersion >= 1 && iVersion <= 3)
        ax_SwitchWriteOldFileWithRevision(iVersion, 255);
    else
        ax_SwitchWriteOldFileWithRevision(0, 0);
}

void ax_GetSwitchWriteOldFile(int* piVersion, int* piRevision)
{
    if (piVersion != nullptr)
        *piVersion = s_auSwitch[AX_SW_WRITE_OLD_FILE];
    if (piRevision != nullptr)
        *piRevision = s_auSwitch[AX_SW_WRITE_OLD_FILE_REV];
}
