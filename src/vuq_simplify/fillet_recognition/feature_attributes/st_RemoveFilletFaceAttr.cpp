#include "vuq_simplify/fillet_recognition/feature_attributes/st_RemoveFilletFaceAttr.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {


// The fillet corner that stops the chains at a face kept as a fillet face.
// It is deleted on every way out and the face is marked a fillet face again
// (the corner marked it a corner).
class st_TemporaryCorner {
public:
    st_TemporaryCorner() = default;
    ~st_TemporaryCorner() { Finish(); }
    st_TemporaryCorner(const st_TemporaryCorner&) = delete;
    st_TemporaryCorner& operator=(const st_TemporaryCorner&) = delete;
    void Hold(AX_ELEMENT* pzFace, AX_ELEMENT* pzCorner)
    {
        m_pzFace = pzFace;
        m_pzCorner = pzCorner;
    }
    // 0, or the code of ax_delatr.
    int Finish()
    {
        if (m_pzCorner == nullptr)
            return 0;
        const int iRc = ax_delatr(&m_pzCorner);
        m_pzCorner = nullptr;
        sp_MarkFilletRelatedFaceType(m_pzFace, 1);
        return iRc;
    }

private:
    AX_ELEMENT* m_pzFace = nullptr;
    AX_ELEMENT* m_pzCorner = nullptr;
};

} // namespace

int st_RemoveFilletFaceAttr(const char* acName, double dAngleTol, AX_ELEMENT** ppzFilletFace, bool bDelete)
{
    if (ppzFilletFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetInfoFilletFaceAttr(*ppzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
    AX_ELEMENT* pzFillet = nullptr;
    if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedFilletAttr");
    if (bDelete && ax_delatr(ppzFilletFace) != 0)
        return ax_Fail(acName, 21, "ax_delatr");
    if (pzFillet == nullptr)
        return 0;

    std::vector<AX_ELEMENT*> vpzChain;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (sp_GetInfoFilletAttr(pzFillet, &n, &apz) != 0)
            return ax_Fail(acName, 13, "sp_GetInfoFilletAttr");
        if (apz != nullptr)
            vpzChain.assign(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
    }
    if (ax_delatr(&pzFillet) != 0)
        return ax_Fail(acName, 22, "ax_delatr");
    const int n = static_cast<int>(vpzChain.size());
    int i = 0;
    while (i < n && vpzChain[static_cast<size_t>(i)] != pzFace)
        ++i;
    if (n < 2 || i == n)
        return 0;
    const int iLast = i == n - 1 ? n - 2 : n - 1;

    st_TemporaryCorner zCorner;
    if (!bDelete) {
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
            return ax_Fail(acName, 41, "sp_GetRelatedFilletCornerAttr");
        if (pzCorner == nullptr) {
            if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0)
                return ax_Fail(acName, 42, "sp_CreateFilletCornerAttr");
            zCorner.Hold(pzFace, pzCorner);
        }
    }
    int iOut = 0;
    if (sp_CheckFillet(dAngleTol, vpzChain[i == 0 ? 1 : 0], &iOut) != 0)
        return ax_Fail(acName, 31, "sp_CheckFillet");
    if (sp_CheckFillet(dAngleTol, vpzChain[static_cast<size_t>(iLast)], &iOut) != 0)
        return ax_Fail(acName, 32, "sp_CheckFillet");
    if (zCorner.Finish() != 0)
        return ax_Fail(acName, 43, "ax_delatr");
    return 0;
}
