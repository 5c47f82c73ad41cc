#include "vuq_env/environment/ax_switch_env.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_rules.h"
#include "vuq_env/environment/ax_switch_table.h"

#include <cstdlib>
#include <string>

namespace {

// No model to ask and nothing to run.
class KacNoSwitchEnvServices : public KacSwitchEnvServices {
public:
    int32_t GetSourceCadId() override { return 0; }
    int32_t GetTargetCadId() override { return 0; }
    bool IsParasolidFamily(int32_t) override { return false; }
    void SetHealCasualSwitch() override {}
    void SetPerformanceModeForMinimalHealing() override {}
    void SetToleranceForMinimalHealing() override {}
    void SetSwitchForProeWithSimpOff() override {}
    void SetSwitchForZezirureriAsNurbs(int32_t, int32_t) override {}
    void SetSwitchByParasolidConversionType(int32_t, int32_t) override {}
    void CheckSpecialFlagAndToleranceDependency() override {}
};

KacNoSwitchEnvServices s_zNoServices;
KacSwitchEnvServices* s_pzServices = &s_zNoServices;

constexpr int SW_WRITE_OLD_FILE = 200;
constexpr int SW_WRITE_OLD_FILE_REV = 203;
constexpr int SW_HEAL_CASUAL = 205;
constexpr int SW_PROE_WITH_SIMP_OFF = 279;
constexpr int SW_PARASOLID_CONVERSION_TYPE = 296;
constexpr int SW_ZEZIRURERI_AS_NURBS = 318;

// Older spellings, still honoured; read before the switch names so that the
// current name wins.
const struct {
    const char* acName;
    int iSwitch;
} s_azOldSpelling[] = {
    {"DEVIDE_CREASE_CRV", 3},    {"DEVIDE_CREASE_SRF", 4},     {"DEVIDE_CLOSED_FACE", 11},
    {"DEVIDE_CLOSED_CURVE", 20}, {"REMOVE_VOL_1FACE", 49},     {"RECALC_ILLAGAL_SURFACE", 139},
    {"REMOVE_ISO_INFPLANE", 102},
};

// 0 with the value's low byte in uValue; 1 (uValue 0) when not set.
int st_GetSwitchFromEnv(const std::string& strName, uint8_t& uValue)
{
    uValue = 0;
    const char* acValue = std::getenv(strName.c_str());
    if (acValue == nullptr)
        return 1;
    uValue = static_cast<uint8_t>(mog_atoi(acValue));
    return 0;
}

bool IsRestrictedMode()
{
    return ax_GetSwitch(SW_HEAL_CASUAL, nullptr) == 4;
}

// Switches that the plain rule does not read: the unnamed numbers, 141 and
// 178 (no variable at all), and those read by their own rules.
bool HasGenericVariable(int iSwitch)
{
    const char* acName = ax_GetSwitchName(iSwitch);
    if (acName == nullptr || acName[0] == '\0')
        return false;
    switch (iSwitch) {
    case 141: // ROTATE_UV_TURN_DIR
    case 178: // REFPNT_INFO_ON_FACE
    case SW_WRITE_OLD_FILE:
    case SW_WRITE_OLD_FILE_REV:
    case SW_HEAL_CASUAL:
    case SW_PROE_WITH_SIMP_OFF:
    case SW_PARASOLID_CONVERSION_TYPE:
    case SW_ZEZIRURERI_AS_NURBS:
        return false;
    default:
        return true;
    }
}

// The rule of the restricted mode: off unless allowed, then the forced value.
void ApplyRestricted(int iSwitch)
{
    const std::string strName = ax_GetSwitchName(iSwitch);
    uint8_t uValue = 0;
    if (st_GetSwitchFromEnv("ALLOW_" + strName, uValue) != 0 || uValue != 1)
        ax_SetSwitch(iSwitch, 0);
    if (st_GetSwitchFromEnv("FORCE_" + strName, uValue) == 0)
        ax_SetSwitch(iSwitch, uValue);
}

void ApplyGeneric(int iSwitch)
{
    if (IsRestrictedMode()) {
        ApplyRestricted(iSwitch);
        return;
    }
    uint8_t uValue = 0;
    if (st_GetSwitchFromEnv(ax_GetSwitchName(iSwitch), uValue) == 0)
        ax_SetSwitch(iSwitch, uValue);
}

// A target-specific switch in the restricted mode: the forced value stays
// only when bAccept says it fits the target, and then its settings run.
template <class Accept, class Run>
void ApplyRestrictedChecked(int iSwitch, Accept bAccept, Run run)
{
    const uint8_t uBefore = ax_GetSwitch(iSwitch, nullptr);
    ApplyRestricted(iSwitch);
    const uint8_t uAfter = ax_GetSwitch(iSwitch, nullptr);
    if (uAfter == uBefore)
        return;
    if (bAccept(uAfter))
        run();
    else
        ax_SetSwitch(iSwitch, uBefore);
}

// Outside the restricted mode: a set value that differs and fits is stored
// and its settings run; anything else leaves the switch alone.
template <class Accept, class Run>
void ApplyChecked(int iSwitch, Accept bAccept, Run run)
{
    uint8_t uValue = 0;
    if (st_GetSwitchFromEnv(ax_GetSwitchName(iSwitch), uValue) != 0)
        return;
    if (uValue == ax_GetSwitch(iSwitch, nullptr) || !bAccept(uValue))
        return;
    ax_SetSwitch(iSwitch, uValue);
    run();
}

template <class Accept, class Run>
void ApplyTargetSwitch(int iSwitch, Accept bAccept, Run run)
{
    if (IsRestrictedMode())
        ApplyRestrictedChecked(iSwitch, bAccept, run);
    else
        ApplyChecked(iSwitch, bAccept, run);
}

bool IsCatiaV5(int32_t iCadId)
{
    return iCadId == 117 || iCadId == 179 || iCadId == 195;
}

// The switches whose value only makes sense for some systems, with the
// settings that the value brings with it.
void st_SetCadDependentSwitchByEnvironment(KacSwitchEnvServices& zServices)
{
    const int32_t iSource = zServices.GetSourceCadId();
    const int32_t iTarget = zServices.GetTargetCadId();

    // The healing mode is not the user's to change in the restricted mode.
    if (!IsRestrictedMode()) {
        uint8_t v = 0;
        if (st_GetSwitchFromEnv(ax_GetSwitchName(SW_HEAL_CASUAL), v) == 0 &&
            v != ax_GetSwitch(SW_HEAL_CASUAL, nullptr)) {
            if (iSource == 104 && iTarget == 117 && v == 2) {
                ax_SetSwitch(SW_HEAL_CASUAL, 2);
                zServices.SetHealCasualSwitch();
            } else if (IsCatiaV5(iSource) && iTarget == 104 && v == 3) {
                ax_SetSwitch(SW_HEAL_CASUAL, 3);
                zServices.SetHealCasualSwitch();
            } else if (v == 1) {
                ax_SetSwitch(SW_HEAL_CASUAL, 1);
                zServices.SetPerformanceModeForMinimalHealing();
                zServices.SetToleranceForMinimalHealing();
            }
        }
    }

    ApplyTargetSwitch(
        SW_PROE_WITH_SIMP_OFF, [&](uint8_t v) { return iTarget == 104 && v == 1; },
        [&] { zServices.SetSwitchForProeWithSimpOff(); });
    ApplyTargetSwitch(
        SW_ZEZIRURERI_AS_NURBS,
        [&](uint8_t v) { return (iTarget == 121 || iTarget == 166 || iTarget == 167) && v == 1; },
        [&] { zServices.SetSwitchForZezirureriAsNurbs(iSource, iTarget); });
    ApplyTargetSwitch(
        SW_PARASOLID_CONVERSION_TYPE, [&](uint8_t v) { return zServices.IsParasolidFamily(iTarget) && v <= 2; },
        [&] { zServices.SetSwitchByParasolidConversionType(iSource, iTarget); });
}

// Version and revision are read as a pair so that the revision is checked
// against the version it belongs to.
void SetOutputVersionByEnvironment()
{
    if (IsRestrictedMode()) {
        ApplyRestricted(SW_WRITE_OLD_FILE);
        ApplyRestricted(SW_WRITE_OLD_FILE_REV);
        ax_SwitchWriteOldFileWithRevision(ax_GetSwitch(SW_WRITE_OLD_FILE, nullptr),
                                          ax_GetSwitch(SW_WRITE_OLD_FILE_REV, nullptr));
        return;
    }
    uint8_t uVersion = 0;
    if (st_GetSwitchFromEnv(ax_GetSwitchName(SW_WRITE_OLD_FILE), uVersion) != 0)
        return;
    uint8_t uRevision = 0;
    if (st_GetSwitchFromEnv(ax_GetSwitchName(SW_WRITE_OLD_FILE_REV), uRevision) == 0)
        ax_SwitchWriteOldFileWithRevision(uVersion, uRevision);
    else
        ax_SwitchWriteOldFile(uVersion);
}

} // namespace

void ax_SetSwitchEnvServices(KacSwitchEnvServices* pzServices)
{
    s_pzServices = pzServices != nullptr ? pzServices : &s_zNoServices;
}

int ax_SetSwitchByEnvironment()
{
    return KXU_GUARD_RC("ax_SetSwitchByEnvironment", 99, [&] {
        KacSwitchEnvServices& zServices = *s_pzServices;
        st_SetCadDependentSwitchByEnvironment(zServices);

        for (const auto& zOld : s_azOldSpelling) {
            uint8_t uValue = 0;
            if (st_GetSwitchFromEnv(zOld.acName, uValue) == 0)
                ax_SetSwitch(zOld.iSwitch, uValue);
        }

        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            if (HasGenericVariable(i))
                ApplyGeneric(i);
        }

        SetOutputVersionByEnvironment();
        st_AdjustDependentSwitch();
        zServices.CheckSpecialFlagAndToleranceDependency();
        return 0;
    });
}
