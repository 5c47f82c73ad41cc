// The fillet-face attributes of a fillet or chamfer SEdge's faces, in face
// order; faces without one are left out. Throws with the failing callee.
#ifndef ST_SEDGE_FILLET_FACES_H
#define ST_SEDGE_FILLET_FACES_H

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include <vector>

inline std::vector<AX_ELEMENT*> st_SEdgeFilletFaceAttrs(AX_ELEMENT* pzSEdge)
{
    st_SbrepBlock<AX_ELEMENT*> zFace;
    AX_SBREP_CALL("ax_GetSEdgeAllFace", ax_GetSEdgeAllFace(pzSEdge, zFace.Count(), zFace.Out(), nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr));
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < zFace.Size(); ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(zFace[i], &pzAttr));
        if (pzAttr != nullptr)
            v.push_back(pzAttr);
    }
    return v;
}

#endif
