/*
 * The guard's end makes one removal call for the whole body; a failure only becomes a warning, as
 * a destructor has no return code to give.
 */
#include "vuq_topology/face_shell_check/KtpFaceAndShellMMBoxPropertyRemover.h"

#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_utility/ax_ErrorUtil.h"

KtpFaceAndShellMMBoxPropertyRemover::~KtpFaceAndShellMMBoxPropertyRemover()
{
    if (m_pzBody == nullptr)
        return;
    if (const int iRc = ax_RemoveAllFaceAndShellMMBoxPropertyInBody(reinterpret_cast<_AX_BODY*>(m_pzBody)))
        ax_Warn("KtpFaceAndShellMMBoxPropertyRemover::~KtpFaceAndShellMMBoxPropertyRemover", iRc,
                "ax_RemoveAllFaceAndShellMMBoxPropertyInBody");
}
