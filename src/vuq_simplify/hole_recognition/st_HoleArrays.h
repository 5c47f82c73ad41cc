// Arrays of element handles handed out by the kernel's readers, taken into
// vectors and freed on every way out, and the other readers the hole checks
// share; they raise with the failed reader's name.
#ifndef ST_HOLE_ARRAYS_H
#define ST_HOLE_ARRAYS_H

#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <utility>
#include <vector>

namespace sphole {

// Takes the ax_calloc array of n handles (null for none) and frees it.
inline std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz) { return st_Take(n, apz); }

// The group's faces without the entries earlier steps have nulled.
inline std::vector<AX_ELEMENT*> LiveFaces(int nFace, AX_ELEMENT* const* apzFace)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < nFace; ++i)
        if (apzFace[i] != nullptr)
            v.push_back(apzFace[i]);
    return v;
}

using Groups = std::vector<std::vector<AX_ELEMENT*>>;

// Takes the nested ax_calloc arrays of a grouping reader; a failure frees
// them and raises the reader's name.
inline Groups TakeGroups(int iRc, const char* acReader, int nGroup, int* anSize, AX_ELEMENT*** aapz)
{
    // A failed reader's arrays are freed unread.
    Groups vv = st_TakeGroups(nGroup, iRc == 0 ? anSize : nullptr, aapz);
    if (iRc != 0) {
        // The sizes go too, as on success.
        void* pv = anSize;
        ax_free(&pv);
        AX_RAISE(acReader);
    }
    return vv;
}

// The boundary loops of the faces, as edge arrays.
inline Groups BoundaryLoops(std::vector<AX_ELEMENT*> vFace)
{
    if (vFace.empty())
        return {};
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    const int iRc =
        ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &anSize, &aapz);
    return TakeGroups(iRc, "ax_GetBoundayLoopsOfConnectedFaces", nLoop, anSize, aapz);
}

// The connected groups of the faces (through shared edges).
inline Groups ConnectedGroups(std::vector<AX_ELEMENT*> vFace)
{
    if (vFace.empty())
        return {};
    int nGroup = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    const int iRc =
        ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nGroup, &anSize, &aapz);
    return TakeGroups(iRc, "ax_ClassifyFacesIntoConnectedFaces", nGroup, anSize, aapz);
}

// The faces, diameters and axis end points of a round hole; raises with
// the reader's name when it fails.
inline std::vector<AX_ELEMENT*> ReadHole(AX_ELEMENT* pzHole, double adDiameter[2], double adTerminal[6])
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoHoleAttr(pzHole, &n, &apz, adDiameter, adTerminal);
    std::vector<AX_ELEMENT*> v = Take(n, apz);
    if (iRc != 0)
        AX_RAISE("sp_GetInfoHoleAttr");
    return v;
}

// The length of the edge's curve.
inline double EdgeLength(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        AX_RAISE("ax_clcvln");
    return dLength;
}

// The SEdge of the STEdge; raises when there is none.
inline AX_ELEMENT* SEdgeOf(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSEdge = nullptr;
    if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
        AX_RAISE("ax_GetSTEdgeSEdge");
    return pzSEdge;
}

inline int SEdgeType(AX_ELEMENT* pzSEdge)
{
    int eType = AX_SEDGE_TYPE_NONE;
    if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
        AX_RAISE("ax_GetSEdgeType");
    return eType;
}

inline int SEdgeConvexity(AX_ELEMENT* pzSEdge)
{
    int eConvexity = AX_SEDGE_CONVEXITY_UNKNOWN;
    if (ax_GetSEdgeConvexityType(pzSEdge, &eConvexity) != 0)
        AX_RAISE("ax_GetSEdgeConvexityType");
    return eConvexity;
}

inline std::vector<AX_ELEMENT*> SFaceFaces(AX_ELEMENT* pzSFace)
{
    return st_Collect("ax_GetSFaceAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllFace(pzSFace, pn, papz, nullptr); });
}

inline std::vector<AX_ELEMENT*> SEdgeFaces(AX_ELEMENT* pzSEdge)
{
    return st_Collect("ax_GetSEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetSEdgeAllFace(pzSEdge, pn, papz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    });
}

// The format-3 object of the attribute or S-face; raises without one.
inline mox::KxmAttribute* Qox3(AX_ELEMENT* pzElement)
{
    mox::KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzElement, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pz;
}

} // namespace sphole

#endif
