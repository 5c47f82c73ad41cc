// Every entry of the special tolerances and flags, run from the same table
// that makes the record and its accessors: the start value, the null-model
// answer and its record, a value stored and read back and the setter rules;
// then the accessors of their own, the whole-block copy and ax_GetTol.
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One scalar entry seen through its accessors, whatever its kind.
struct ScalarEntry {
    const char* acStem;
    bool bOwnGetter;
    const char* acSetterRule;
    double dDefault;
    double dNullValue;
    const char* acNullText;
    std::function<double(const _AX_MODEL*)> fnGet; // null for getters of their own
    std::function<void(_AX_MODEL*, double)> fnSet; // null for setters of their own
    std::function<double(const _AX_MODEL*)> fnStored;
};

#define T_NULLTEXT_STD "Model is null"
#define T_NULLTEXT_STD_UPPER "Model is NULL"
#define T_NULLTEXT_OWN nullptr

#define T_GET_STD(g) [](const _AX_MODEL* m) { return static_cast<double>(g(m)); }
#define T_GET_STD_UPPER(g) T_GET_STD(g)
#define T_GET_OWN(g) nullptr
#define T_SET_REAL(s) [](_AX_MODEL* m, double v) { s(m, v); }
#define T_SET_INT(s) [](_AX_MODEL* m, double v) { s(m, static_cast<int32_t>(v)); }
#define T_SET_PLAIN(kind, s) T_SET_##kind(s)
#define T_SET_NONPOS_DEFAULT(kind, s) T_SET_##kind(s)
#define T_SET_NONPOS_KEEP(kind, s) T_SET_##kind(s)
#define T_SET_OWN(kind, s) nullptr

