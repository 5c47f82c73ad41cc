#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Every value of both tables, in one record so that a guard can save them
// together.
struct SpValues {
#define SP_MEMBER(group, type, name, start, reset, resetValue, lo, hi, refusal) type name = start;
    SP_SETTINGS_TABLE(SP_MEMBER)
    SP_OWN_SETTINGS_TABLE(SP_MEMBER)
#undef SP_MEMBER
    std::array<double, 3> adCapFaceDirection{{0.0, 0.0, 0.0}};
    bool bHasCheckerPath = false;
    std::string strCheckerPath;
    BossRibSettingsRecord zBossRib;
};

SpValues& st_Values()
{
    static SpValues s_zValues;
    return s_zValues;
}

template <class T>
int st_Store(T* pValue, T value, T lo, T hi, int iRefusal)
{
    if (value < lo || value > hi)
        return iRefusal;
    *pValue = value;
    return 0;
}

// Copies the members of one group from one record to another.
void st_CopyGroup(int iGroup, const SpValues& zFrom, SpValues* pzTo)
{
#define SP_COPY(group, type, name, start, reset, resetValue, lo, hi, refusal)                                    \
    if ((group) == iGroup)                                                                                        \
        pzTo->name = zFrom.name;
    SP_SETTINGS_TABLE(SP_COPY)
    SP_OWN_SETTINGS_TABLE(SP_COPY)
#undef SP_COPY
}

// The reset of one group: the rows that the reset changes.
void st_ResetGroup(int iGroup, double dModelTol0)
{
    SpValues& z = st_Values();
    (void)dModelTol0;
#define SP_RESET(group, type, name, start, reset, resetValue, lo, hi, refusal)                                   \
    if ((group) == iGroup) {                                                                                      \
        if ((reset) == SP_RESET_VALUE)                                                                            \
            z.name = resetValue;                                                                                  \
        else if ((reset) == SP_RESET_MODEL_TOL0)                                                                  \
            z.name = static_cast<type>(dModelTol0);                                                               \
    }
    SP_SETTINGS_TABLE(SP_RESET)
    SP_OWN_SETTINGS_TABLE(SP_RESET)
#undef SP_RESET
}

int st_CopyText(const char* acName, const std::string& strText, char** ppcOut)
{
    void* pBlock = nullptr;
    if (ax_calloc(strText.size() + 1, 1, &pBlock) != 0 || pBlock == nullptr)
        return ax_Fail(acName, 99, "ax_calloc");
    std::memcpy(pBlock, strText.c_str(), strText.size() + 1);
    *ppcOut = static_cast<char*>(pBlock);
    return 0;
}

} // namespace

#define SP_DEFINE_SETTING(group, type, name, start, reset, resetValue, lo, hi, refusal)                           \
    type sp_Get##name() { return st_Values().name; }                                                              \
    int sp_Set##name(type value) { return st_Store<type>(&st_Values().name, value, lo, hi, refusal); }
SP_SETTINGS_TABLE(SP_DEFINE_SETTING)
#undef SP_DEFINE_SETTING

int sp_GetCleanAcuteConnectedFaces()
{
    const char* const acValue = std::getenv("QRV_SIMP_CLEAN_ACUTE_CON_FACES");
    if (acValue != nullptr)
        return std::strtol(acValue, nullptr, 10) != 0 ? 1 : 0;
    return st_Values().CleanAcuteConnectedFaces;
}

int sp_SetCleanAcuteConnectedFaces(int value)
{
    return st_Store<int>(&st_Values().CleanAcuteConnectedFaces, value, 0, 1, 1);
}

double sp_GetFilletFaceCheckRatio()
{
    return st_Values().FilletFaceCheckRatio;
}

void sp_SetFilletFaceCheckRatio(double value)
{
    st_Values().FilletFaceCheckRatio = value;
}

const char* sp_GetExternalInterferenceCheckerPath()
{
    const SpValues& z = st_Values();
    return z.bHasCheckerPath ? z.strCheckerPath.c_str() : nullptr;
}

