// The diagnostic listing of a body's fillets, fillet faces and corners.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

enum : int { ST_SHOW_LEVEL = 1 };

void st_Show(const std::string& str)
{
    ax_ShowMessageString(AX_MESSAGE_INFO, ST_SHOW_LEVEL, str.c_str());
}

std::string st_Text(const char* acText, int i)
{
    return acText + std::to_string(i);
}

// The element id, -1 when it cannot be read.
int st_Id(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return -1;
    return iId;
}

// The body's attributes of one kind through its listing; false on failure.
bool st_List(int (*pfList)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const bool bListed = pfList(pzBody, &n, &apz) == 0;
    for (int i = 0; bListed && apz != nullptr && i < n; ++i)
        pvpz->push_back(apz[i]);
    void* pv = apz;
    ax_free(&pv);
    return bListed;
}

} // namespace

int sp_ShowFilletAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_ShowFilletAttrInBody";
    std::vector<AX_ELEMENT*> vpzFillet;
    if (!st_List(sp_GetAllFilletAttrInBody, pzBody, &vpzFillet))
        return ax_Fail(acName, 11, "sp_GetAllFilletAttrInBody");
    st_Show(st_Text("(Fillet)num= ", static_cast<int>(vpzFillet.size())));
    for (AX_ELEMENT* pzFillet : vpzFillet) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace) == 0) {
            for (int i = 0; apzFace != nullptr && i < nFace; ++i)
                st_Show(st_Text("(Fillet)num= ", nFace) + st_Text("   id= ", st_Id(apzFace[i])));
        }
        void* pv = apzFace;
        ax_free(&pv);
    }

    std::vector<AX_ELEMENT*> vpzFace;
    if (!st_List(sp_GetAllFilletFaceAttrInBody, pzBody, &vpzFace))
        return ax_Fail(acName, 21, "sp_GetAllFilletFaceAttrInBody");
    st_Show(st_Text("(FilletFace)num= ", static_cast<int>(vpzFace.size())));
    for (AX_ELEMENT* pzAttr : vpzFace) {
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr) == 0)
            st_Show(st_Text("(FilletFace)id= ", st_Id(pzFace)));
    }

    std::vector<AX_ELEMENT*> vpzCorner;
    if (!st_List(sp_GetAllFilletCornerAttrInBody, pzBody, &vpzCorner))
        return ax_Fail(acName, 31, "sp_GetAllFilletCornerAttrInBody");
    st_Show(st_Text("(FilletCorner)num= ", static_cast<int>(vpzCorner.size())));
    for (AX_ELEMENT* pzAttr : vpzCorner) {
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletCornerAttr(pzAttr, &pzFace) == 0)
            st_Show(st_Text("(FilletCorner)id= ", st_Id(pzFace)));
    }
    return 0;
}
