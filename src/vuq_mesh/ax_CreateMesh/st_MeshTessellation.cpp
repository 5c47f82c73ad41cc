/*
 * Fills the tessellator's option and criteria records from plain arguments and runs it on a whole
 * body, either face by face or as one mesh. Both entries build their records through MakeOptions
 * and MakeTol, and return a failure code through ax_Fail.
 */
#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdlib>

namespace vuqmesh {

namespace {

int st_FaceError(AX_ELEMENT* pzFace, int32_t iError)
{
    return ax_UpdateFaceTessellationError(pzFace, iError);
}

// Clears the member after freeing, so it does not keep a stale address.
template <class T>
void st_FreeInner(int n, T*** ppp)
{
    void** pp = reinterpret_cast<void**>(*ppp);
    ax_FreePointerArray(n, &pp);
    *ppp = nullptr;
}

template <class T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

} // namespace

bool EnvPrecise()
{
    // Only existence counts, so a value of "0" switches it on too.
    return std::getenv("QRV_TESS_PRECISE") != nullptr;
}

QvTessOption MakeOptions(int bBody, int bOption5, int bOption6, int bPrecise, int bOption8)
{
    // Zeroed first, so a field not named below reads as 0.
    QvTessOption z{};
    z.nReserved = 0;
    z.bStitchInsert = bBody != 0 ? 1 : 0;
    z.bSelfIntersectReport = bOption5 != 0 ? 1 : 0;
    z.bReserved = bOption6 != 0 ? 1 : 0;
    z.bPrecise = bPrecise != 0 ? 1 : 0;
    z.bRefine = bOption8 != 0 ? 1 : 0;
    z.pfnProgress = nullptr;
    z.pfnFaceStatus = st_FaceError;
    return z;
}

QvTessCrit MakeTol(const double adMeshTol[2], double dFourth)
{
    // The pair {0.1, 10.0} with a fourth value of -1.0 becomes {0.1, 10.0, 0.1, -1.0}.
    return {adMeshTol[0], adMeshTol[1], adMeshTol[0], dFourth};
}

int BoundaryPointCount(int n, const int* anCount, const int* aiIndex)
{
    if (anCount == nullptr || aiIndex == nullptr)
        return 0;
    // Counts {2, 3} give 5 entries; indices 0, 1, 1, 2, 0 then reach 2, so the result is 3.
    int nFlat = 0;
    for (int e = 0; e < n; ++e)
        nFlat += anCount[e];
    int iMax = -1;
    for (int k = 0; k < nFlat; ++k)
        iMax = std::max(iMax, aiIndex[k]);
    return iMax + 1;
}

FaceSets::~FaceSets()
{
    // Needs nFace as the tessellator set it. Whoever takes an array out must null its member
    // first, or it is freed twice.
    st_FreeInner(nFace, &aadPoint);
    st_FreeInner(nFace, &aadNormal);
    st_FreeInner(nFace, &aadUv);
    st_FreeInner(nFace, &aaiTri);
    st_Free(&apzFace);
    st_Free(&anPoint);
    st_Free(&anTri);
}

int st_CreateMeshSeparatedByFaceForBody(const double adMeshTol[2], double dFourth, int iBodyFlag, int bPrecise,
                                        AX_ELEMENT* pzBody, FaceSets* pz)
{
    // Only 1 sets the body option; a 2 counts as off.
    const QvTessOption zOptions = MakeOptions(iBodyFlag == 1, 0, 0, bPrecise, 1);
    const QvTessCrit zCrit = MakeTol(adMeshTol, dFourth);
    // Writes straight into pz without freeing, so pz should be a fresh holder.
    const int iRc =
        QvTessellateBodyPolygonSets(pzBody, &zOptions, &zCrit, nullptr, nullptr, &pz->nFace, &pz->apzFace,
                                    &pz->anPoint, &pz->aadPoint, &pz->aadNormal, &pz->aadUv, &pz->anTri, &pz->aaiTri,
                                    nullptr, nullptr, nullptr, nullptr, nullptr);
    if (iRc != 0)
        return ax_Fail("st_CreateMeshSeparatedByFaceForBody", iRc, "QvTessellateBodyPolygonSets");
    return 0;
}

int st_CreateMeshForBody(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody, int* pnPoint,
                         double** padPoint, int* pnTri, int** paiTri)
{
    // The precise switch is fixed at 0 here, whatever the environment says.
    const QvTessOption zOptions = MakeOptions(iBodyFlag == 1, 0, 0, 0, 1);
    const QvTessCrit zCrit = MakeTol(adMeshTol, -1.0);
    const int iRc =
        QvTessellateBody(pzBody, &zOptions, &zCrit, nullptr, nullptr, pnPoint, padPoint, pnTri, paiTri);
    if (iRc != 0)
        return ax_Fail("st_CreateMeshForBody", iRc, "QvTessellateBody");
    return 0;
}

} // namespace vuqmesh
