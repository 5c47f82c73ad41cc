#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"

#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <limits>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// The steps of st_GetBoxOfFacesAndShell.
enum : int { AX_RC_ALLOC = 1, AX_RC_TOL = 2, AX_RC_CACHED_BOX = 11, AX_RC_COMPUTED_BOX = 12 };

double (*st_Corners(double adBox[6]))[3]
{
    return reinterpret_cast<double(*)[3]>(adBox);
}

// An array from ax_calloc, freed unless handed over.
class st_BoxArray {
public:
    st_BoxArray() = default;
    st_BoxArray(const st_BoxArray&) = delete;
    st_BoxArray& operator=(const st_BoxArray&) = delete;
    ~st_BoxArray()
    {
        void* pv = m_pd;
        ax_free(&pv);
    }
    int Allocate(int n)
    {
        void* pv = nullptr;
        const int iRc = ax_calloc(static_cast<size_t>(n), 6 * sizeof(double), &pv);
        m_pd = static_cast<double*>(pv);
        return iRc;
    }
    double* Get() const { return m_pd; }
    double* Release()
    {
        double* pd = m_pd;
        m_pd = nullptr;
        return pd;
    }

private:
    double* m_pd = nullptr;
};

} // namespace

int st_GetFaceMinMaxBoxProperty(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6])
{
    static const char* const acName = "st_GetFaceMinMaxBoxProperty";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adTol != 0 && pzFace != 0 && adBox != 0);
        double adCached[6];
        const int iRc = ax_GetFaceMinMaxBoxProperty(pzFace, st_Corners(adCached));
        if (iRc > 0)
            AX_RAISE("ax_GetFaceMinMaxBoxProperty");
        if (iRc == 0) {
            std::copy(adCached, adCached + 6, adBox);
            return 0;
        }
        // Missing, or stale since the face was edited.
        double adNew[6];
        if (ax_CalculateFaceSurfaceMinMaxBox(adTol, pzFace, adNew) != 0)
            AX_RAISE("ax_CalculateFaceSurfaceMinMaxBox");
        if (ax_SetFaceMinMaxBoxProperty(pzFace, st_Corners(adNew)) != 0)
            AX_RAISE("ax_SetFaceMinMaxBoxProperty");
        std::copy(adNew, adNew + 6, adBox);
        return 0;
    });
}

int st_GetBoxOfFacesAndShell(int nFace, AX_ELEMENT* const* apzFace, int bUseProperty, double* adUnion,
                             double** ppdBoxes)
{
    static const char* const acName = "st_GetBoxOfFacesAndShell";
    if (ppdBoxes == nullptr || nFace < 0 || (nFace > 0 && apzFace == nullptr))
        return ax_Fail(acName, AX_RC_ALLOC, "NULL pointer");
    *ppdBoxes = nullptr;
    const double dInf = std::numeric_limits<double>::infinity();
    if (nFace == 0) {
        if (adUnion != nullptr) {
            const double adEmpty[6] = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
            std::copy(adEmpty, adEmpty + 6, adUnion);
        }
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, AX_RC_TOL, "ax_GetTol");
    st_BoxArray zBoxes;
    if (zBoxes.Allocate(nFace) != 0 || zBoxes.Get() == nullptr)
        return ax_Fail(acName, AX_RC_ALLOC, "ax_calloc");
    for (int i = 0; i < nFace; ++i) {
        double* adBox = zBoxes.Get() + 6 * i;
        if (bUseProperty != 0) {
            if (st_GetFaceMinMaxBoxProperty(adTol, apzFace[i], adBox) != 0)
                return ax_Fail(acName, AX_RC_CACHED_BOX, "st_GetFaceMinMaxBoxProperty");
        } else if (ax_CalculateFaceSurfaceMinMaxBox(adTol, apzFace[i], adBox) != 0) {
            return ax_Fail(acName, AX_RC_COMPUTED_BOX, "ax_CalculateFaceSurfaceMinMaxBox");
        }
    }
    if (adUnion != nullptr) {
        std::copy(zBoxes.Get(), zBoxes.Get() + 6, adUnion);
        for (int i = 1; i < nFace; ++i)
            hxBoxAdd(adUnion, zBoxes.Get() + 6 * i, adUnion);
    }
    *ppdBoxes = zBoxes.Release();
    return 0;
}
