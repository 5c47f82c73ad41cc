#include "vuq_simplify/boss_rib/recognition/sp_ClassifyFacesByConcentricSurface.h"

#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

using namespace vuq_private_sp_CheckBoss_cpp;

namespace {

// An ax_calloc array, freed unless handed over.
template <class T>
struct st_CallocArray {
    explicit st_CallocArray(size_t n)
    {
        void* pv = nullptr;
        if (ax_calloc(n > 0 ? n : 1, sizeof(T), &pv) == 0)
            p = static_cast<T*>(pv);
    }
    st_CallocArray(const st_CallocArray&) = delete;
    st_CallocArray& operator=(const st_CallocArray&) = delete;
    ~st_CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    T* Release()
    {
        T* q = p;
        p = nullptr;
        return q;
    }
    T* p = nullptr;
};

} // namespace

int sp_ClassifyFacesByConcentricSurface(const double adTol[3], double dDistTol, double dAngleTol, int nFace,
                                        AX_ELEMENT* const* apzFace, int bWithTorus, int* piNumGroup,
                                        int** ppnGroupFace, AX_ELEMENT**** ppapzGroupFace, double** ppdAxisPoint,
                                        double** ppdAxisDir, int* pnOtherFace, AX_ELEMENT*** ppzOtherFace)
{
    static const char* const acName = "sp_ClassifyFacesByConcentricSurface";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(piNumGroup != 0);
        KXU_CHECK(adTol != nullptr);
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        st_SurfaceGroupVector vGroup;
        std::vector<AX_ELEMENT*> vOther;
        st_MakeSurfaceGroupByAxisCoincidence(adTol, dDistTol, dAngleTol, nFace, apzFace, bWithTorus != 0, &vGroup,
                                             pnOtherFace != nullptr ? &vOther : nullptr);
        const size_t n = vGroup.size();
        st_CallocArray<int> zSize(n);
        st_CallocArray<AX_ELEMENT**> zFaces(n);
        st_CallocArray<double> zPoint(3 * n), zDir(3 * n);
        if (zSize.p == nullptr || zPoint.p == nullptr || zDir.p == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        if (zFaces.p == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        // Each face array is owned by the array of arrays from here on.
        struct FreeInner {
            st_CallocArray<AX_ELEMENT**>& z;
            size_t n;
            ~FreeInner()
            {
                for (size_t i = 0; z.p != nullptr && i < n; ++i) {
                    void* pv = z.p[i];
                    ax_free(&pv);
                }
            }
        } zInner{zFaces, n};
        for (size_t i = 0; i < n; ++i) {
            const std::vector<AX_ELEMENT*>& v = vGroup[i].m_vElements;
            zSize.p[i] = static_cast<int>(v.size());
            void* pv = nullptr;
            if (ax_calloc(v.empty() ? 1 : v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
            zFaces.p[i] = static_cast<AX_ELEMENT**>(pv);
            for (size_t k = 0; k < v.size(); ++k)
                zFaces.p[i][k] = v[k];
            for (int k = 0; k < 3; ++k) {
                zPoint.p[3 * i + k] = vGroup[i].m_zAxis.m_adOrigin[k];
                zDir.p[3 * i + k] = vGroup[i].m_zAxis.m_adDirection[k];
            }
        }
        st_CallocArray<AX_ELEMENT*> zOther(vOther.size());
        if (zOther.p == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        for (size_t k = 0; k < vOther.size(); ++k)
            zOther.p[k] = vOther[k];
        *piNumGroup = static_cast<int>(n);
        if (ppnGroupFace != nullptr)
            *ppnGroupFace = zSize.Release();
        if (ppapzGroupFace != nullptr) {
            *ppapzGroupFace = zFaces.Release();
            zInner.n = 0;
        }
        if (ppdAxisPoint != nullptr)
            *ppdAxisPoint = zPoint.Release();
        if (ppdAxisDir != nullptr)
            *ppdAxisDir = zDir.Release();
        if (pnOtherFace != nullptr) {
            *pnOtherFace = static_cast<int>(vOther.size());
            if (ppzOtherFace != nullptr)
                *ppzOtherFace = zOther.Release();
        }
        return 0;
    });
}
