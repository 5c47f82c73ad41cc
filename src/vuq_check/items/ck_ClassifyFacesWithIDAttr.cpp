/*
 * Sorts an array of faces into groups that share one identification note, with the result slot of
 * a group being the array position of the face that heads it. A first pass maps element ids to
 * positions. A second pass walks the faces in order, turns the elements related by each face's
 * note back into positions, and marks later members in the caller's skip vector, which is
 * therefore both input and output.
 */
#include "vuq_check/items/ck_ClassifyFacesWithIDAttr.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>

int ck_ClassifyFacesWithIDAttr(int nFace, AX_ELEMENT* const* apzFace, std::vector<int>* pvbSkip,
                               std::vector<std::vector<AX_ELEMENT*>>* pvvGroup)
{
    static const char* const acName = "ck_ClassifyFacesWithIDAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (nFace < 0 || (nFace > 0 && apzFace == nullptr) || pvbSkip == nullptr || pvvGroup == nullptr ||
            pvbSkip->size() < static_cast<size_t>(nFace))
            return ax_Fail(acName, 99, "NULL pointer");
        std::vector<int>& vbSkip = *pvbSkip;
        // Old contents are dropped, and a skipped face keeps its empty slot, so slot i belongs to
        // face i.
        pvvGroup->assign(static_cast<size_t>(nFace), {});
        // Where each face stands in the array, by element id.
        std::map<int32_t, int> mIndex;
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzFace[i], &iId) != 0)
                return ax_Fail(acName, 99, "ax_getidx");
            // If an id occurs twice, emplace keeps the first position.
            mIndex.emplace(iId, i);
        }
        for (int i = 0; i < nFace; ++i) {
            if (vbSkip[static_cast<size_t>(i)] != 0)
                continue;
            std::vector<AX_ELEMENT*>& vGroup = (*pvvGroup)[static_cast<size_t>(i)];
            AX_ELEMENT* pzNote = nullptr;
            const int iRc = ax_GetAttributeIdentification(apzFace[i], nullptr, &pzNote);
            if (iRc > 0)
                return ax_Fail(acName, 99, "ax_GetAttributeIdentification");
            std::vector<int> vKept;
            if (iRc == 0 && pzNote != nullptr) {
                int n = 0;
                AX_ELEMENT** apz = nullptr;
                if (ax_GetAttrRelatedElementType(pzNote, static_cast<char>(AX_TYPE_FACE), &n, &apz) != 0)
                    return ax_Fail(acName, 99, "ax_GetAttrRelatedElementType");
                for (int k = 0; k < n; ++k) {
                    int32_t iId = 0;
                    // An unreadable id only drops this related element, whereas in the first pass
                    // it ends the call with 99.
                    if (ax_getidx(apz[k], &iId) != 0)
                        continue;
                    const auto it = mIndex.find(iId);
                    if (it != mIndex.end() && vbSkip[static_cast<size_t>(it->second)] == 0 &&
                        std::find(vKept.begin(), vKept.end(), it->second) == vKept.end())
                        vKept.push_back(it->second);
                }
                void* pv = apz;
                ax_free(&pv);
            }
            if (vKept.size() < 2) {
                vGroup.push_back(apzFace[i]);
                continue;
            }
            // With a note listing faces 2 and 0, i = 0 gives the group {face 2, face 0} and marks
            // only 2, so slot 2 stays empty when the loop gets there.
            for (int k : vKept) {
                vGroup.push_back(apzFace[k]);
                if (k > i)
                    vbSkip[static_cast<size_t>(k)] = 1;
            }
        }
        return 0;
    });
}
