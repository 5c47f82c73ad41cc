/*
 * Moves the isolated faces of a body without volumes into one new shell of one new volume. Two
 * read-only tests come first, on instances and on the body's content, and either can end the work
 * with success and no change. Then the volume, its shell and the face uses are made in that order,
 * since each needs the one before. Faces are read from the given body but the volume is added to
 * the current one, so the two must be the same.
 */
#include "vuq_element/heal_helper/ax_CnvFacePartToVol.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// Name buffer of ax_GetBodyData.
constexpr int kNameSize = 80;

// Orphan means that no instance places the body; only the count is asked for, so there is no array
// to free.
int st_IsOrphanGroup(_AX_BODY* pzBody, int* pbOrphan)
{
    static const char* const acName = "st_IsOrphanGroup";
    *pbOrphan = 1;
    int nInstance = 0;
    if (ax_GetBodyInstances(pzBody, &nInstance, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyInstances");
    if (nInstance > 0)
        *pbOrphan = 0;
    return 0;
}

// The body's isolated faces in listing order; none when a volume comes
// first (volumes are listed before everything else).
int st_IsFacePart(_AX_BODY* pzBody, int* pbFacePart, std::vector<AX_ELEMENT*>* pvFace, char* acBodyName)
{
    static const char* const acName = "st_IsFacePart";
    *pbFacePart = 0;
    pvFace->clear();
    int nElement = 0;
    char* acType = nullptr;
    AX_ELEMENT** apzElement = nullptr;
    const int iRc = ax_GetBodyData(pzBody, acBodyName, &nElement, &acType, &apzElement);
    auto fnFree = [&acType, &apzElement]() {
        void* pv = acType;
        ax_free(&pv);
        pv = apzElement;
        ax_free(&pv);
    };
    if (iRc != 0) {
        // Freed on failure too, as the call may have allocated an array before it failed.
        fnFree();
        return ax_Fail(acName, 1, "ax_GetBodyData");
    }
    bool bVolume = false;
    for (int i = 0; i < nElement && acType != nullptr && apzElement != nullptr; ++i) {
        if (acType[i] == AX_TYPE_VOLUME) {
            bVolume = true;
            break;
        }
        if (acType[i] == AX_TYPE_FACE)
            pvFace->push_back(apzElement[i]);
    }
    fnFree();
    // A volume anywhere in the list drops the faces gathered so far, so the result does not depend
    // on volumes being listed first.
    if (bVolume || pvFace->empty())
        pvFace->clear();
    else
        *pbFacePart = 1;
    return 0;
}

int st_AddVolume(const char* acBodyName, AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "st_AddVolume";
    int iId = 0;
    if (ax_mxvlid2(&iId) != 0)
        return ax_Fail(acName, 1, "ax_mxvlid2");
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent == nullptr)
        return ax_Fail(acName, 2, "ax_GetCurrentBody");
    // The new id is one above the highest found: a highest volume id of 0 gives 1.
    if (ax_addvol2(pzCurrent, iId + 1, 0, 1, 1, -1, -1.0, -1.0, acBodyName, ppzVolume) != 0)
        return ax_Fail(acName, 3, "ax_addvol2");
    return 0;
}

int st_AddShell(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzShell)
{
    static const char* const acName = "st_AddShell";
    int iId = 0;
    if (ax_mxshid2(&iId) != 0)
        return ax_Fail(acName, 1, "ax_mxshid2");
    if (ax_addshl2(pzVolume, iId + 1, 0, ppzShell) != 0)
        return ax_Fail(acName, 2, "ax_addshl2");
    return 0;
}

} // namespace

int ax_CnvFacePartToVol(_AX_BODY* pzBody, int* pbConverted, AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "ax_CnvFacePartToVol";
    if (pbConverted != nullptr)
        *pbConverted = 0;
    if (ppzVolume != nullptr)
        *ppzVolume = nullptr;
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");

    int bOrphan = 0;
    if (st_IsOrphanGroup(pzBody, &bOrphan) != 0)
        return ax_Fail(acName, 11, "st_IsOrphanGroup");
    if (bOrphan == 0)
        return 0;

    int bFacePart = 0;
    std::vector<AX_ELEMENT*> vFace;
    // Filled by the check below and reused as the name of the new volume.
    char acBodyName[kNameSize] = {};
    if (st_IsFacePart(pzBody, &bFacePart, &vFace, acBodyName) != 0)
        return ax_Fail(acName, 12, "st_IsFacePart");
    if (bFacePart == 0)
        return 0;

    AX_ELEMENT* pzVolume = nullptr;
    if (st_AddVolume(acBodyName, &pzVolume) != 0)
        return ax_Fail(acName, 13, "st_AddVolume");
    AX_ELEMENT* pzShell = nullptr;
    if (st_AddShell(pzVolume, &pzShell) != 0)
        return ax_Fail(acName, 14, "st_AddShell");
    // Nothing is undone on failure: if the third face fails, the first two uses, the shell and the
    // volume stay in the body.
    for (AX_ELEMENT* pzFace : vFace)
        if (ax_addtfc(pzFace, pzShell, 0, nullptr) != 0)
            return ax_Fail(acName, 15, "ax_addtfc");

    // Set only once all faces are in, so after a failure further up the outputs still say 0 and
    // null.
    if (pbConverted != nullptr)
        *pbConverted = 1;
    if (ppzVolume != nullptr)
        *ppzVolume = pzVolume;
    return 0;
}
