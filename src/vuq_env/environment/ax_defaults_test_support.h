// Test helpers of the default switches and tolerances: a current model with
// a pair of CAD ids, both switch arrays, the thread's parameter-curve options
// and environment variables, each put back when the helper goes away.
#ifndef AX_DEFAULTS_TEST_SUPPORT_H
#define AX_DEFAULTS_TEST_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "nurbs/uv/uv_SetOption.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

// A zero-filled model record with its special start values and the pair of
// CAD ids, made the current model.
class QrvDefaultsModel {
public:
    QrvDefaultsModel(int32_t iSource, int32_t iTarget) : m_pzPrevious(ax_GetModel())
    {
        m_pzModel.reset(new _AX_MODEL());
        m_pzModel->m_eTypeSelf = AX_TYPE_MODEL;
        ax_InitializeSpecialToleranceAndFlag(m_pzModel.get());
        SetPair(iSource, iTarget);
        ax_SetModel(m_pzModel.get());
        for (int i = 0; i < 4; ++i)
            m_aiOption[i] = Option(i);
    }
    ~QrvDefaultsModel()
    {
        ax_SetModel(m_pzPrevious);
        uvSetOption1(m_aiOption[0]);
        uvSetOption2(m_aiOption[1]);
        uvSetOption3(m_aiOption[2]);
        uvSetOption4(m_aiOption[3]);
    }
    QrvDefaultsModel(const QrvDefaultsModel&) = delete;
    QrvDefaultsModel& operator=(const QrvDefaultsModel&) = delete;

    void SetPair(int32_t iSource, int32_t iTarget)
    {
        ax_SetModelOrgCadId(m_pzModel.get(), iSource);
        ax_SetModelDstCadId(m_pzModel.get(), iTarget);
    }
    // Stored as given, without the tolerance setter's rules.
    void SetTolerance(int iIndex, double dValue) { ax_SetModelRawTolerance(m_pzModel.get(), iIndex, dValue); }
    double Tolerance(int iIndex) const
    {
        double d = 0;
        ax_GetModelRawTolerance(m_pzModel.get(), iIndex, &d);
        return d;
    }
    _AX_MODEL* Get() const { return m_pzModel.get(); }
    const AX_MODEL_SPECIAL_VALUES& Special() const { return m_pzModel->zSpecial; }

    static int Option(int i)
    {
        switch (i) {
        case 0:
            return uvGetOption1();
        case 1:
            return uvGetOption2();
        case 2:
            return uvGetOption3();
        default:
            return uvGetOption4();
        }
    }

private:
    _AX_MODEL* m_pzPrevious;
    std::unique_ptr<_AX_MODEL> m_pzModel;
    int m_aiOption[4] = {};
};

// Sets or unsets variables for the life of the helper.
class QrvEnvScope {
public:
    QrvEnvScope() = default;
    ~QrvEnvScope()
    {
        for (const auto& z : m_zSaved) {
            if (z.second)
                setenv(z.first.c_str(), z.second->c_str(), 1);
            else
                unsetenv(z.first.c_str());
        }
    }
    QrvEnvScope(const QrvEnvScope&) = delete;
    QrvEnvScope& operator=(const QrvEnvScope&) = delete;

    void Set(const char* acName, const char* acValue)
    {
        Remember(acName);
        setenv(acName, acValue, 1);
    }
    void Unset(const char* acName)
    {
        Remember(acName);
        unsetenv(acName);
    }

private:
    void Remember(const char* acName)
    {
        if (m_zSaved.count(acName) != 0)
            return;
        const char* ac = std::getenv(acName);
        m_zSaved[acName] = ac != nullptr ? std::optional<std::string>(ac) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> m_zSaved;
};

#endif