#define T_SCALAR(kind, member, stem, gf, g, sr, s, def, n)                                                        \
    v.push_back(ScalarEntry{#stem, std::string(#gf) == "OWN", #sr, static_cast<double>(def),                       \
                            static_cast<double>(n), T_NULLTEXT_##gf, T_GET_##gf(g), T_SET_##sr(kind, s),           \
                            [](const _AX_MODEL* m) { return static_cast<double>(m->zSpecial.member##stem); }});
#define T_ROW_REAL(stem, gf, g, sr, s, def, n) T_SCALAR(REAL, d, stem, gf, g, sr, s, def, n)
#define T_ROW_INT(stem, gf, g, sr, s, def, n) T_SCALAR(INT, i, stem, gf, g, sr, s, def, n)
#define T_ROW_INT3(stem, gf, g, sr, s, def, n)
#define T_ROW_REAL2(stem, gf, g, sr, s, def, n)
#define T_ROW_ROUTINE(stem, gf, g, sr, s, def, n)
#define T_ROW(kind, stem, gf, g, sr, s, def, n) T_ROW_##kind(stem, gf, g, sr, s, def, n)

std::vector<ScalarEntry> ScalarEntries()
{
    std::vector<ScalarEntry> v;
    AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(T_ROW)
    return v;
}

// Environment keys the accessors read, unset for a test and put back.
class EnvScope {
public:
    explicit EnvScope(std::vector<std::string> vKey) : m_vKey(std::move(vKey))
    {
        for (const std::string& k : m_vKey) {
            const char* ac = std::getenv(k.c_str());
            m_vOld.push_back(ac ? std::optional<std::string>(ac) : std::nullopt);
            unsetenv(k.c_str());
        }
    }
    ~EnvScope()
    {
        for (size_t i = 0; i < m_vKey.size(); ++i) {
            if (m_vOld[i])
                setenv(m_vKey[i].c_str(), m_vOld[i]->c_str(), 1);
            else
                unsetenv(m_vKey[i].c_str());
        }
    }

private:
    std::vector<std::string> m_vKey;
    std::vector<std::optional<std::string>> m_vOld;
};

class SpecialToleranceAndFlagTest : public ::testing::Test {
protected:
    SpecialToleranceAndFlagTest()
        : m_zEnv({"QRV_RELATIVE_MERGE_TOL_SCALE", "QRV_RELATIVE_MERGE_TOL_MAX_FACE",
                  "QRV_RELATIVE_MERGE_TOL_MAX_EDGE", "QRV_MAX_PNT_FOR_CHECK_SELF_INT_SURF"})
    {
    }
    void SetUp() override
    {
        m_pzModel.reset(new _AX_MODEL());
        m_pzModel->m_eTypeSelf = AX_TYPE_MODEL;
        ax_InitializeSpecialToleranceAndFlag(m_pzModel.get());
    }
    _AX_MODEL* M() const { return m_pzModel.get(); }

    EnvScope m_zEnv;
    std::unique_ptr<_AX_MODEL> m_pzModel;
};

TEST_F(SpecialToleranceAndFlagTest, EveryScalarEntryStartsAtItsDefaultAndAnswersANullModel)
{
    const std::vector<ScalarEntry> vEntry = ScalarEntries();
    for (const ScalarEntry& e : vEntry) {
        SCOPED_TRACE(e.acStem);
        EXPECT_DOUBLE_EQ(e.dDefault, e.fnStored(M()));
        if (!e.fnGet)
            continue;
        EXPECT_DOUBLE_EQ(e.dDefault, e.fnGet(M()));
        QrvErrorLogScope zLog;
        EXPECT_DOUBLE_EQ(e.dNullValue, e.fnGet(nullptr));
        ASSERT_EQ(1, QrvErrorLogScope::Count());
        EXPECT_EQ(1u, QrvErrorLogScope::Top().iCode);
        EXPECT_TRUE(QrvErrorLogScope::HasExact(nullptr, e.acNullText));
    }
}

TEST_F(SpecialToleranceAndFlagTest, EveryScalarSetterStoresByItsRule)
{
    const std::vector<ScalarEntry> vEntry = ScalarEntries();
    for (const ScalarEntry& e : vEntry) {
        if (!e.fnSet)
            continue;
        SCOPED_TRACE(e.acStem);
        const std::string strRule = e.acSetterRule;
        // A positive value that is no default anywhere in the table.
        e.fnSet(M(), 7.0);
        EXPECT_DOUBLE_EQ(7.0, e.fnStored(M()));
        if (e.fnGet) {
            EXPECT_DOUBLE_EQ(7.0, e.fnGet(M()));
        }
        e.fnSet(M(), -1.0);
        if (strRule == "PLAIN")
            EXPECT_DOUBLE_EQ(-1.0, e.fnStored(M()));
        else if (strRule == "NONPOS_DEFAULT")
            EXPECT_DOUBLE_EQ(e.dDefault, e.fnStored(M()));
        else
            EXPECT_DOUBLE_EQ(7.0, e.fnStored(M())) << "a value <= 0 is ignored";
        e.fnSet(M(), 0.0);
        if (strRule == "NONPOS_DEFAULT") {
            EXPECT_DOUBLE_EQ(e.dDefault, e.fnStored(M()));
        }

        // A null model is reported and nothing else changes.
        QrvErrorLogScope zLog;
        e.fnSet(nullptr, 3.0);
        EXPECT_TRUE(QrvErrorLogScope::HasExact(nullptr, "Model is null"));
    }
}

TEST_F(SpecialToleranceAndFlagTest, SettersTouchOnlyTheirOwnEntry)
{
    const std::vector<ScalarEntry> vEntry = ScalarEntries();
    for (const ScalarEntry& e : vEntry) {
        if (!e.fnSet)
            continue;
        SCOPED_TRACE(e.acStem);
        AX_SPECIAL_TOLERANCE_AND_FLAG zBefore;
        ASSERT_EQ(0, ax_GetSpecialToleranceAndFlag(M(), &zBefore));
        e.fnSet(M(), 9.0);
        for (const ScalarEntry& o : vEntry)
            if (&o != &e) {
                AX_SPECIAL_TOLERANCE_AND_FLAG zNow;
                ax_GetSpecialToleranceAndFlag(M(), &zNow);
                _AX_MODEL zOld{};
                zOld.zSpecial = zBefore;
                EXPECT_DOUBLE_EQ(o.fnStored(&zOld), o.fnStored(M())) << o.acStem;
            }
        ASSERT_EQ(0, ax_SetSpecialToleranceAndFlag(M(), &zBefore));
    }
}

TEST_F(SpecialToleranceAndFlagTest, MultiValueEntries)
{
    int32_t ai[3] = {5, 5, 5};
    ax_GetMergeFilletCornerColor(M(), &ai[0], &ai[1], &ai[2]);
    EXPECT_EQ(-1, ai[0]);
    EXPECT_EQ(-1, ai[2]);
    ax_SetMergeFilletCornerColor(M(), 10, 20, 30);
    ax_SetNoMergeFilletCornerColor(M(), 1, 2, 3);
    ai[0] = ai[1] = ai[2] = 0;
    ax_GetMergeFilletCornerColor(M(), &ai[0], nullptr, &ai[2]);
    EXPECT_EQ(10, ai[0]);
    EXPECT_EQ(0, ai[1]) << "a null output is skipped";
    EXPECT_EQ(30, ai[2]);
    ax_GetNoMergeFilletCornerColor(M(), &ai[0], &ai[1], &ai[2]);
    EXPECT_EQ(3, ai[2]);

    double ad[2] = {0, 0};
    ax_GetModelTolCheckFacesG1ToBeModified(M(), &ad[0], &ad[1]);
    EXPECT_DOUBLE_EQ(0.5, ad[0]);
    EXPECT_DOUBLE_EQ(1.0, ad[1]);
    ax_SetTol4FitTarget(M(), 0.25, 0.75);
    ax_GetTol4FitTarget(M(), &ad[0], &ad[1]);
    EXPECT_DOUBLE_EQ(0.25, ad[0]);
    EXPECT_DOUBLE_EQ(0.75, ad[1]);

    QrvErrorLogScope zLog;
    ad[0] = ad[1] = 42;
    ax_GetTol4FitTarget(nullptr, &ad[0], &ad[1]);
    ai[0] = 42;
    ax_GetMergeFilletCornerColor(nullptr, &ai[0], nullptr, nullptr);
    EXPECT_DOUBLE_EQ(42, ad[0]) << "outputs untouched on a null model";
    EXPECT_EQ(42, ai[0]);
    EXPECT_EQ(2, QrvErrorLogScope::Count());
}

TEST_F(SpecialToleranceAndFlagTest, FaceLimitAspectRatioHasResultCodes)
{
    const struct {
        double dIn;
        double dStored;
    } aCase[] = {{2.0, 100.0}, {2.5, 2.5}, {-3.0, 100.0}, {250.0, 250.0}};
    for (const auto& c : aCase) {
        EXPECT_EQ(0, ax_SetFaceLimitAspectRatio(M(), c.dIn));
        double d = 0;
        EXPECT_EQ(0, ax_GetFaceLimitAspectRatio(M(), &d));
        EXPECT_DOUBLE_EQ(c.dStored, d) << c.dIn;
    }
    QrvErrorLogScope zLog;
    double d = 0;
    EXPECT_EQ(2, ax_GetFaceLimitAspectRatio(nullptr, &d));
    EXPECT_DOUBLE_EQ(100.0, d);
    EXPECT_EQ(1, ax_GetFaceLimitAspectRatio(M(), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetFaceLimitAspectRatio", "Input parameter is NULL."));
    EXPECT_EQ(1, ax_SetFaceLimitAspectRatio(nullptr, 5.0));
}

TEST_F(SpecialToleranceAndFlagTest, RelativeTolScaleRefusesScalesBelowTheZeroTolerance)
{
    ASSERT_EQ(0, ax_SetModelRawTolerance(M(), 1, 1e-3));
    QrvErrorLogScope zLog;
    EXPECT_EQ(3, ax_SetRelativeTolScale(M(), 1e-4));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SetRelativeTolScale", "Too small scale"));
    EXPECT_DOUBLE_EQ(1e-4, ax_GetRelativeTolScale(M())) << "entry unchanged";
    EXPECT_EQ(0, ax_SetRelativeTolScale(M(), 2e-3));
    EXPECT_DOUBLE_EQ(2e-3, ax_GetRelativeTolScale(M()));
    EXPECT_EQ(1, ax_SetRelativeTolScale(nullptr, 1.0));

    // The initialiser goes through the same check and keeps the old value.
    ax_InitializeSpecialToleranceAndFlag(M());
    EXPECT_DOUBLE_EQ(2e-3, M()->zSpecial.dRelativeTolScale);
}

std::vector<std::string> g_vMessage;
int KeepMessage(int iKind, int /*iLevel*/, const char* acText)
{
    g_vMessage.push_back(std::to_string(iKind) + "/" + acText);
    return 0;
}

TEST_F(SpecialToleranceAndFlagTest, EnvironmentFirstGettersPostWhatTheyRead)
{
    const AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(KeepMessage);
    const struct {
        const char* acKey;
        double (*pfGet)(const _AX_MODEL*);
        double dStored;
        const char* acMessage;
    } aCase[] = {
        {"QRV_RELATIVE_MERGE_TOL_SCALE", ax_GetRelativeTolScale, 1e-4, "1/Relative merge tolerance scale=(0.002000)"},
        {"QRV_RELATIVE_MERGE_TOL_MAX_FACE", ax_GetRelativeMergeTolMaxFace, 0.05,
         "1/Relative face-merge tolerance max.=(0.002000)"},
        {"QRV_RELATIVE_MERGE_TOL_MAX_EDGE", ax_GetRelativeMergeTolMaxEdge, 0.05,
         "1/Relative edge-merge tolerance max.=(0.002000)"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKey);
        g_vMessage.clear();
        setenv(c.acKey, "", 1);
        EXPECT_DOUBLE_EQ(c.dStored, c.pfGet(M()));
        EXPECT_TRUE(g_vMessage.empty());
        setenv(c.acKey, "0.002", 1);
        EXPECT_DOUBLE_EQ(0.002, c.pfGet(M()));
        EXPECT_DOUBLE_EQ(0.002, c.pfGet(M()));
        EXPECT_EQ((std::vector<std::string>{c.acMessage, c.acMessage}), g_vMessage) << "posted on every call";
        setenv(c.acKey, "x", 1);
        EXPECT_DOUBLE_EQ(0.0, c.pfGet(M())) << "a text that is no number";
        unsetenv(c.acKey);
        EXPECT_DOUBLE_EQ(c.dStored, c.pfGet(M()));
    }
    EXPECT_DOUBLE_EQ(1e-4, M()->zSpecial.dRelativeTolScale) << "the stored entry is left alone";
    ax_SetMessageCallback(pfOld);
}

TEST_F(SpecialToleranceAndFlagTest, MaxVertexMovementIsDerivedWhenNotSet)
{
    // Without a format-3 model the original system's tolerance reads as 0.
    const struct {
        double dStored;
        double dCoinc;
        double dExpected;
    } aCase[] = {{-1.0, 0.01, 0.5}, {0.0, 0.002, 0.1}, {0.3, 0.01, 0.3}};
    for (const auto& c : aCase) {
        ax_SetMaxVertexMovement(M(), c.dStored);
        ax_SetModelRawTolerance(M(), 0, c.dCoinc);
        QrvErrorLogScope zLog;
        EXPECT_DOUBLE_EQ(c.dExpected, ax_GetMaxVertexMovement(M())) << c.dStored << " " << c.dCoinc;
        EXPECT_DOUBLE_EQ(c.dStored, ax_GetMaxVertexMovementDirectly(M()));
    }
}

TEST_F(SpecialToleranceAndFlagTest, MaxPointForCheckSelfIntSurfComesFromTheEnvironment)
{
    EXPECT_EQ(-1, ax_GetMaxPointForCheckSelfIntSurf(M()));
    setenv("QRV_MAX_PNT_FOR_CHECK_SELF_INT_SURF", "4000", 1);
    ax_SetMaxPointForCheckSelfIntSurf(M());
    EXPECT_EQ(4000, ax_GetMaxPointForCheckSelfIntSurf(M()));
    ax_InitializeSpecialToleranceAndFlag(M());
    EXPECT_EQ(4000, ax_GetMaxPointForCheckSelfIntSurf(M()));
    unsetenv("QRV_MAX_PNT_FOR_CHECK_SELF_INT_SURF");
    ax_InitializeSpecialToleranceAndFlag(M());
    EXPECT_EQ(-1, ax_GetMaxPointForCheckSelfIntSurf(M()));
}

int OtherUvCalc(int32_t, NF_SURFACE*, const NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*)
{
    return 0;
}

TEST_F(SpecialToleranceAndFlagTest, ABlockCopiedOutAndBackRestoresEveryEntry)
{
    EXPECT_EQ(uvMkPCr2_2, ax_GetFncUvCalc(M()));
    AX_SPECIAL_TOLERANCE_AND_FLAG* pzSaved = nullptr;
    ASSERT_EQ(0, ax_AllocateSpecialToleranceAndFlag(&pzSaved));
    ASSERT_NE(nullptr, pzSaved);
    ASSERT_EQ(0, ax_GetSpecialToleranceAndFlag(M(), pzSaved));

    for (const ScalarEntry& e : ScalarEntries())
        if (e.fnSet)
            e.fnSet(M(), 123.0);
    ax_SetFncUvCalc(M(), OtherUvCalc);
    ax_SetMergeFilletCornerColor(M(), 1, 2, 3);
    ax_SetTol4FitTarget(M(), 4, 5);
    EXPECT_EQ(OtherUvCalc, ax_GetFncUvCalc(M()));

    ASSERT_EQ(0, ax_SetSpecialToleranceAndFlag(M(), pzSaved));
    _AX_MODEL zFresh{};
    zFresh.m_eTypeSelf = AX_TYPE_MODEL;
    ax_InitializeSpecialToleranceAndFlag(&zFresh);
    EXPECT_EQ(0, std::memcmp(&zFresh.zSpecial, &M()->zSpecial, sizeof(zFresh.zSpecial)));
    EXPECT_EQ(uvMkPCr2_2, ax_GetFncUvCalc(M()));

    ASSERT_EQ(0, ax_FreeSpecialToleranceAndFlag(&pzSaved));
    EXPECT_EQ(nullptr, pzSaved);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetSpecialToleranceAndFlag(nullptr, pzSaved));
    EXPECT_EQ(1, ax_SetSpecialToleranceAndFlag(M(), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_SetSpecialToleranceAndFlag", "NULL input"));
}

TEST_F(SpecialToleranceAndFlagTest, CallingProcessAndRangeCheckedSetters)
{
    const struct {
        int32_t iFlag;
        int iChecking, iHealing, iPreProcess;
    } aCase[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {4, 0, 0, 0}, {5, 0, 0, 0}};
    for (const auto& c : aCase) {
        ax_SetFlagCallingProcess(M(), c.iFlag);
        EXPECT_EQ(c.iChecking, ax_IsCallingProcessChecking(M())) << c.iFlag;
        EXPECT_EQ(c.iHealing, ax_IsCallingProcessHealing(M())) << c.iFlag;
        EXPECT_EQ(c.iPreProcess, ax_IsCallingProcessPreProcess(M())) << c.iFlag;
    }

    EXPECT_EQ(0, ax_SetModelFlagNoFillHoleInRemoveSliverFace(M(), 2));
    EXPECT_EQ(1, ax_SetModelFlagNoFillHoleInRemoveSliverFace(M(), 3));
    EXPECT_EQ(2, ax_GetFlagNoFillHoleInRemoveSliverFace(M()));

    EXPECT_EQ(0, ax_SetModelMarginInTrimSurf(M(), 1, 0.2));
    EXPECT_EQ(1, ax_GetFlagToSpecifyMarginInTrimSurf(M()));
    EXPECT_DOUBLE_EQ(0.2, ax_GetWidthMarginInTrimSurf(M()));
    EXPECT_DOUBLE_EQ(0.03, ax_GetRatioMarginInTrimSurf(M()));
    EXPECT_EQ(0, ax_SetModelMarginInTrimSurf(M(), 2, 0.4));
    EXPECT_DOUBLE_EQ(0.4, ax_GetRatioMarginInTrimSurf(M()));
    EXPECT_DOUBLE_EQ(0.2, ax_GetWidthMarginInTrimSurf(M()));
    EXPECT_EQ(1, ax_SetModelMarginInTrimSurf(M(), 3, 0.1));
    EXPECT_EQ(1, ax_SetModelMarginInTrimSurf(M(), 1, -0.1));
    EXPECT_EQ(2, ax_GetFlagToSpecifyMarginInTrimSurf(M()));
    EXPECT_DOUBLE_EQ(0.2, ax_GetWidthMarginInTrimSurf(M()));
}

TEST_F(SpecialToleranceAndFlagTest, DefaultsWithoutAModel)
{
    EXPECT_DOUBLE_EQ(10, ax_GetDefaultAngleTol4BreakingUvc());
    EXPECT_DOUBLE_EQ(0.5, ax_GetDefaultAngleTol4CheckingBoundary());
    EXPECT_DOUBLE_EQ(100, ax_GetDefaultFaceLimitAspectRatio());
    EXPECT_DOUBLE_EQ(0.01, ax_GetDefaultMinCurvatureRadiusCrv());
    EXPECT_DOUBLE_EQ(0.01, ax_GetDefaultMinCurvatureRadiusSrf());
}

TEST_F(SpecialToleranceAndFlagTest, CalculationTolerancesOfTheCurrentModel)
{
    _AX_MODEL* pzPrev = ax_GetModel();
    // Coincidence 0.01, zero 0.5 (above the square of 1e-4), fit 1e-6.
    ax_SetModelRawTolerance(M(), 0, 0.01);
    ax_SetModelRawTolerance(M(), 1, 0.5);
    ax_SetModelRawTolerance(M(), 2, 1e-6);
    ax_SetModel(M());
    double adTol[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetTol(adTol));
    EXPECT_DOUBLE_EQ(1e-4, adTol[0]);
    EXPECT_DOUBLE_EQ(1e-8, adTol[1]);
    EXPECT_DOUBLE_EQ(1e-4, adTol[2]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_GetTol(nullptr));
    ax_SetModel(nullptr);
    EXPECT_EQ(1, ax_GetTol(adTol));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetTol", "NULL input"));
    ax_SetModel(pzPrev);
}

} // namespace
