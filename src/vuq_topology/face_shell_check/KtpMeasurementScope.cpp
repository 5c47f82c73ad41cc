#include "vuq_topology/face_shell_check/KtpMeasurementScope.h"

#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmModelSession.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// Scopes nest (a body's volume sums its shells'); the outermost decides.
thread_local int s_nDepth = 0;

// The undo manager that would record the measurement as a step of its own:
// enabled, recording, not replaying, and no change open since the last
// point. Null otherwise.
mox::KxmUndoManager* st_ManagerBetweenSteps()
{
    mox::KxmModelSessionPtr pzSession;
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr || ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
        return nullptr;
    mox::KxmUndoManager* pzManager = pzSession->GetUndoManager();
    if (pzManager == nullptr || !pzManager->IsEnable() || pzManager->GetMaxUndoCount() == 0 || !pzManager->IsRecording() || pzManager->IsBusy() ||
        pzManager->IsChangedAfterLastUndoPoint())
        return nullptr;
    return pzManager;
}

AX_ELEMENT* st_BodyOf(AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return nullptr;
    if (static_cast<unsigned char>(cType) == AX_TYPE_BODY)
        return pzElement;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElement, &pzBody) != 0)
        return nullptr;
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

std::vector<std::pair<AX_ELEMENT*, int32_t>> st_GapMarks(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_TYPE_VERTEX_SURF_GAP, &n, &apz) != 0)
        return {};
    std::vector<std::pair<AX_ELEMENT*, int32_t>> v;
    for (int i = 0; apz != nullptr && i < n; ++i) {
        int32_t iId = -1;
        ax_getidx(apz[i], &iId);
        v.emplace_back(apz[i], iId);
    }
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

KtpMeasurementScope::KtpMeasurementScope(AX_ELEMENT* pzElement)
{
    m_bOutermost = s_nDepth++ == 0;
    if (!m_bOutermost || pzElement == nullptr)
        return;
    try {
        mox::KxmUndoManager* pzManager = st_ManagerBetweenSteps();
        if (pzManager == nullptr)
            return;
        m_pzBody = st_BodyOf(pzElement);
        if (m_pzBody != nullptr)
            for (const auto& zMark : st_GapMarks(m_pzBody))
                m_setMarks.insert(zMark);
        m_pzPause = std::make_unique<mox::KxmUndoRecordingPause>(pzManager);
    } catch (...) {
        // Without the pause the measurement is recorded, as it always was.
        m_pzPause.reset();
    }
}

KtpMeasurementScope::~KtpMeasurementScope()
{
    --s_nDepth;
    if (!m_pzPause)
        return;
    // Marks made unrecorded must not outlive the pause: a later replay of
    // their vertex or face would leave them linked on one side only.
    if (m_pzBody != nullptr) {
        try {
            for (const auto& zMark : st_GapMarks(m_pzBody)) {
                AX_ELEMENT* pzMark = zMark.first;
                if (m_setMarks.count(zMark) == 0 && ax_delatr(&pzMark) != 0)
                    ax_Warn("KtpMeasurementScope", 0, "ax_delatr");
            }
        } catch (...) {
            ax_Warn("KtpMeasurementScope", 0, "gap marks");
        }
    }
    m_pzPause.reset();
}
