// Private to the body operations: the top-level elements of a body, as the
// body-contents reader lists them: its volumes, then the shells in no
// volume, and the faces, trimmed surfaces, edges and vertices that stand in
// the comp rep on their own (not reached through the topology), each in
// the body's list order, with their type codes.
#ifndef ST_BODY_TOP_ELEMENT_H
#define ST_BODY_TOP_ELEMENT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"

#include <utility>
#include <vector>

namespace vuq {

struct st_TopElement {
    int iType;
    AX_ELEMENT* pzElement;
};

// False when a list cannot be read.
inline bool st_GetBodyTopElements(_AX_BODY* pzBody, std::vector<st_TopElement>* pvOut)
{
    pvOut->clear();
    struct Kind {
        int iList;
        int iType;
        bool (*fnTop)(AX_ELEMENT*);
    };
    static const Kind azKind[] = {
        {AX_LIST_BODY_VOLUME, AX_TYPE_VOLUME, [](AX_ELEMENT*) { return true; }},
        {AX_LIST_BODY_SHELL, AX_TYPE_SHELL,
         [](AX_ELEMENT* p) {
             mox::KxmSmartPtr<mox::KxmBrepShell> pz = st_BrepOf<mox::KxmBrepShell>(p);
             return !pz.IsNull() && pz->GetVolume().IsNull();
         }},
        {AX_LIST_BODY_FACE, AX_TYPE_FACE,
         [](AX_ELEMENT* p) {
             mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_BrepOf<mox::KxmBrepFace>(p);
             return !pz.IsNull() && pz->IsIsolatedFace();
         }},
        {AX_LIST_BODY_TSUR, AX_TYPE_TSUR,
         [](AX_ELEMENT* p) {
             mox::KxmSmartPtr<mox::KxmBrepTSurface> pz = st_BrepOf<mox::KxmBrepTSurface>(p);
             return !pz.IsNull() && pz->IsIsolatedTSurface();
         }},
        {AX_LIST_BODY_EDGE, AX_TYPE_EDGE,
         [](AX_ELEMENT* p) {
             mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_BrepOf<mox::KxmBrepEdge>(p);
             return !pz.IsNull() && pz->IsIsolatedEdge();
         }},
        {AX_LIST_BODY_VERTEX, AX_TYPE_VERTEX,
         [](AX_ELEMENT* p) {
             mox::KxmSmartPtr<mox::KxmBrepVertex> pz = st_BrepOf<mox::KxmBrepVertex>(p);
             return !pz.IsNull() && pz->IsIsolatedVertex();
         }},
    };
    for (const Kind& zKind : azKind) {
        st_ElementArray zList;
        if (ax_GetAllElement(pzBody, zKind.iList, zList.Count(), zList.Out()) != 0)
            return false;
        for (int i = 0; i < zList.Size(); ++i)
            if (zKind.fnTop(zList[i]))
                pvOut->push_back({zKind.iType, zList[i]});
    }
    return true;
}

} // namespace vuq

#endif
