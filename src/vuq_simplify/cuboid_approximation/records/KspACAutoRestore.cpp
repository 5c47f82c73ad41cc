#include "vuq_simplify/cuboid_approximation/records/KspACAutoRestore.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

namespace vuq {
namespace KspACUtil {

AutoRestoreTargetSystem::AutoRestoreTargetSystem(int32_t iDefault) : m_iSaved(iDefault)
{
    const _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return;
    int32_t iCadId = 0;
    if (ax_GetModelDstCadId(pzModel, &iCadId) != 0 || ax_GetModelProductId(pzModel, &m_iProductId) != 0)
        return;
    m_iSaved = iCadId;
    m_bRead = true;
}

AutoRestoreTargetSystem::~AutoRestoreTargetSystem()
{
    if (!m_bRead)
        return;
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return;
    // Written back as read, target and the product id made from it: the
    // setter would refuse the unset id a new model starts with, and a
    // target without a source.
    pzModel->iDstCadId = m_iSaved;
    ax_SetModelProductId(pzModel, m_iProductId);
}

} // namespace KspACUtil

AutoRestoreFillHoleSettings::AutoRestoreFillHoleSettings()
    : m_iFillMode(sp_GetFillFreeEdgeMode()), m_iTimeLimit(sp_GetFillFreeEdgeMaxTime())
{
    m_pzMergeShellFlag = std::make_unique<KevAutoRestoreFlagToMergeShellInStitchEdges>(0);
    sp_SetFillFreeEdgeMode(FILL_MODE);
    sp_SetFillFreeEdgeMaxTime(TIME_LIMIT);
}

AutoRestoreFillHoleSettings::~AutoRestoreFillHoleSettings()
{
    sp_SetFillFreeEdgeMode(m_iFillMode);
    sp_SetFillFreeEdgeMaxTime(m_iTimeLimit);
    m_pzMergeShellFlag.reset();
}

} // namespace vuq
