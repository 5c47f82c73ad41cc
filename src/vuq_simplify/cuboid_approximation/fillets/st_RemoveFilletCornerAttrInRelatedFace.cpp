#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

} // namespace

int st_RemoveFilletCornerAttrInRelatedFace(const ST_FACE_ID_SET& setFace)
{
    return KxuLogReturn("st_RemoveFilletCornerAttrInRelatedFace", 99, ST_FILE, __LINE__, [&] {
        if (setFace.empty())
            return 0;
        std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
        qfarr::ElementList zConnected;
        if (ax_GetFacesAllConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), 0, &zConnected.n,
                                         zConnected.a.Out()) != 0)
            AX_RAISE("ax_GetFacesAllConnectedFaces");
        for (int i = 0; i < zConnected.Count(); ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletCornerAttr(zConnected.a[i], &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletCornerAttr");
            if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
                AX_RAISE("ax_delatr");
        }
        return 0;
    });
}