int sp_SetExternalInterferenceCheckerPath(const char* acPath)
{
    // A copy: the caller's text may go before the checker runs.
    SpValues& z = st_Values();
    z.bHasCheckerPath = acPath != nullptr;
    z.strCheckerPath = acPath != nullptr ? acPath : "";
    return 0;
}

int sp_GetCapFaceDirection(double* adDirection)
{
    if (adDirection == nullptr)
        return -1;
    for (int i = 0; i < 3; ++i)
        adDirection[i] = st_Values().adCapFaceDirection[i];
    return 0;
}

int sp_SetCapFaceDirection(const double* adDirection)
{
    if (adDirection == nullptr)
        return -1;
    for (int i = 0; i < 3; ++i)
        st_Values().adCapFaceDirection[i] = adDirection[i];
    return 0;
}

int sp_GetRibUserAttrKeyForExtractCapFace(char** ppcKey)
{
    static const char* const acName = "sp_GetRibUserAttrKeyForExtractCapFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppcKey != 0);
        return st_CopyText(acName, st_Values().zBossRib.strRibCapKey, ppcKey);
    });
}

int sp_GetRibUserAttrValueForExtractCapFace(char** ppcValue)
{
    static const char* const acName = "sp_GetRibUserAttrValueForExtractCapFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppcValue != 0);
        return st_CopyText(acName, st_Values().zBossRib.strRibCapValue, ppcValue);
    });
}

int sp_SetRibUserAttrKeyForExtractCapFace(const char* acText)
{
    return KXU_GUARD_RC("sp_SetRibUserAttrKeyForExtractCapFace", 99, [&] {
        st_Values().zBossRib.strRibCapKey = acText != nullptr ? acText : "";
        return 0;
    });
}

int sp_SetRibUserAttrValueForExtractCapFace(const char* acText)
{
    return KXU_GUARD_RC("sp_SetRibUserAttrValueForExtractCapFace", 99, [&] {
        st_Values().zBossRib.strRibCapValue = acText != nullptr ? acText : "";
        return 0;
    });
}

void st_SetDefaultFilletSettings()
{
    st_ResetGroup(SP_GROUP_FILLET, 0.0);
}

int sp_InitializeEnvironment()
{
    // The merge tolerances follow the current model; without a model they
    // keep their start value.
    double dTol0 = 0.01;
    const _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr || ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
        dTol0 = 0.01;
    for (int iGroup : {SP_GROUP_FILLET, SP_GROUP_OTHER, SP_GROUP_FILL_HOLE, SP_GROUP_STEP, SP_GROUP_BOSS_RIB})
        st_ResetGroup(iGroup, dTol0);
    st_Values().zBossRib = BossRibSettingsRecord();
    return 0;
}

struct KspAutoRestoreFilletSwitch::Saved {
    SpValues zValues;
};

KspAutoRestoreFilletSwitch::KspAutoRestoreFilletSwitch(bool bResetToDefaults)
    : m_pzSaved(new Saved{st_Values()})
{
    if (bResetToDefaults)
        st_SetDefaultFilletSettings();
}

KspAutoRestoreFilletSwitch::~KspAutoRestoreFilletSwitch()
{
    st_CopyGroup(SP_GROUP_FILLET, m_pzSaved->zValues, &st_Values());
    delete m_pzSaved;
}

struct KspAutoRestoreFillHoleSwitch::Saved {
    SpValues zValues;
    int iCapFaceColoring;  // kept with the hole removal's switches, one setting for both
};

KspAutoRestoreFillHoleSwitch::KspAutoRestoreFillHoleSwitch()
    : m_pzSaved(new Saved{st_Values(), sp_GetFillFaceColorFlag()})
{
}

KspAutoRestoreFillHoleSwitch::~KspAutoRestoreFillHoleSwitch()
{
    st_CopyGroup(SP_GROUP_FILL_HOLE, m_pzSaved->zValues, &st_Values());
    st_Values().adCapFaceDirection = m_pzSaved->zValues.adCapFaceDirection;
    sp_SetFillFaceColorFlag(m_pzSaved->iCapFaceColoring);
    delete m_pzSaved;
}
