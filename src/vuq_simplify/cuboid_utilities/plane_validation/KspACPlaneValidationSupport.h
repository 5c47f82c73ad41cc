// Shared helpers of the plane validation items: element arrays freed on
// every way out, axis vectors and the S-brep walks the operations repeat.
#ifndef KSP_AC_PLANE_VALIDATION_SUPPORT_H
#define KSP_AC_PLANE_VALIDATION_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_Memory.h"

#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <cstdint>
#include <vector>

namespace vuq {
namespace pvd {

// An element array handed out by a kernel reader, freed on every way out.
struct StElementArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StElementArray() = default;
    StElementArray(const StElementArray&) = delete;
    StElementArray& operator=(const StElementArray&) = delete;
    ~StElementArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

inline void st_AxisVector(int eAxis, double adOut[3])
{
    adOut[0] = adOut[1] = adOut[2] = 0.0;
    adOut[eAxis] = 1.0;
}

inline void st_CheckAxis(int eAxis)
{
    if (eAxis < 0 || eAxis > 2)
        AX_RAISE("Internal error");
}

// The ST-edges of an S-edge, each with its S-face.
inline std::vector<AX_ELEMENT*> st_SEdgeSFaces(AX_ELEMENT* pzSEdge)
{
    StElementArray zSTEdge;
    if (ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdge.n, &zSTEdge.apz) != 0)
        AX_RAISE("ax_GetSEdgeAllSTEdge");
    std::vector<AX_ELEMENT*> vSFace;
    for (int i = 0; i < zSTEdge.n; ++i) {
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetSTEdgeSFace(zSTEdge.apz[i], &pzSFace) != 0)
            AX_RAISE("ax_GetSTEdgeSFace");
        vSFace.push_back(pzSFace);
    }
    return vSFace;
}

// Radians between two directions under the zero-length tolerance of the
// current model.
inline double st_AngleTo(const double adA[3], const double adB[3])
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    double dAngle = 0.0;
    if (hxVecRad(adTol[1], adA, adB, &dAngle) != 0)
        AX_RAISE("hxVecRad");
    return dAngle;
}

inline int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

inline int st_GetSEdgeFaces(AX_ELEMENT* pzSEdge, StElementArray& zFace)
{
    return ax_GetSEdgeAllFace(pzSEdge, &zFace.n, &zFace.apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr);
}

// The S-edges of every ST-edge of every S-loop of an S-face.
inline std::vector<AX_ELEMENT*> st_SFaceSEdges(AX_ELEMENT* pzSFace)
{
    std::vector<AX_ELEMENT*> vSEdge;
    StElementArray zSLoop;
    if (ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, &zSLoop.apz) != 0)
        AX_RAISE("ax_GetSFaceAllSLoop");
    for (int i = 0; i < zSLoop.n; ++i) {
        StElementArray zSTEdge;
        if (ax_GetSLoopAllSTEdge(zSLoop.apz[i], &zSTEdge.n, &zSTEdge.apz) != 0)
            AX_RAISE("ax_GetSLoopAllSTEdge");
        for (int j = 0; j < zSTEdge.n; ++j) {
            AX_ELEMENT* pzSEdge = nullptr;
            if (ax_GetSTEdgeSEdge(zSTEdge.apz[j], &pzSEdge) != 0)
                AX_RAISE("ax_GetSTEdgeSEdge");
            vSEdge.push_back(pzSEdge);
        }
    }
    return vSEdge;
}

// A scratch array from a kernel reader, freed on every way out.
struct StFreeOnExit {
    void* pv;
    explicit StFreeOnExit(void* p) : pv(p) {}
    StFreeOnExit(const StFreeOnExit&) = delete;
    StFreeOnExit& operator=(const StFreeOnExit&) = delete;
    ~StFreeOnExit() { ax_free(&pv); }
};

// An ax_calloc array of the elements in set order, null for none.
template <class C>
AX_ELEMENT** st_HandOut(const C& c)
{
    if (c.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(c.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    size_t i = 0;
    for (AX_ELEMENT* pz : c)
        apz[i++] = pz;
    return apz;
}

// The surface box of a face over its loops.
inline void st_FaceBox(AX_ELEMENT* pzFace, double adBox[6])
{
    if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adBox) != 0)
        AX_RAISE("st_CalculateFaceSurfaceMinMaxBoxByLoop");
}

// The union of the surface boxes of the faces; false (box untouched) when
// there is none.
inline bool st_FacesBox(const std::vector<AX_ELEMENT*>& vFace, double adBox[6])
{
    bool bAny = false;
    for (AX_ELEMENT* pzFace : vFace) {
        double adFace[6];
        st_FaceBox(pzFace, adFace);
        if (!bAny) {
            for (int k = 0; k < 6; ++k)
                adBox[k] = adFace[k];
            bAny = true;
        } else {
            hxBoxAdd(adBox, adFace, adBox);
        }
    }
    return bAny;
}

// The current model's calculation tolerances.
inline void st_Tol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

} // namespace pvd
} // namespace vuq

#endif
