/*
 * Save copies a list of face uses with their current directions, and the destructor writes each
 * direction back to its use and frees both arrays.
 */
#include "vuq_topology/face_shell_check/KevAutoRestoreTFaceDirection.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

KevAutoRestoreTFaceDirection::~KevAutoRestoreTFaceDirection()
{
    if (m_eStatus == SAVED) {
        // A failed write only gives a warning, so the remaining uses still get their directions
        // back.
        for (int i = 0; i < m_nTFace; ++i)
            if (ax_SetTFaceDirection(m_apzTFace[i], m_aiDirection[i]) != 0)
                ax_Warn("KevAutoRestoreTFaceDirection", 0, "ax_SetTFaceDirection");
        m_eStatus = RESTORED;
    }
    void* pv = m_apzTFace;
    ax_free(&pv);
    pv = m_aiDirection;
    ax_free(&pv);
}

void KevAutoRestoreTFaceDirection::Save(int nTFace, AX_ELEMENT* const* apzTFace)
{
    AX_CHECK(m_eStatus == INITIAL);
    AX_CHECK(nTFace == 0 || apzTFace != nullptr);
    void* pvTFace = nullptr;
    void* pvDirection = nullptr;
    int iRcF = ax_calloc(static_cast<size_t>(nTFace), sizeof(AX_ELEMENT*), &pvTFace);
    if (iRcF == 0)
        iRcF = ax_calloc(static_cast<size_t>(nTFace), sizeof(int), &pvDirection);
    // Both blocks go to the members before the result is checked, so that the destructor can free
    // them when a step fails.
    m_apzTFace = static_cast<AX_ELEMENT**>(pvTFace);
    m_aiDirection = static_cast<int*>(pvDirection);
    for (int i = 0; iRcF == 0 && i < nTFace; ++i) {
        m_apzTFace[i] = apzTFace[i];
        iRcF = ax_GetTFaceDirection(apzTFace[i], &m_aiDirection[i]);
    }
    AX_CHECK(iRcF == 0);
    // Set last: until the status is SAVED the destructor restores nothing, so a half-read list is
    // never written back.
    m_nTFace = nTFace;
    m_eStatus = SAVED;
}
